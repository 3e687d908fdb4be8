// The colour-tower screen: what is on it, and the numbers that tune it.
#include "games/arcade1/Zelvana/scene.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "games/arcade1/Zelvana/tower.h"
#include "games/frame/frame_layout.h"
#include "look/screen.h"
#include "shell/kept_objects.h"
#include "shell/text/design_texts.h"

namespace tembarol::zelvana {
namespace {

using namespace look;

/// Builds the engine and wires the world, the effects and the panels to it, in the order their events need.
class Bootstrapper : public Behaviour {
public:
    Configuration configuration;
    // buildScene fills these references, and onStart uses them all without a check.
    Ref<ZelvanaRenderer> towerRenderer;
    Ref<BallTracker> ballTracker;
    Ref<BackgroundRenderer> backgroundRenderer;
    Ref<VignetteRenderer> vignetteRenderer;
    Ref<Panels> panels;
    // Owns the rules on the heap, so their address stays fixed while the listeners below hold
    // references and pointers into them.
    std::unique_ptr<Rules> engine_;

    void onStart() override {
        engine_ = std::make_unique<Rules>(configuration, settings(), random());
        Zelvana& tower = engine_->tower;
        // Added first to OnNewGame, so on a replay the ball is back at its start before the
        // tracker's Restart reads its height.
        towerRenderer->SetTower(tower);
        // Measures the gap between ball and rig, so the ball must already stand at its start
        // position, where buildScene puts it.
        ballTracker->Initialize();
        tower.OnNewGame.add(*this, [this] { ballTracker->Restart(); });
        tower.OnDamage.add(*this, [this] { ballTracker->AddShake(); });
        towerRenderer->OnBallColorUpdate.add(*this, [this](Color c) { backgroundRenderer->UpdateGradient(c); });
        // A finished run has no next ball colour to show, so the backdrop gets a fixed dark one
        // until the next run picks a colour.
        tower.OnGameOver.add(*this, [this] { backgroundRenderer->UpdateGradient(Color{0.08f, 0.05f, 0.18f, 1}); });
        vignetteRenderer->difficulty = &tower.difficulty;
        vignetteRenderer->Hide(true);
        // The engine raises OnSuccessfulHit before the ball gets its next colour, so the success
        // glow uses the colour that has just matched.
        towerRenderer->OnBallColorUpdate.add(*this, [this](Color c) { vignetteRenderer->ballColor = c; });
        tower.OnSuccessfulHit.add(*this, [this] { vignetteRenderer->SuccessVignette(); });
        tower.OnNewGame.add(*this, [this] { vignetteRenderer->Hide(true); });
        tower.OnDamage.add(*this, [this] { vignetteRenderer->DamageFlash(); });
        tower.OnDamage.add(*this, [this] {
            // The setting is read at each event, so a change during a run counts from the next
            // landing.
            if (kept<DontDestroy>(*this).seskontrol == 1) playSound(*this, "Zelvana/damage");
        });
        // The combo is already raised when this runs. The pitch climbs 0.04 a step, 1.2 at combo
        // 5, and stops at 1.48 from combo 12 on.
        tower.OnSuccessfulHit.add(*this, [this] {
            if (kept<DontDestroy>(*this).seskontrol == 1)
                playSound(*this, "Zelvana/bounce", {.pitch = 1 + 0.04f * std::min(engine_->playerState.Combo, 12)});
        });
        panels->Initialize(tower, *towerRenderer);
        // Comes after all the listeners, because it picks the first ball colour and the backdrop,
        // vignette and health bar must hear of it. The tower then stands behind the idle panel
        // with the ball bouncing on it, and the first NewGame finds it built.
        towerRenderer->StartGame();
    }
};

}  // namespace

// Creates the objects and links them to each other, but leaves the rules and the event wiring to
// the Bootstrapper, which does both when it starts.
void buildScene(Scene& scene) {
    // The rig follows the ball down; the camera on it is what shakes.
    Object& rig = scene.add("BallTracker");
    Object& eye = rig.add("Main Camera").at(0, 3.2f, -8.5f);
    eye.rotate(20, {1, 0, 0});
    auto& camera = eye.attach<Camera>();
    camera.fieldOfView = 55;
    camera.background = Color{0, 0, 0, 0};  // The gradient behind shows through.
    camera.fog = Camera::Fog{Color::hex(0x120C30), 14, 26};
    auto& tracker = rig.attach<BallTracker>();
    // The shake moves this child about its resting place, while the rig's own height belongs to
    // the follow.
    tracker.childTransform = eye;

    // The renderer adds its discs under this object and DragRotator turns it, so one drag turns
    // the pole and every disc together.
    Object& towerRoot = scene.add("Tower");
    auto& renderer = towerRoot.attach<ZelvanaRenderer>();
    towerRoot.attach<DragRotator>();
    // The axis that the discs turn on.
    Object& pole = towerRoot.add("Pole").at(0, -40, 0);
    pole.attach<Model>(Mesh::cylinder(), Color::hex(0x2A2356)).gloss = 0.3f;
    pole.scale = {0.36f, 90, 0.36f};

    // The ball is not a child of the tower, so a drag leaves it in place and changes which slice
    // lies below it.
    Object& ball = scene.add("PlayerBall");
    ball.attach<Model>(Mesh::sphere(), palette::white).gloss = 0.9f;
    ball.scale = Vec3{0.5f};
    ball.attach<Trail>(palette::white.withAlpha(0.5f), 0.35f, 0.25f, 5);
    auto& playerBall = ball.attach<PlayerBall>();
    // Ball and renderer need each other: the ball asks for the front disc and reports landings,
    // the renderer recolours and resets the ball.
    playerBall.renderer = renderer;
    // Stores the start position that ResetBall returns to, as well as placing the ball there.
    playerBall.Initialize(renderer.playerStartPos);
    renderer.playerBall = playerBall;
    tracker.ballTransform = ball;

    GameRewardFrame& frame = addFrame(
        scene, {.game = GameId::ColourTower, .variant = GameRewardFrame::Variant::Full, .replayScene = "ZipirTop"});
    const ui::Widget canvas = gameCanvas(scene, Backdrop::Night);
    canvas.object().attach<DesignTexts>();
    // A gradient behind the world that takes the ball's colour.
    auto& background = scene.add("Background").attach<BackgroundRenderer>();
    // The picture is looked up by its path and reused, so the backdrop must be in the scene by
    // now.
    background.gradient = ui::Widget(scene.find("Backdrop/Picture")).setPicture("games/Zelvana/gradient");

    // Touches have to pass through, since DragRotator ignores a finger that is on a control.
    const ui::Widget vignette = canvas.image("vignette", "games/Zelvana/vignette").passThrough();
    auto& vignetteRenderer = vignette.object().attach<VignetteRenderer>();
    vignetteRenderer.image = vignette;

    auto& panels = scene.add("Panels").attach<Panels>();
    panels.frame = &frame;
    Panels::Widgets& ui = panels.widgets;

    // In play: the score, the combo and the health bar.
    ui.inGamePanel = canvas.group("inGamePanel").opacity(0).hide();
    homeButton(ui.inGamePanel, frame);
    // Panels reads this text back as a number when the run ends, so it must hold a bare integer
    // and nothing else.
    ui.score = ui.inGamePanel.label("alinanpuan", "0", type::score).sides(200).top(60).height(150);
    ui.multiplier = ui.inGamePanel.label("multiplier", "x0", type::hud.sized(64).colored(palette::gold))
                        .sides(200)
                        .top(210)
                        .height(90);
    // A dark pane under the bar keeps it and its figure readable over the discs; the drag still goes through it.
    ui.inGamePanel.panel("healthPane", surface::glass).sides(120).bottom(160).height(160).passThrough();
    const Bar health = progressBar(ui.inGamePanel, "hpBar", palette::green);
    // Track and fill are kept apart because only the fill changes its length and takes the ball's
    // colour.
    ui.hpBar = health.track.sides(160).bottom(190).height(48);
    ui.hpFill = health.fill;
    ui.hpText = ui.inGamePanel.label("hpText", "100.0%", type::hud.sized(38)).sides(160).bottom(240).height(60);

    // At rest: the name, the best score, play, and the frame's ways out.
    ui.idlePanel = canvas.group("idlePanel");
    const ui::Widget card =
        ui.idlePanel.panel("Card", surface::card).sides(110).top(300).fitHeight().column(22).padding(48);
    card.image("Picture", "games/Zelvana/logo").height(220);
    ui.title = card.label("Title", "Zıpır Top", type::title).height(80);
    ui.hint = card.label("Hint", "Kuleyi parmağınla çevir, top kendi rengine düşsün! 150 puan kazandırır.", type::body)
                  .fitHeight();
    // After a run: what it scored, in place of how to play.
    ui.runScore = card.label("runScore", "", type::title.sized(96).colored(palette::pink).oneLine()).height(120).hide();
    ui.highscore = card.label("highscore", "En iyi: 0", type::heading.colored(palette::violet)).height(60);
    ui.tekraroyna = button(card, "tekraroyna", "Oyna", "play", palette::green);
    // The same button starts the first run and each replay; the end of a run only changes its
    // caption.
    ui.tekraroyna.onClick(panels, &Panels::Play);
    FrameWidgets frameWidgets;
    frameWidgets.extra = bonusButton(card);
    frameWidgets.arkadas = friendsButton(card);
    frameWidgets.anamenu = answersBackKey(mainMenuButton(card));
    popsIn(card);
    // One badge with two holders: Panels hides it at a new run and checks whether it is shown, and
    // the frame gets the same widget.
    ui.kazanildi = frameWidgets.kazanildi = wonBadge(canvas);
    addWaitAndWarning(canvas, frameWidgets);
    // Bound once the widgets are gathered, and before Panels starts, which reaches the extra
    // button through the frame.
    frame.bind(frameWidgets);

    scene.add("Music").attach<AudioSource>(
        AudioSource::Options{.clip = "Zelvana/music", .volume = 0.45f, .loop = true, .playOnStart = true});

    auto& boot = scene.add("Bootstrapper").attach<Bootstrapper>();
    boot.towerRenderer = renderer;
    boot.ballTracker = tracker;
    boot.backgroundRenderer = background;
    boot.vignetteRenderer = vignetteRenderer;
    boot.panels = panels;
}

}  // namespace tembarol::zelvana
