// The brick breaker's screen: the field, its walls, the paddles, the balls and row objects, and the panels.
#include "games/arcade2/BrickBreaker/scene.h"

#include "engine/render/camera.h"
#include "games/arcade2/BrickBreaker/brick_breaker.h"
#include "games/frame/frame_layout.h"
#include "shell/text/design_texts.h"

namespace tembarol::brick_breaker {
namespace {

using namespace look;

using namespace arcade2;

constexpr float bottomTriggerY = -4.3f;
constexpr Vec2 paddleSize{1.3f, 0.26f};

/// The paddle's top is a shallow arch, so that where the ball lands on it sets where it goes.
Object& paddle(Scene& scene, std::string name) {
    Object& made = scene.add(std::move(name)).at(0, Tuning::paddleY);
    made.attach<Sprite>("games/BrickBreaker/paddle", paddleSize + Vec2{0.04f, 0.02f}, 5);
    const float w = paddleSize.x / 2, h = paddleSize.y / 2;
    bouncy(made.attach<Collider2D>(Collider2D::Polygon{
        {{-w, -h}, {w, -h}, {w, 0}, {w * 0.6f, h * 0.75f}, {0, h}, {-w * 0.6f, h * 0.75f}, {-w, 0}}}));
    made.attach<Body2D>(BodyKind::Kinematic).canSleep = false;
    return made;
}

}  // namespace

Object& makeBall(Scene& scene, Vec2 at) {
    Object& made = ballObject(scene, "ball", at);
    made.attach<BallLogic>();
    return made;
}

void buildScene(Scene& scene) {
    addField(scene);

    GameRewardFrame& frame =
        addFrame(scene, {.game = GameId::BrickBreaker, .variant = GameRewardFrame::Variant::Light});
    const ui::Widget canvas = gameCanvas(scene, Backdrop::Night);
    canvas.object().attach<DesignTexts>();

    // Below the paddle, the line that takes lost balls.
    Object& bottom = scene.add("GameOverLine").at(0, bottomTriggerY);
    bottom.attach<Collider2D>(Collider2D::Box{{8, 0.4f}}).trigger = true;
    bottom.attach<GameOver>();

    auto& menus = scene.add("GameManager").attach<Menus>();
    menus.frame = &frame;
    Menus::Widgets& ui = menus.widgets;
    menus.object().attach<WaveTimer>().setEnabled(false);
    menus.object().attach<ObjectPlacement>().setEnabled(false);

    // The run's paddle, with the first ball waiting on it; and the menu's pair, which plays by itself.
    Object& runPaddle = paddle(scene, "paddle");
    runPaddle.attach<PaddleMovement>().setEnabled(false);
    runPaddle.hide();
    Object& first = makeBall(scene, {0, Tuning::ballOnPaddleY});
    first.setParent(&runPaddle);
    first.get<Body2D>()->setEnabled(false);
    first.get<Collider2D>()->setEnabled(false);
    first.hide();
    Object& demoBall = ballObject(scene, "demoBall", {0, 1});
    auto& bouncing = demoBall.attach<StartMenuBall>();
    bouncing.speed = 0.75f * Tuning::ballSpeed();
    bouncing.floor = Tuning::paddleY - 0.6f;
    Object& demoPaddle = paddle(scene, "demoPaddle");
    demoPaddle.attach<PaddleAutomaticMovement>().ball = Ref<Object>(&demoBall);
    menus.paddle = Ref<Object>(&runPaddle);
    menus.mainBall = Ref<Object>(&first);
    menus.mainMenuBouncingBall = Ref<Object>(&demoBall);
    menus.demoPaddle = Ref<Object>(&demoPaddle);

    // The top bar of a run.
    ui.upperMenu = canvas.group("upperMenu").hide();
    homeButton(ui.upperMenu, frame);
    ui.scoreText =
        ui.upperMenu.label("scoreText", "Puan \n0", type::hud.sized(40).left()).left(180).top(22).size(260, 120);
    menus.object().get<WaveTimer>()->nextWave =
        ui.upperMenu.label("nextWave", "Yeni Blok \n11", type::hud.sized(40)).across(0.36f, 0.64f).top(22).height(120);
    ui.speedUpButton = iconButton(ui.upperMenu, "speedUpButton", "forward", palette::orange).right(180).top(36);
    ui.speedUpButton.onClick(menus, &Menus::SpeedUpGame);
    ui.pauseButton = answersBackKey(iconButton(ui.upperMenu, "pause", "pause")).right(margin).top(36);
    ui.pauseButton.onClick(menus, &Menus::ShowPauseMenu);

    // The start menu, over the demo.
    addStartMenu(canvas, menus,
                 {.picture = "games/BrickBreaker/logo",
                  .title = "Pinpon",
                  .hint = "Raketi parmağınla kaydır, topu fırlat ve numaralı blokları kır. "
                          "Bloklar alt çizgiye inmeden hepsini temizle!",
                  .shop = "Toplar",
                  .accent = palette::sky});
    button(ui.mainMenu.card, "exitButton", "Çıkış", "power", palette::red).onClick(menus, &Menus::ExitTheGame);
    addShop(canvas, menus);
    addRunPanels(canvas, menus, "Oyun Bitti", "games/BrickBreaker/logo", "Devam Et");
}

}  // namespace tembarol::brick_breaker
