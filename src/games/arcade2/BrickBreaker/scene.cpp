// The brick breaker's screen: the field, its walls, the paddles, the balls and row objects, and the panels.
#include "games/arcade2/BrickBreaker/scene.h"

#include "engine/render/camera.h"
#include "games/arcade2/BrickBreaker/brick_breaker.h"
#include "games/frame/frame_layout.h"

namespace tembarol::brick_breaker {
namespace {

using namespace look;

constexpr float viewMiddle = 0.6f;  // Lifts the field so that the top bar sits above its top wall.
constexpr float wallX = 3.03f, wallThickness = 0.1f, topWallY = 5.05f, bottomTriggerY = -4.3f;
constexpr Vec2 paddleSize{1.3f, 0.26f};

/// Narrow screens see more height, so that the field's width always fits.
float viewSize(float aspect) {
    return std::max(5.3f, 6 - 11.66f * (aspect - 0.5f));
}

void bouncy(Collider2D& collider) {
    collider.bounciness = 1;
    collider.friction = 0;
    collider.bounceThreshold = 0;
}

Object& wall(Scene& scene, std::string name, Vec2 at, Vec2 size) {
    Object& made = scene.add(std::move(name)).at(at.x, at.y);
    bouncy(made.attach<Collider2D>(Collider2D::Box{size}));
    // The glow sits just inside the field, where the ball meets the wall.
    if (size.y > size.x)
        made.add("Glow")
            .at(at.x < 0 ? 0.1f : -0.1f, 0)
            .attach<Sprite>("games/BrickBreaker/wall", Vec2{0.24f, size.y}, -5)
            .tint = palette::lilac;
    else
        made.attach<Shape>(BoxStyle{.color = palette::lilac, .radius = 0.03f}, Vec2{size.x, 0.05f}, -5);
    return made;
}

/// The paddle's top is a shallow arch, so that where the ball lands on it sets where it goes.
Object& paddle(Scene& scene, std::string name) {
    Object& made = scene.add(std::move(name)).at(0, Field::paddleY);
    made.attach<Sprite>("games/BrickBreaker/paddle", paddleSize + Vec2{0.04f, 0.02f}, 5);
    const float w = paddleSize.x / 2, h = paddleSize.y / 2;
    bouncy(made.attach<Collider2D>(Collider2D::Polygon{
        {{-w, -h}, {w, -h}, {w, 0}, {w * 0.6f, h * 0.75f}, {0, h}, {-w * 0.6f, h * 0.75f}, {-w, 0}}}));
    made.attach<Body2D>(BodyKind::Kinematic).canSleep = false;
    return made;
}

Object& ballObject(Scene& scene, std::string name, Vec2 at) {
    Object& made = scene.add(std::move(name)).at(at.x, at.y);
    made.attach<Sprite>("games/BrickBreaker/ball_plain", Vec2{2 * Field::ballRadius + 0.04f}, 8);
    bouncy(made.attach<Collider2D>(Collider2D::Circle{Field::ballRadius}));
    auto& body = made.attach<Body2D>();
    body.mass = Field::ballMass;
    body.gravityScale = 0;
    body.drag = 0;
    body.angularDrag = 0;
    body.freezeRotation = true;
    body.continuous = true;
    body.canSleep = false;
    made.attach<Trail>(palette::sky.withAlpha(0.45f), 2 * Field::ballRadius, 0.18f, 7);
    return made;
}

}  // namespace

Object& makeBall(Scene& scene, Vec2 at) {
    Object& made = ballObject(scene, "ball", at);
    made.attach<BallLogic>();
    return made;
}

Object& makeRowObject(Scene& scene, std::string_view kind, float x) {
    Object& made = scene.add(std::string(kind)).tagged("object").at(x, Field::entryY);
    made.attach<Body2D>(BodyKind::Kinematic);
    made.attach<MoveDownObjects>();
    if (kind == "brick") {
        made.attach<Sprite>("games/BrickBreaker/brick", Vec2{Field::brickSize}, 3);
        bouncy(made.attach<Collider2D>(Collider2D::Box{Vec2{Field::brickSize}}));
        auto& wave = made.attach<BricksWave>();
        Object& text = made.add("brickWaveText").at(0, 0.02f, -0.01f);
        wave.waveText = &text.attach<Label>(
            "1", TextStyle{.size = 0.38f, .color = palette::night, .bold = true, .wrap = false}, Vec2{0.7f, 0.5f}, 4);
    } else {
        const bool star = kind == "star";
        made.attach<Sprite>(star ? "games/BrickBreaker/star" : "games/BrickBreaker/bonus_ball", Vec2{0.62f}, 3);
        made.attach<Collider2D>(Collider2D::Circle{0.26f}).trigger = true;
        if (star)
            made.attach<CollectStar>();
        else
            made.attach<CollectBall>();
        made.attach<EveryFrame>([](Object& self, const Time& time) {
            self.scale = Vec3(1 + 0.07f * std::sin(static_cast<float>(time.elapsed) * 5));
        });
    }
    return made;
}

void buildScene(Scene& scene) {
    Camera& camera = addCamera(scene, viewSize(1080.f / 1920.f));
    camera.object().at(0, viewMiddle, -10);
    camera.background = palette::night;

    GameRewardFrame& frame =
        addFrame(scene, {.game = GameId::BrickBreaker, .variant = GameRewardFrame::Variant::Light});
    const ui::Widget canvas = gameCanvas(scene, Backdrop::Night);

    // The field: a glowing grid, three walls and, below the paddle, the line that takes lost balls.
    scene.add("Field").at(0, viewMiddle, 1).attach<Sprite>("games/BrickBreaker/field", Vec2{5.98f, 10.6f}, -20);
    wall(scene, "borderLeft", {-wallX, 0}, {wallThickness, 12});
    wall(scene, "borderRight", {wallX, 0}, {wallThickness, 12});
    wall(scene, "borderTop", {0, topWallY + wallThickness / 2}, {2 * wallX, wallThickness});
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
    Object& first = makeBall(scene, {0, Field::ballOnPaddleY});
    first.setParent(&runPaddle);
    first.get<Body2D>()->setEnabled(false);
    first.get<Collider2D>()->setEnabled(false);
    first.hide();
    Object& demoBall = ballObject(scene, "demoBall", {0, 1});
    demoBall.attach<StartMenuBall>();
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
    ui.mainMenu = arcade::menuPanel(canvas,
                                    {.picture = "games/BrickBreaker/logo",
                                     .title = "Pinpon",
                                     .hint = "Raketi parmağınla kaydır, topu fırlat ve numaralı blokları kır. "
                                             "Bloklar alt çizgiye inmeden hepsini temizle!",
                                     .shop = "Toplar",
                                     .accent = palette::sky},
                                    frame);
    ui.mainMenu.card.top(420);
    ui.mainMenu.best.height(110);
    ui.mainMenu.play.onClick(menus, &Menus::StartTheGame);
    ui.mainMenu.shop.onClick(menus, &Menus::BallsShop);
    button(ui.mainMenu.card, "exitButton", "Çıkış", "power", palette::red).onClick(menus, &Menus::ExitTheGame);
    ui.numberOfStarsMainMenu =
        pill(ui.mainMenu.root, "numberOfStarsMainMenu", "games/BrickBreaker/star", "0").right(margin).top(260);

    auto& shop = arcade2::ballShopPanel(canvas, "BrickBreaker");
    shop.widgets.close.onClick(menus, &Menus::ExitBallsShop);
    menus.shop = &shop;

    ui.pause = arcade::pausePanel(canvas, frame);
    ui.pause.resume.onClick(menus, &Menus::HidePauseMenu);
    ui.pause.restart.onClick(menus, &Menus::RestartGame);

    ui.over = arcade::gameOverPanel(canvas, frame, "Oyun Bitti", "games/BrickBreaker/logo");
    ui.continueButton = button(ui.over.dialog.card, "continue", "Devam Et", "play", palette::green);
    ui.continueButton.onClick(menus, &Menus::ContinueGame);
    ui.over.replay.onClick(menus, &Menus::RestartGame);
    ui.over.menu.onClick(menus, &Menus::ExitToMainMenu);
}

}  // namespace tembarol::brick_breaker
