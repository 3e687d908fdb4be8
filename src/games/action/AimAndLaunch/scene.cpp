// The aim-and-launch screens: the menu that sets up the sounds and goes on, and the launch field under the sky.
#include "games/action/AimAndLaunch/scene.h"

#include "games/action/AimAndLaunch/game.h"
#include "games/action/common/family.h"
#include "games/frame/frame_layout.h"
#include "shell/text/design_texts.h"

namespace tembarol::aim_and_launch {

using namespace look;

namespace {

// Both scene builders call this before they add anything else, so each screen has a sound player
// whichever of the two is opened.
void addAudio(Scene& scene) {
    scene.add("AudioManager").attach<AudioManager>();
}

/// The deadly walls: the top and both sides.
void addWalls(Scene& scene, const Player5::Tuning& ball) {
    // Each glows about the line that is deadly.
    const float thick = 0.8f;
    struct Wall {
        std::string_view name;
        Vec2 at, size;
    };
    // The position is the centre of the strip, so half its thickness lies on either side of the
    // deadly line. With wallX at 4.1 and a thickness of 0.8 the left strip covers x from -4.5 to
    // -3.7. The top strip is 8.2 wide and joins the two side lines.
    const Wall walls[] = {{"LeftWall", {-ball.wallX, 0}, {thick, 18}},
                          {"RightWall", {ball.wallX, 0}, {thick, 18}},
                          {"TopWall", {0, ball.wallY}, {2 * ball.wallX, thick}}};
    for (const Wall& wall : walls) {
        // The longer side picks the picture: 8.2 by 0.8 at the top takes the lying laser, 0.8 by
        // 18 at the sides the upright one.
        Object& object = scene.add(std::string(wall.name)).tagged(std::string(Constants::Tags::DEATH)).at(wall.at);
        object
            .attach<Sprite>(wall.size.x > wall.size.y ? "games/AimAndLaunch/laser_across" : "games/AimAndLaunch/laser",
                            wall.size, 2)
            .tint = palette::pink;
    }
}

}  // namespace

void buildMenuScene(Scene& scene) {
    addAudio(scene);
    const ui::Widget canvas = menuCanvas(scene, Backdrop::Sky);
    canvas.object().attach<DesignTexts>();
    // The menu behaviour comes before the card because the buttons below bind their clicks to it.
    auto& menu = scene.add("Menu").attach<MainMenuManager3>();
    const ui::Widget card = canvas.panel("Card", surface::card).sides(120).top(520).height(760).column(24).padding(50);
    card.image("Picture", "games/AimAndLaunch/target").height(240);
    card.label("Title", "Fırlayıver", type::title).height(80);
    button(card, "play", "Oyna", "play", palette::green).onClick(menu, &MainMenuManager3::ClickedPlay);
    // The returned widget is kept because ToggleSound hands it to toggleSound, which shows the new
    // setting on it.
    menu._soundImage = iconButton(card, "sound", "sound", palette::sky).onClick(menu, &MainMenuManager3::ToggleSound);
    // The handler holds the scene by reference, which works because the button belongs to a canvas
    // of that same scene.
    answersBackKey(backButton(canvas)).onClick([&scene] { scene.load("AnaProfil"); });
}

void buildScene(Scene& scene) {
    addAudio(scene);
    const auto [canvas, frame] = action::playScreen(
        scene, Backdrop::Sky, {.game = GameId::AimAndLaunch, .replayScene = "Firlayiver", .logsTaskReply = true});

    // One tuning value feeds the walls, the pad, the ball picture and Player5. Change numbers here
    // or in its defaults, not in one of the users, or the drawn field and the ball's own figures
    // drift apart.
    const Player5::Tuning ball{};
    addWalls(scene, ball);
    // With the line at -4.6 the pad's centre is at -5.05 and its top edge at -4.8. The resting
    // ball reaches down to -4.9, so it looks seated in the pad.
    Object& line = scene.add("LaunchLine").at(0, ball._startPosY - 0.45f);
    line.attach<Sprite>("games/AimAndLaunch/pad", Vec2{2.6f, 0.5f}, 2);

    auto& game = scene.add("Game").attach<GameManager11>(GameManager11::Tuning{});
    game.frame = frame;

    Object& piece = scene.add("Player").at(0, ball._startPosY);
    // The picture is a tenth larger than the ball's radius asks for: 2 * 0.3 * 1.1 gives 0.66
    // units across.
    piece.attach<Sprite>("games/AimAndLaunch/ball", Vec2{2 * ball.radius * 1.1f}, 5);
    piece.attach<Trail>(palette::gold.withAlpha(0.6f), 0.4f, 0.25f, 4);
    // Glow and arrow are children of the ball, so they travel with it and need no positions of
    // their own.
    Object& glow = piece.add("Glow");
    glow.attach<Sprite>("games/AimAndLaunch/glow", Vec2{1.4f}, 4).additive = true;
    Object& arrow = piece.add("Arrow");
    // The pivot lies outside the picture by a tenth of its length, 0.24 units. Turning the arrow
    // therefore swings it around the ball's centre with a small gap, instead of spinning it about
    // its own middle.
    arrow.attach<Sprite>("games/AimAndLaunch/arrow", Vec2{0.7f, 2.4f}, 3).pivot = {0.5f, -0.1f};
    // Player5 takes the controller by reference, so the Game object has to exist by now.
    piece.attach<Player5>(ball, Player5::Parts{._bgObject = glow, ._directionObject = arrow}, game);

    homeButton(canvas, frame);
    game.widgets._scoreText = action::scoreLabel(canvas);
    bannerSlot(canvas);

    const Dialog panel = dialog(canvas, "EndPanel", "Duvara çarptın!", "games/AimAndLaunch/target");
    panel.card.sides(130);
    game.widgets._endScoreText =
        panel.card.label("Points", "0", type::title.sized(150).colored(palette::violet).oneLine()).height(180);
    game.widgets._bestScoreText = panel.card.label("Best", "", type::caption).height(50);
    FrameWidgets widgets{.kazanildi = wonBadge(canvas).top(topBarHeight + 10),
                         .extra = bonusButton(panel.card),
                         .tekraroyna = replayButton(panel.card).onClick(game, &GameManager11::ReloadGame),
                         .arkadas = friendsButton(panel.card)};
    widgets.anamenu = mainMenuButton(panel.card);
    game.widgets._soundImage = iconButton(panel.card, "sound", "sound", palette::sky);
    game.widgets._soundImage.onClick(game, &GameManager11::ToggleSound);
    game.widgets._endPanel = panel.root;
    // The controller and the frame share these three widgets: the same handles go to both.
    game.widgets.kazanildi = widgets.kazanildi;
    game.widgets.arkadas = widgets.arkadas;
    game.widgets.extra = widgets.extra;
    // The replay button has its own handler, so the frame does not get it.
    ui::Widget replay = widgets.tekraroyna;
    widgets.tekraroyna = {};
    frame.bind(widgets);
    // The handle goes back in once bind has run, so the frame's widget list is complete again
    // although bind did not see the button.
    frame.widgets.tekraroyna = replay;
}

}  // namespace tembarol::aim_and_launch
