// The catching screen: what is on it, and the numbers that tune it.
#include "games/arcade1/CatchTheBalls/scene.h"

#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "games/arcade1/CatchTheBalls/catch.h"
#include "games/frame/frame_layout.h"
#include "shell/text/design_texts.h"

namespace tembarol::catch_the_balls {
namespace {

using namespace look;

constexpr float ballRadius = 0.28f;
constexpr std::array<Color, 5> ballColours{palette::pink, palette::sky, palette::gold, palette::green, palette::orange};

Object& ball(Scene& scene) {
    Object& made = scene.add("ball").tagged("ball");
    const Color colour = ballColours[scene.engine().random.below(static_cast<int>(ballColours.size()))];
    made.attach<Sprite>("games/CatchTheBalls/ball", Vec2{2 * ballRadius}, 5).tint = colour.lighter(0.3f);
    made.attach<Trail>(colour.withAlpha(0.45f), ballRadius * 1.5f, 0.2f, 4);
    made.attach<Body2D>().canSleep = false;
    made.attach<Collider2D>(Collider2D::Circle{ballRadius}).trigger = true;
    return made;
}

}  // namespace

void buildScene(Scene& scene) {
    Camera& camera = addCamera(scene);
    camera.background = Color::hex(0x7ED3F7);

    // Two skies, one above the other, drifting up.
    auto& drift = scene.add("Backgrounds").attach<BackgroundMovement>();
    for (int i = 0; i < 2; ++i) {
        Object& sky = scene.add(fmt::format("background{}", i + 1)).at(0, -12.8f * static_cast<float>(i));
        sky.attach<Sprite>("games/CatchTheBalls/background", Vec2{5.8f, 12.8f}, -10);
        drift.backgrounds[i] = sky;
    }

    GameRewardFrame& frame =
        addFrame(scene, {.game = GameId::CatchTheBalls, .variant = GameRewardFrame::Variant::Light});
    const ui::Widget canvas = gameCanvas(scene, Backdrop::None);
    canvas.object().attach<DesignTexts>();

    auto& balls = scene.add("Dropper").attach<LoadBalls>();
    balls.ball = ball;

    Object& catcher = scene.add("player").at(0, -3.35f);
    catcher.attach<Sprite>("games/CatchTheBalls/basket", Vec2{1.3f, 0.95f}, 6);
    catcher.attach<Collider2D>(Collider2D::Box{{1.05f, 0.35f}}).offset = {0, 0.2f};
    catcher.get<Collider2D>()->trigger = true;
    auto& player = catcher.attach<Player>();
    player.frame = &frame;

    Object& miss = scene.add("missTrigger").at(0, -4.9f);
    miss.attach<Collider2D>(Collider2D::Box{{12, 0.5f}}).trigger = true;
    miss.attach<GameOver>();

    auto& menus = scene.add("MenuSelect").attach<MenuSelect>();
    menus.frame = &frame;
    menus.player = catcher;
    MenuSelect::Widgets& ui = menus.widgets;

    const arcade::PlayPanel play =
        arcade::playPanel(canvas, frame, {.name = "gameplayGUI", .hint = "Parmağını kaydır: sepet peşinden gelir."});
    ui.gameplayGUI = play.root;
    ui.scoreText = player.scoreText = play.score;
    play.pause.onClick(menus, &MenuSelect::pauseGame);

    ui.mainMenu =
        arcade::menuPanel(canvas,
                          {.picture = "games/CatchTheBalls/logo",
                           .title = "Topları Yakala",
                           .hint = "Sepeti parmağınla kaydır, düşen topları yakala. Bir top kaçarsa oyun biter!",
                           .accent = palette::sky},
                          frame);
    ui.mainMenu.play.onClick(menus, &MenuSelect::startTheGame);

    const arcade::PausePanel paused = arcade::pausePanel(canvas, frame);
    paused.resume.onClick(menus, &MenuSelect::continueGame);
    paused.restart.onClick(menus, &MenuSelect::replay);
    ui.pauseMenu = paused.dialog.root;

    const arcade::GameOverPanel over = arcade::gameOverPanel(canvas, frame, "Top kaçtı!");
    over.best.hide();
    over.replay.onClick(menus, &MenuSelect::replay);
    over.menu.onClick(menus, &MenuSelect::mainMenu);
    ui.gameoverMenu = over.dialog.root;
    ui.gameoverScore = over.score;
}

}  // namespace tembarol::catch_the_balls
