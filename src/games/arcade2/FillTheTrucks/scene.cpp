// The truck-filling screen: the hopper and its gate, the three trucks, the line that takes missed balls, and the
// panels.
#include "games/arcade2/FillTheTrucks/scene.h"

#include "engine/render/camera.h"
#include "engine/render/label.h"
#include "games/arcade2/FillTheTrucks/trucks.h"
#include "games/arcade2/common/panels.h"
#include "games/frame/frame_layout.h"
#include "shell/text/design_texts.h"

namespace tembarol::fill_the_trucks {
namespace {

using namespace look;

// hopperWidth and gateHalf are measured from the centre line: the hopper's mouth is 6.6 wide and
// the gate opening 1.24.
constexpr float hopperTop = 6.5f, hopperWidth = 3.3f, gateHalf = 0.62f;
constexpr Vec2 trailerSize{2.1f, 0.8f};

// Makes one half of the gate, with its hinge at the outer end so that turning the object swings
// the wing. For side -1 the hinge is at x -0.62 and the collider's centre 0.31 further in, so the
// wing covers -0.62 to 0 and meets the other one at the middle.
Object& wing(Scene& scene, std::string name, float side) {
    Object& hinge = scene.add(std::move(name)).at(side * gateHalf, Tuning::gateY);
    auto& collider = hinge.attach<Collider2D>(Collider2D::Box{{gateHalf, 0.1f}});
    collider.offset = {-side * gateHalf / 2, 0};
    // Kinematic, so the weight of the balls can't push the wing open; only GateControl turns it.
    hinge.attach<Body2D>(BodyKind::Kinematic).canSleep = false;
    // The picture is a child so that it can sit half a wing inward and still turn about the hinge.
    // It is 0.68 wide against the collider's 0.62, which makes the closed wings overlap by 0.06 at
    // the middle.
    Object& look = hinge.add("Wing").at(-side * gateHalf / 2, 0, -0.01f);
    auto& sprite = look.attach<Sprite>("games/FillTheTrucks/gate", Vec2{gateHalf + 0.06f, 0.16f}, 5);
    sprite.flipX = side < 0;
    return hinge;
}

// The place is relative to the parent, so the walls and floor made for a trailer travel with its
// truck.
void box(Object& parent, std::string name, Vec2 at, Vec2 size, bool trigger = false) {
    Object& part = parent.add(std::move(name)).at(at.x, at.y);
    auto& collider = part.attach<Collider2D>(Collider2D::Box{size});
    collider.trigger = trigger;
    collider.friction = 0.6f;
}

// Builds a truck whose parts are later found by name. TruckMovement and Menus look up Trailer,
// ScoreText, ScoreCalculator, the two wheels and Truck1 to Truck3, and TruckScoreCalculator looks
// up Multiplier, so renaming a part means changing those lookups too.
Object& truck(Scene& scene, int number, float x) {
    Object& made = scene.add(fmt::format("Truck{}", number)).at(x, Tuning::truckY);
    made.attach<Body2D>(BodyKind::Kinematic).canSleep = false;
    // The cab has no collider: a ball that misses the trailer falls past it, so it goes behind the cab.
    made.add("Cab")
        .at(trailerSize.x / 2 + 0.55f, -0.05f)
        .attach<Sprite>("games/FillTheTrucks/cab", Vec2{1.0f, 0.8f}, 7);
    Object& trailer = made.add("Trailer");
    // Colour and label both start at multiplier 1; ScoreMultiplier later changes the two together.
    trailer.attach<Sprite>("games/FillTheTrucks/trailer", trailerSize, 4).tint = trailerColour(1);
    // Half sizes, 1.05 and 0.4. The walls' outer faces lie on the picture's edges at x ±1.05, and
    // the floor fills y -0.4 to -0.2.
    const float w = trailerSize.x / 2, h = trailerSize.y / 2;
    box(trailer, "WallLeft", {-w + 0.05f, 0.05f}, {0.1f, trailerSize.y - 0.1f});
    box(trailer, "WallRight", {w - 0.05f, 0.05f}, {0.1f, trailerSize.y - 0.1f});
    box(trailer, "Floor", {0, -h + 0.1f}, {trailerSize.x, 0.2f});
    Object& catcher = trailer.add("ScoreCalculator").at(0, -0.1f);
    // The trigger covers x ±0.9 and y -0.275 to 0.075: between the walls, below the rim at 0.4,
    // and reaching under the floor's top at -0.2. A ball has to drop well into the trailer to
    // count.
    auto& trigger = catcher.attach<Collider2D>(Collider2D::Box{{trailerSize.x - 0.3f, 0.35f}});
    trigger.trigger = true;
    catcher.attach<TruckScoreCalculator>();
    trailer.add("ScoreText")
        .at(0, h + 0.45f)
        .attach<Label>("",
                       TextStyle{.size = 0.42f, .color = colors::white, .bold = true, .wrap = false, .outline = 0.06f},
                       Vec2{2, 0.6f}, 9);
    // Order 5 draws the text over the trailer at 4 and under the balls at 6.
    trailer.add("Multiplier")
        .at(0, -0.12f, -0.01f)
        .attach<Label>("1X", TextStyle{.size = 0.34f, .color = palette::night, .bold = true, .wrap = false},
                       Vec2{1, 0.4f}, 5);
    // With w at 1.05 the rear wheel sits at x -0.6 and the front one at 1.75, under the cab, whose
    // centre is at 1.6.
    for (const auto& [name, at] : {std::pair{"RearWheel", -w + 0.45f}, std::pair{"FrontWheel", w + 0.7f}})
        made.add(name).at(at, -h - 0.12f, -0.02f).attach<Sprite>("games/FillTheTrucks/wheel", Vec2{0.42f}, 6);
    return made;
}

}  // namespace

// Builds everything but the balls; StartTheGame makes a new pile for each run.
void buildScene(Scene& scene) {
    addCamera(scene, 6);
    GameRewardFrame& frame =
        addFrame(scene, {.game = GameId::FillTheTrucks, .variant = GameRewardFrame::Variant::Light});
    const ui::Widget canvas = gameCanvas(scene, Backdrop::City);
    canvas.object().attach<DesignTexts>();

    // The hopper: two slopes down to the gate.
    for (const float side : {-1.f, 1.f}) {
        Object& slope = scene.add(side < 0 ? "HopperLeft" : "HopperRight");
        // A chain stops balls only on the right of its direction, so both run with the hopper's inside there.
        const Vec2 top{side * hopperWidth, hopperTop}, gateEnd{side * gateHalf, Tuning::gateY};
        // The left chain climbs from the gate to the rim and the right one descends from the rim
        // to the gate. Swapping either order would turn its solid side outward and let balls
        // through.
        slope.attach<Collider2D>(side < 0 ? Collider2D::Chain{{gateEnd, top}} : Collider2D::Chain{{top, gateEnd}});
        // The drawn band lies outside the chain, 0.25 down at the gate and 0.3 outward at the rim,
        // so balls roll along its inner edge.
        slope.attach<Polygon>(std::vector<Vec2>{{side * hopperWidth, hopperTop},
                                                {side * gateHalf, Tuning::gateY},
                                                {side * gateHalf, Tuning::gateY - 0.25f},
                                                {side * (hopperWidth + 0.3f), hopperTop}},
                              palette::violet.withAlpha(0.85f), 3);
    }
    Object& road = scene.add("Road").at(0, Tuning::truckY - 0.75f, 1);
    road.attach<Shape>(BoxStyle{.color = Color::hex(0x3A3F55), .radius = 0.05f}, Vec2{8, 0.5f}, -2);
    Object& bottom = scene.add("BottomBoundary").at(0, -5.6f);
    // A trigger reports a ball instead of holding it up, and a width of 30 also catches balls that
    // bounce far to the side.
    bottom.attach<Collider2D>(Collider2D::Box{{30, 0.4f}}).trigger = true;
    bottom.attach<BottomBoundaryCollider>();

    Object& manager = scene.add("GameManager");
    // Menus, GateControl and TruckMovement must share this object, because Menus reaches the other
    // two through object().get.
    auto& menus = manager.attach<Menus>();
    auto& gate = manager.attach<GateControl>();
    gate.leftGate = Ref<Object>(&wing(scene, "LeftGate", -1));
    gate.rightGate = Ref<Object>(&wing(scene, "RightGate", 1));
    // Off until StartTheGame, so that a touch on the main menu can't swing the gate. The trucks
    // below wait in the same way.
    gate.setEnabled(false);
    auto& trucks = manager.attach<TruckMovement>();
    // Trucks 1 to 3 start at x -5, -10 and -15, the same places BackToTheMainMenu puts them back
    // to.
    for (int i = 0; i < 3; ++i)
        trucks.trucks[static_cast<std::size_t>(i)] = Ref<Object>(&truck(scene, i + 1, -5.f * (i + 1)));
    trucks.setEnabled(false);
    menus.frame = &frame;
    Menus::Widgets& ui = menus.widgets;

    // Play: balls left, the score, the level, the combo and its bar.
    ui.gameplayUI = canvas.group("gameplayUI").hide();
    homeButton(ui.gameplayUI, frame);
    ui.totalScore = ui.gameplayUI.label("totalScore", "0", type::score).across(0.25f, 0.75f).top(20).height(140);
    // The first run starts without passing through BackToTheMainMenu, so the starting texts here
    // and for the score and level must equal the ones written there.
    const ui::Widget ballsLeft =
        pill(ui.gameplayUI, "numberOfBalls", "games/FillTheTrucks/ball", "100").left(margin).top(180);
    ui.numberOfBalls = ballsLeft.find("Text");
    ui.currentLevel =
        ui.gameplayUI.label("currentLevel", "Seviye 1", type::hud.sized(44)).right(margin).top(190).size(300, 70);
    answersBackKey(iconButton(ui.gameplayUI, "pause", "pause"))
        .right(margin)
        .top(36)
        .onClick(menus, &Menus::ShowPauseMenu);
    const ui::Widget combo =
        ui.gameplayUI.panel("Combo", surface::glass).sides(220).bottom(40).height(90).row(16).padding(20, 10);
    ui.multiplierText = combo.label("ComboMultiplier", "1X", type::lightHeading.oneLine()).width(90);
    ui.comboSlider = progressBar(combo, "comboSlider", palette::gold);
    ui.comboSlider.track.weight(1);
    ui.comboSlider.fill.setFill(0);

    ui.mainMenuUI = arcade::menuPanel(canvas,
                                      {.picture = "games/FillTheTrucks/logo",
                                       .title = "Kamyon Yükle",
                                       .hint = "Parmağını basılı tut: kapak açılır ve toplar düşer. Geçen kamyonların "
                                               "kasalarına doldur, hiçbir topu yere düşürme!",
                                       .accent = palette::orange},
                                      frame);
    // The 0 stands only until Menus::onStart calls showScores, which puts in the saved score.
    ui.lastScore =
        ui.mainMenuUI.card.label("LastScore", "LAST SCORE: 0", type::heading.colored(palette::muted)).height(60);
    ui.mainMenuUI.play.onClick(menus, &Menus::StartTheGameTransitionAnimation);
    button(ui.mainMenuUI.card, "quit", "Çıkış", "power", palette::red).onClick(menus, &Menus::Quit);
    // Each child found is brought to the front in turn, so they end in the order of this list with
    // quit last. Names the card lacks are skipped.
    for (const char* last : {"playButton", "More", "arkadas", "anamenu", "quit"})
        if (Object* child = ui.mainMenuUI.card.object().find(last)) child->bringToFront();
    const ui::Widget sound =
        iconButton(ui.mainMenuUI.root, "soundButton", "sound", palette::sky).right(margin).top(150);
    // Lies over the button's own picture; Menus::onStart and SoundOnOff decide whether it shows.
    ui.soundOff = icon(sound, "soundOff", "sound_off", palette::white).inset(18).hide();
    sound.onClick(menus, &Menus::SoundOnOff);

    const arcade2::RunPanels panels =
        arcade2::runPanels(canvas, frame, "Toplar bitti", "games/FillTheTrucks/logo",
                           {.resume = [&menus] { menus.ClosePauseMenu(); },
                            .replay = [&menus] { menus.ReplayTrasitionAnimation(); },
                            .menu = [&menus] { menus.BackToTheMainMenuTransitionAnimation(); }});
    ui.pauseMenuUI = panels.pause;
    ui.gameOverUI = panels.over;

    // The place in this list is the number trucks.cpp passes to transition->start: 0 for the menu,
    // 1 for the start, 2 for replay. Reordering it would make the buttons run the wrong action.
    menus.transition = &arcade::addTransition(
        canvas,
        {[&menus] { menus.BackToTheMainMenu(); }, [&menus] { menus.StartTheGame(); }, [&menus] { menus.Replay(); }});
}

}  // namespace tembarol::fill_the_trucks
