// The dodging screen: what is on it, and the numbers that tune it.
#include "games/arcade1/Avoidance/scene.h"

#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "games/arcade/arcade.h"
#include "games/arcade1/Avoidance/avoidance.h"
#include "games/frame/frame_layout.h"
#include "shell/text/design_texts.h"

namespace tembarol::avoidance {
namespace {

using namespace look;

constexpr float playerSize = 0.7f, enemySize = 0.6f, gemSize = 0.55f, orbSize = 0.32f;
constexpr float enemySpeed = 1.3f, playerSpeed = 9;
constexpr float projectileForce = 140;  // Newtons for one step: about 2.8 units a second.
// Shares of the view's width. On a view 5.625 units wide a launcher is 0.9 units across and an orb
// 0.3375.
constexpr float launcherShare = 0.16f, orbShare = 0.06f;

Collider2D& trigger(Object& object, float radius) {
    auto& collider = object.attach<Collider2D>(Collider2D::Circle{radius});
    // A trigger only reports overlaps, so touching things do not push each other. Damage, points
    // and sounds all start from those reports.
    collider.trigger = true;
    return collider;
}

Object& enemy(Scene& scene) {
    Object& made = scene.add("Enemy").tagged("Enemy");
    made.attach<Sprite>("games/Avoidance/enemy", Vec2{enemySize}, 5);
    // The circle is smaller than the picture. With radii of 0.24 for the enemy and 0.294 for the
    // player, contact comes when their centres are 0.534 apart, while the pictures already touch
    // at 0.65.
    trigger(made, enemySize * 0.4f);
    made.attach<MoveToPlayerPosition>().moveUnitsPerSecond = enemySpeed;
    made.attach<PlayerDeathInteractable>();
    made.attach<PlayClipInteractable>("Avoidance/hit");
    // Together with the two behaviours above, this makes one contact with the player hurt, play a
    // sound and put the enemy away.
    made.attach<PoolObjectInteractable>();
    // A second way back to the pool, for contact with an object that carries the hit tag. It adds
    // an effect and a sound of its own.
    auto& hit = made.attach<PoolWhenHitObjectWithTag>();
    hit.onHitEffect = "DamageEffect";
    hit.onHitAudioClips = {"Avoidance/pop"};
    // Works for enemies that start outside the view as well, since leaving only counts after they
    // have entered.
    made.attach<PoolObjectOutOfBounds>();
    made.attach<ActionOnDisabled>();
    return made;
}

Object& gem(Scene& scene) {
    Object& made = scene.add("Gem").tagged("Gem");
    made.attach<Sprite>("games/Avoidance/gem", Vec2{gemSize}, 4);
    trigger(made, gemSize * 0.45f);
    made.attach<EveryFrame>([](Object& self, const Time& time) {
        // Pulses between 0.92 and 1.08 of full size, roughly once a second. It overwrites the
        // scale on every frame, so any other scale given to a gem is lost.
        self.scale = Vec3(1 + 0.08f * std::sin(static_cast<float>(time.elapsed) * 6));
    });
    made.attach<IncrementScoreInteractable>();
    made.attach<PlayClipInteractable>("Avoidance/pickup");
    // The gem leaves on the same contact that adds the point, so it can be collected only once per
    // spawn.
    made.attach<PoolObjectInteractable>();
    made.attach<ActionOnDisabled>();
    return made;
}

/// Two glowing bars; the spawner sizes them to the screen and pins them to opposite edges.
Object& wall(Scene& scene) {
    Object& made = scene.add("Wall");
    // Fully transparent: only the two bars are seen, while the parent still has a sprite with a
    // size.
    made.attach<Sprite>("", Vec2{0.2f}, 0).tint = Color{1, 1, 1, 0};
    auto& data = made.attach<ObstacleData>();
    for (std::string side : {"LeftBar", "RightBar"}) {
        Object& bar = made.add(side);
        bar.attach<Shape>(BoxStyle{.color = palette::pink, .radius = 0.02f}, Vec2{1}, 3);
        // The box has the same unit size as the shape above, so scaling the bar changes picture
        // and collider together.
        bar.attach<Collider2D>(Collider2D::Box{Vec2{1}}).trigger = true;
        // The damage sits on the bars because they hold the colliders. They have no
        // PoolObjectInteractable, so a wall stays after a hit and goes back to the pool when it
        // leaves the view.
        bar.attach<PlayerDeathInteractable>();
        bar.attach<PlayClipInteractable>("Avoidance/hit");
        (side == "LeftBar" ? data.leftBar : data.rightBar) = bar;
    }
    made.attach<PlayClipWhenEnterBounds>("Avoidance/whoosh");
    made.attach<PoolObjectOutOfBounds>();
    made.attach<ActionOnDisabled>();
    return made;
}

// Builds both kinds of orb. The name must be the one used in the pool's items, since that is how
// the orb finds its way back.
Object& orb(Scene& scene, std::string name, bool aimed) {
    Object& made = scene.add(name).tagged("Projectile");
    // A size of 1 makes the scale equal to the width in units, which Scale gets from
    // ScaleToScreenSize each time the orb is enabled.
    made.attach<Sprite>(aimed ? "games/Avoidance/orb_aimed" : "games/Avoidance/orb", Vec2{1}, 6);
    made.attach<ScaleToScreenSize>().multiplyBy = {orbShare, orbShare};
    made.get<ScaleToScreenSize>()->lockRatioTo = Side::Width;
    auto& body = made.attach<Body2D>();
    body.gravityScale = 0;
    // The orb stands still while it grows, and its body has to stay awake through that rest.
    body.canSleep = false;
    trigger(made, 0.4f);
    // About half a second of growth, after which ApplyForceOnScaleComplete sends the orb off.
    made.attach<Scale>().scaleSpeed = 2;
    auto& force = made.attach<ApplyForceOnScaleComplete>();
    force.force = projectileForce;
    // An aimed orb finds its own direction at launch. For a ring orb the Launcher sets the
    // direction right after spawning it.
    force.towardsPlayer = aimed;
    made.attach<Trail>(aimed ? palette::orange.withAlpha(0.6f) : palette::sky.withAlpha(0.6f), 0.2f, 0.25f, 5);
    made.attach<PlayerDeathInteractable>();
    made.attach<PoolObjectInteractable>();
    made.attach<PoolObjectOutOfBounds>();
    return made;
}

Object& launcher(Scene& scene, std::string name, bool ring) {
    Object& made = scene.add(name);
    made.attach<Sprite>(ring ? "games/Avoidance/launcher_ring" : "games/Avoidance/launcher", Vec2{1}, 2);
    auto& toScreen = made.attach<ScaleToScreenSize>();
    toScreen.multiplyBy = {launcherShare, launcherShare};
    toScreen.lockRatioTo = Side::Width;
    // Grows for about two thirds of a second, and the Launcher starts firing when that is done.
    made.attach<Scale>().scaleSpeed = 1.5f;
    auto& fires = made.attach<Launcher>();
    fires.ring = ring;
    // Must match a name in the pool's items, or spawn returns null and the launcher fires nothing.
    fires.projectile = ring ? "RingOrb" : "AimedOrb";
    // The pause after each ring shot, or the single wait before the aimed one. An aimed orb thus
    // flies about 1.8 seconds after its launcher appears: 0.67 of growth, 0.6 of delay and 0.5 for
    // the orb to grow.
    fires.delay = ring ? 0.25f : 0.6f;
    fires.clipOnProjectileSpawn = "Avoidance/launch";
    return made;
}

Object& damageEffect(Scene& scene) {
    Object& made = scene.add("DamageEffect");
    // The count is zero because EffectBurst emits the particles each time the effect is shown.
    made.attach<Particles>(ParticleStyle{.colors = {palette::red, palette::orange, palette::white},
                                         .count = 0,
                                         .lifetime = {0.25f, 0.5f},
                                         .speed = {1.5f, 4},
                                         .size = {0.08f, 0.18f},
                                         .additive = true});
    made.attach<EffectBurst>();
    // Slightly longer than the longest particle lifetime of 0.5 seconds, so the particles fade
    // before the object is hidden.
    made.attach<PoolAfterTime>(0.6f);
    return made;
}

}  // namespace

// Builds the whole screen and joins its parts. The pool, the score, the music player and the
// controller are found by type through the scene, the player by its tag, and pooled objects by
// name, so a renamed tag or item breaks the link without a compile error.
void buildScene(Scene& scene) {
    Camera& camera = addCamera(scene);
    camera.background = palette::night;

    GameRewardFrame& frame = addFrame(scene, {.game = GameId::Dodging, .variant = GameRewardFrame::Variant::Full});
    const ui::Widget canvas = gameCanvas(scene, Backdrop::Neon);
    canvas.object().attach<DesignTexts>();

    // The music player and its volumes.
    Object& music = scene.add("MusicAudioPlayer");
    music.attach<VolumeSettings>();
    music.attach<MusicAudioPlayer>();
    auto& bgm = music.attach<BGMManager>();

    auto& pool = scene.add("ObjectPool").attach<ObjectPool>();
    // The numbers are how many copies are made in advance, 22 objects in all. When a kind runs
    // out, the pool makes another one during play.
    pool.items = {{"Enemy", enemy, 2},
                  {"Gem", gem, 2},
                  {"Wall", wall, 2},
                  {"RingLauncher", [](Scene& s) -> Object& { return launcher(s, "RingLauncher", true); }, 1},
                  {"AimLauncher", [](Scene& s) -> Object& { return launcher(s, "AimLauncher", false); }, 1},
                  {"RingOrb", [](Scene& s) -> Object& { return orb(s, "RingOrb", false); }, 9},
                  {"AimedOrb", [](Scene& s) -> Object& { return orb(s, "AimedOrb", true); }, 2},
                  {"DamageEffect", damageEffect, 3}};

    // The player's marker, with its trail.
    Object& player = scene.add("Player").tagged("Player").at(0, -2);
    player.attach<Sprite>("games/Avoidance/player", Vec2{playerSize}, 8);
    // The same width as the sprite at scale 1; the next behaviour then fits it to the sprite's
    // real width.
    player.attach<Trail>(palette::sky.withAlpha(0.55f), playerSize, 0.35f, 7);
    player.attach<ScaleTrailRendererToSpriteWidth>();
    trigger(player, playerSize * 0.42f);
    // The receiving side of every pickup and hit: it runs the Interactable behaviours of whatever
    // the player touches.
    player.attach<Interact>();
    auto& health = player.attach<PlayerHealth>();
    health.onHitAudioClips = {"Avoidance/hurt1", "Avoidance/hurt2"};
    // Also one of the things the controller starts, and the only one that it starts before the
    // delay.
    player.attach<MoveToTouchPosition>().moveUnitsPerSecond = playerSpeed;

    // The spawners, which the controller starts one second into the run.
    Object& spawners = scene.add("Spawners");
    spawners.attach<EnemySpawner>().minMaxSpawnDelay = {1.5f, 3.5f};
    spawners.attach<ObstacleSpawner>();
    spawners.attach<PointsSpawner>();
    // Two spawners of the same type share this object and differ in the launcher they ask for and
    // in their timing.
    auto& rings = spawners.attach<ProjectileSpawner>();
    rings.launcher = "RingLauncher";
    rings.minMaxTimeBetweenSpawns = {4, 10};
    auto& aimed = spawners.attach<ProjectileSpawner>();
    aimed.launcher = "AimLauncher";
    aimed.minMaxTimeBetweenSpawns = {3, 8};

    auto& score = scene.add("Score").attach<Score>();
    auto& controller = scene.add("GameStateController").attach<GameStateController>();
    // The controller calls the frame and the music through these pointers from its start onwards,
    // so both are set while the scene is being built.
    controller.frame = &frame;
    controller.bgmManager = &bgm;
    GameStateController::Widgets& ui = controller.widgets;

    // The in-game overlay.
    ui.inGameUI = canvas.group("inGameUI");
    homeButton(ui.inGameUI, frame);
    // The score writes into this label after every gem, and skips the update if no label is set.
    score.scoreText = arcade::scoreText(ui.inGameUI, "ScoreText", "00");
    // The 15 is plain text. The win is decided by the controller's winningScore, so a change to
    // one needs the same change to the other.
    ui.inGameUI.label("Hint", "Sürükle: engellerden kaç, 15 elması topla!", type::hud.sized(38))
        .sides(60)
        .bottom(90)
        .height(110);
    answersBackKey(iconButton(ui.inGameUI, "pause", "pause"))
        .right(margin)
        .top(36)
        .onClick(controller, &GameStateController::OnPause);

    // The play menu, which the game-over panel's menu button shows.
    ui.playUI = canvas.panel("playUI", surface::scrim).hide();
    const ui::Widget playCard =
        ui.playUI.panel("Card", surface::card).sides(110).top(480).fitHeight().column(24).padding(50);
    playCard.image("Picture", "games/Avoidance/player").height(200);
    playCard.label("Title", "Engelden Kaç", type::title).height(80);
    playCard
        .label("Hint", "Parmağını sürükle: düşmanlardan, duvarlardan ve toplardan kaç, elmasları topla!", type::body)
        .fitHeight();
    // A placeholder until OnMainMenu fills in the best score, just before it shows the panel.
    ui.mainMenuHighScoreText = playCard.label("Best", "00", type::heading.colored(palette::violet)).height(60);
    // Uses OnRestart and not OnPlay: the menu opens over a finished run, so time has to be set
    // going and the scene reloaded.
    button(playCard, "play", "Oyna", "play", palette::green).onClick(controller, &GameStateController::OnRestart);
    button(playCard, "exit", "Çıkış", "power", palette::red).onClick(controller, &GameStateController::BTN_EXIT);

    const arcade::PausePanel paused = arcade::pausePanel(canvas, frame);
    paused.resume.onClick(controller, &GameStateController::OnResume);
    paused.restart.onClick(controller, &GameStateController::OnRestart);
    ui.pauseMenuUI = paused.dialog.root;
    // The run so far and the best, each under its name.
    const ui::Widget pauseScores = paused.dialog.card.group("Scores").height(110).row(30);
    // Builds one box with a caption above a number and returns only the number's label, which
    // SetPauseText fills. Equal weights share the row evenly between the two boxes.
    const auto figure = [&](const std::string& name, std::string caption, Color colour) {
        const ui::Widget box = pauseScores.group(name + "Box").weight(1).column(4);
        box.label(name + "Caption", std::move(caption), type::caption.oneLine()).height(40);
        return box.label(name, "00", type::heading.colored(colour).oneLine()).height(62);
    };
    ui.pauseScoreText = figure("Score", "Puan", palette::violet);
    ui.pauseHighscoreText = figure("Best", "En İyi", palette::muted);

    // The game-over panel holds the frame's buttons and its badge.
    FrameWidgets frameWidgets;
    const arcade::GameOverPanel over = arcade::gameOverPanel(canvas, frame, "Yakalandın!");
    over.replay.onClick(controller, &GameStateController::OnRestart);
    over.menu.onClick(controller, &GameStateController::OnMainMenu);
    ui.gameOverUI = over.dialog.root;
    ui.gameOverScoreText = over.score;
    ui.gameOverHighscoreText = over.best;
    frameWidgets.extra = bonusButton(over.dialog.card);
    frameWidgets.kazanildi = wonBadge(canvas);
    addWaitAndWarning(canvas, frameWidgets);
    // Comes after the badge, the bonus button and the wait and warning parts have been set up, so
    // that the frame receives the filled set.
    frame.bind(frameWidgets);

    // Shown by BTN_EXIT while the first screen loads.
    ui.panel_loading = waitOverlay(canvas, "panel_loading", "Yükleniyor...");
}

}  // namespace tembarol::avoidance
