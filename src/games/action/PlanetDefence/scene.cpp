// The planet-defence screen: the planet in deep space, the ship on its arm, the clock and the planet's health.
#include "games/action/PlanetDefence/scene.h"

#include "games/action/PlanetDefence/pieces.h"
#include "games/action/common/family.h"
#include "games/frame/frame_layout.h"
#include "shell/text/design_texts.h"

namespace tembarol::planet_defence {

using namespace look;

namespace {

/// A sprite's own colours, but never pure white: a white sprite is taken to be flashing.
constexpr Color unflashed{0.94f, 0.94f, 0.97f, 1};
// Distances from the planet's centre. The shield gets radius 1.6 + 0.9 = 2.5, so the hull, centred
// at 2.6, straddles its edge, while the turret at 1.95 stays inside.
constexpr float planetRadius = 1.6f, orbit = 2.6f;

// The four kinds share one picture and differ in tint, size and numbers. A field that is left out
// keeps its EnemyKind default, so red and piece are Plain with damage 1. C++20 wants the
// designated names in the order in which EnemyKind declares them.
EnemySpawner::Tuning enemies() {
    const Picture alien = "games/PlanetDefence/enemy";
    return {
        .red = {.name = "RedEnemy", .picture = alien, .tint = Color::hex(0xFF6B6B), .health = 2, .moveSpeed = 1.7f},
        .yellow = {.name = "YellowEnemy",
                   .picture = alien,
                   .tint = Color::hex(0xFFD43B),
                   .health = 3,
                   .moveSpeed = 1.4f,
                   .damage = 2,
                   .type = EnemyKind::Shielded,
                   .radius = 0.5f},
        .blue = {.name = "BlueEnemy",
                 .picture = alien,
                 .tint = Color::hex(0x4DABF7),
                 .health = 4,
                 .moveSpeed = 1.1f,
                 .damage = 2,
                 .type = EnemyKind::Splitting,
                 .radius = 0.6f},
        .piece = {.name = "EnemyPiece",
                  .picture = alien,
                  .tint = Color::hex(0x99E9F2),
                  .health = 1,
                  .moveSpeed = 2.0f,
                  .radius = 0.3f},
    };
}

}  // namespace

// Objects are linked by reference while the scene is put together, so a target has to exist first:
// the frame before `game.frame`, a sprite before the behaviour that swings it.
void buildScene(Scene& scene) {
    const ui::Widget canvas = gameCanvas(scene, Backdrop::Space);
    canvas.object().attach<DesignTexts>();
    GameRewardFrame& frame =
        addFrame(scene, {.game = GameId::PlanetDefence, .replayScene = "UzaySavasi", .gameTestsSoundSwitch = true});

    Camera& camera = addCamera(scene, 14);
    camera.object().tagged("MainCamera");
    const CameraController_planet::Tuning view{};
    camera.object().attach<CameraController_planet>(view);
    scene.add("AudioManager").attach<AudioManager_planet>();

    auto& game = scene.add("Game").attach<Game_planet>(Game_planet::Tuning{});
    // The controller is built without its links; the frame, the shield and the turret are filled
    // in from here on, so its constructor cannot use them.
    game.frame = frame;

    Object& planet = scene.add("Planet").tagged("Planet");
    // The picture is 2 * 1.6 * 1.08 = 3.456 across, a little wider than the circle of radius 1.6
    // that Planet is given.
    planet.attach<Sprite>("games/PlanetDefence/planet", Vec2{2 * planetRadius * 1.08f}, 3).tint = unflashed;
    planet.attach<Planet>(12, planetRadius);
    action::spins(planet, 6);

    Object& shield = scene.add("PlanetShield");
    // The picture, 5 across, matches the radius of 2.5 passed to PlanetShield below. Change both
    // together, or the shield will look larger or smaller than its reach.
    shield.attach<Sprite>("games/PlanetDefence/planet_shield", Vec2{2 * (planetRadius + 0.9f)}, 4).tint = unflashed;
    shield.attach<PlanetShield>(planetRadius + 0.9f);
    shield.hide();
    // The shield and the turret both start hidden, and the controller is handed each of them so
    // that it has hold of them while they are out of sight.
    game.planetShield = shield;

    Object& turret = scene.add("Turret");
    // The sprite is a child set off from its pivot, so turning the pivot carries the gun round the
    // planet at radius 1.95 with no position to work out.
    Object& gun = turret.add("TurretSprite").at(0, planetRadius + 0.35f);
    gun.attach<Sprite>("games/PlanetDefence/turret", Vec2{0.9f}, 5);
    turret.attach<Turret>(Turret::Tuning{}, gun);
    turret.hide();
    game.turret = turret;

    Object& ship = scene.add("Rocket");
    Object& hull = ship.add("RocketSprite").at(0, orbit);
    hull.attach<Sprite>("games/PlanetDefence/ship", Vec2{1.1f, 1.3f}, 6);
    // The hull is 1.3 high, so its tail lies 0.65 below its centre; at -0.75 the flame starts just
    // behind it and, as a child, follows the ship's turns.
    hull.add("Flame").at(0, -0.75f).attach<Particles>(ParticleStyle{.colors = {palette::orange, palette::gold},
                                                                    .count = 0,
                                                                    .rate = 30,
                                                                    .lifetime = {0.15f, 0.3f},
                                                                    .speed = {0.5f, 1.5f},
                                                                    .size = {0.1f, 0.22f},
                                                                    .direction = -90,
                                                                    .spread = 40,
                                                                    .additive = true});
    ship.attach<Rocket>(Rocket::Tuning{}, hull);

    scene.add("EnemySpawner").attach<EnemySpawner>(enemies());
    scene.add("PickupSpawner").attach<PickupSpawner>(PickupSpawner::Tuning{});

    // The screen.
    auto& screen = scene.add("UI").attach<UI2>();
    screen.planet = planet;
    homeButton(canvas, frame);
    // A reference, not a copy: the assignments below must reach the widgets that the UI2 component
    // holds.
    UI2::Widgets& layers = screen.widgets;
    layers.menuUI = canvas.group("menuUI");
    layers.menuUI.label("Title", "Dünyayı Koru", type::display).sides(margin).top(420).height(150);
    layers.gameUI = canvas.group("gameUI");
    const ui::Widget clock =
        layers.gameUI.panel("Clock", surface::glass).sides(300).top(40).height(170).column(0).padding(14);
    clock.label("Caption", "GEÇEN SÜRE", type::lightCaption).height(44);
    layers.timeElapsed = clock.label("timeElapsed", "00:00", type::hud.sized(76).oneLine()).height(96);
    // The hint below fills the strip from 40 to 90 above the banner and this group starts at 120,
    // which leaves a gap of 30.
    const ui::Widget health =
        layers.gameUI.group("Health").sides(160).bottom(BannerSlot::height + 120).height(90).column(8);
    health.label("Caption", "Gezegenin canı", type::lightCaption).height(40);
    layers.planetHealthBar = progressBar(health, "planetHealthBar", palette::green);
    layers.planetHealthBar.track.height(36);
    layers.gameUI.label("Hint", "Ekranın sağına ya da soluna bas: gemi döner", type::lightCaption)
        .sides(margin)
        .bottom(BannerSlot::height + 40)
        .height(50);
    layers.intro = popsIn(canvas.label("Intro", "Dünyayı Koru!\nGezegene dokundurma", type::display.sized(86)))
                       .sides(margin)
                       .top(560)
                       .height(260)
                       .passThrough();

    bannerSlot(canvas);
    frame.bind(resultPanel(canvas));
}

}  // namespace tembarol::planet_defence
