/*
 * Runs a round of a paddle game: the paddle steers and launches balls, a clock brings down rows of
 * objects, and the menus start, continue and end the run. The state that these behaviours share is
 * the single Vars value, which each one reaches through vars(). A ball adds itself to the count
 * when it starts, the trigger under the paddle takes it off, and losing the last one opens the
 * game over dialog. Broken bricks and collected objects arrive at Menus, which keeps the score and
 * can cut the row clock short.
 */
#include "games/arcade2/BrickBreaker/brick_breaker.h"

#include "core/log.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/label.h"
#include "engine/scene/tween.h"
#include "games/arcade/keys.h"
#include "look/effects.h"
#include "shell/text/design_texts.h"

namespace tembarol::brick_breaker {
namespace {

using namespace look;
namespace key = arcade2::key;
using arcade2::play;

/// Puts a ball on the paddle or takes it off: while it rides, its body and collider are off.
void ride(Object& ball, bool riding) {
    if (auto* body = ball.get<Body2D>()) body->setEnabled(!riding);
    if (auto* collider = ball.get<Collider2D>()) collider->setEnabled(!riding);
}

Menus* menusOf(const Scene& scene) {
    return scene.find<Menus>();
}

}  // namespace

Vars& vars(const Behaviour& caller) {
    return caller.engine().service<Vars>();
}

// ---------------------------------------------------------------------------------------------------------------
// The row clock and the bottom line.

void WaveTimer::update() {
    // The label drops the fraction, so 10.9 s left reads 10. At zero the clock restarts from the
    // full 11 s, and whatever the last frame overshot is dropped.
    Vars& run = vars(*this);
    run.newWaveTimer -= time().delta;
    nextWave.setText(fmt::format("Yeni Blok \n{}", static_cast<int>(run.newWaveTimer)));
    if (run.newWaveTimer > 0) return;
    run.newWaveTimer = Tuning::rowSeconds;
    // The old rows must move before the new one is placed, or the new row would move down with
    // them. The level rises last, so the first row from the clock is still placed at level 1, like
    // the row that starts the run.
    arcade2::moveRowsDown(scene());
    if (auto* placement = object().get<ObjectPlacement>()) placement->PlaceNewObjectsOnTheScene();
    run.level += 1;
    play(*this, "row");
}

void GameOver::onTriggerEnter(const Contact& contact) {
    // BallLogic is what marks a ball of the run. The destroyed() test keeps one ball from being
    // counted off twice if it touches the trigger again before it is gone.
    if (!contact.other.get<BallLogic>() || contact.other.destroyed()) return;
    Vars& run = vars(*this);
    run.numberOfBalls -= 1;
    burst(scene(), contact.other.worldPosition(),
          {.colors = {palette::red, palette::orange}, .count = 14, .speed = {1, 3}, .size = {0.06f, 0.14f}});
    contact.other.destroy();
    if (run.numberOfBalls <= 0)
        if (Menus* menus = menusOf(scene())) menus->ShowGameoverMenu();
}

// ---------------------------------------------------------------------------------------------------------------
// The paddle and the balls.

void PaddleMovement::update() {
    Vars& run = vars(*this);
    const Camera* camera = activeCamera(scene());
    if (!camera) return;
    const Vec2 touch = camera->screenToWorld(input().position());
    // Touches on the top bar, and on any button, neither steer nor launch.
    if (touch.y > Field::touchCeiling || input().onControl) return;
    // The launch comes before the paddle moves, so the ball leaves from where the paddle stood in
    // the last frame. If the stored ball is gone, one is looked up by the name that makeBall
    // gives.
    if (input().pressed() && run.canShootTheBall) {
        if (!ball || ball->destroyed()) ball = Ref<Object>(scene().findNamed("ball"));
        if (ball) {
            const Vec3 up = object().worldRotation() * Vec3{0, 1, 0};
            ball->get<BallLogic>()->launch(Vec2(up));
        }
        run.canShootTheBall = false;
    }
    object().position.x = std::clamp(touch.x, -Tuning::paddleReach, Tuning::paddleReach);
    object().position.y = Tuning::paddleY;
}

void BallLogic::onStart() {
    BallColorAndSprite();
    // Balls are counted here and not where they are made, so bonus and continue balls need no
    // count of their own. Resetting Vars after this point would lose the ball from the count.
    vars(*this).numberOfBalls += 1;
}

void BallLogic::BallColorAndSprite() {
    if (auto* sprite = object().get<Sprite>()) arcade2::applyBallLook(*sprite, settings());
}

// The up vector must not be zero, since it is normalized. The ball has to be off the paddle with
// its body on before it flies, because keepSpeed skips a disabled body.
void BallLogic::launch(Vec2 up) {
    object().setParent(nullptr);
    ride(object(), false);
    // The force acts for one fixed step.
    object().get<Body2D>()->setVelocity(glm::normalize(up) * Tuning::ballSpeed());
    play(*this, "bounce", 1.3f);
}

void BallLogic::keepSpeed() {
    // Nothing slows a ball down: whatever a bounce or a push does to its speed is undone, and only its heading stays.
    auto* body = object().get<Body2D>();
    // A ball riding the paddle has its body off and is left alone. One that is almost at rest has
    // no heading to normalize, so it stays as it is.
    if (!body || !body->enabled()) return;
    const Vec2 velocity = body->velocity();
    if (glm::length(velocity) > 1e-3f) body->setVelocity(glm::normalize(velocity) * Tuning::ballSpeed());
}

void BallLogic::update() {
    keepSpeed();
    auto* body = object().get<Body2D>();
    if (!body || !body->enabled()) return;
    const Vec3 at = object().position;
    // Each axis has its own watch: when the coordinate gives the same tenths() for 5 s, the ball
    // is pushed along that axis. A ball running level between the walls gets an upward push, for
    // example. As keepSpeed restores the speed, the push only turns the ball, and the timer starts
    // again.
    if (arcade2::tenths(at.y) != arcade2::tenths(ballStuckYPos)) {
        ballStuckYPos = at.y;
        ballStuckYTimer = 0;
    } else if ((ballStuckYTimer += time().delta) >= 5) {
        body->addForce({0, 50});
        ballStuckYTimer = 0;
    }
    if (arcade2::tenths(at.x) != arcade2::tenths(ballStuckXPos)) {
        ballStuckXPos = at.x;
        ballStuckXTimer = 0;
    } else if ((ballStuckXTimer += time().delta) >= 5) {
        body->addForce({50, 0});
        ballStuckXTimer = 0;
    }
}

void BallLogic::onCollisionEnter(const Contact& contact) {
    const std::string& name = contact.other.name;
    if (name == "paddle") {
        play(*this, "bounce");
        tween::punch(contact.other, 0.08f);
        sparkle(scene(), arcade2::onScreen(scene(), contact.point), palette::sky, 0.4f);
    } else if (name.find("border") != std::string::npos) {
        play(*this, "wall");
    }
}

void PaddleAutomaticMovement::fixedUpdate() {
    if (!ball || !ball->get<Body2D>()) return;
    if (ball->get<Body2D>()->velocity().y >= 0) {
        speed = 0;
        return;
    }
    // The pull grows with each step of the fall and is eased by s * s * (3 - 2 * s). At speed 0.1
    // the paddle closes 2.8% of the gap per step, at 0.5 half of it, and from 1 on all of it. A
    // rising ball sets it back to 0.
    speed += 0.005f;
    const float s = std::clamp(speed, 0.f, 1.f), smooth = s * s * (3 - 2 * s);
    Vec3& at = object().position;
    at.x = std::clamp(at.x + (ball->position.x - at.x) * smooth, -2.3f, 2.3f);
    at.y = Tuning::paddleY;
}

// ---------------------------------------------------------------------------------------------------------------
// Menus and panels.

void Menus::resetRun() {
    vars(*this).RestartAllVariables();
}

void Menus::showBest() {
    widgets.mainMenu.best.setText(fmt::format("BEST\n{}", settings().get(arcade::key::bestScore)));
}

void Menus::steer(bool on) {
    // The clock must sit on the same object as Menus, and the paddle must be set, as neither is
    // checked.
    object().get<WaveTimer>()->setEnabled(on);
    paddle->get<PaddleMovement>()->setEnabled(on);
}

void Menus::StartTheGame() {
    frame->roundStart();
    click();
    widgets.upperMenu.show();
    widgets.mainMenu.root.hide();
    mainMenuBouncingBall->hide();
    demoPaddle->hide();
    paddle->show();
    mainBall->show();
    // Enabling the placement is what puts the first row on the field, through its onEnable, so the
    // level has to be right by now.
    object().get<ObjectPlacement>()->setEnabled(true);
    steer(true);
    paddle->get<PaddleMovement>()->ball = mainBall;
    vars(*this).canShootTheBall = true;
}

void Menus::ContinueGame() {
    log::info("brick breaker: a free continue");
    Vars& run = vars(*this);
    run.canShootTheBall = true;
    run.newWaveTimer = Tuning::rowSeconds;
    click();
    // Only objects below -0.5 go, which clears the space above the paddle; score, level and the
    // rest of the field carry on. The ball count is not touched here, because the new ball adds
    // itself.
    for (Object* low : scene().findTagged("object"))
        if (low->position.y < -0.5f) low->destroy();
    Object& ball = makeBall(scene(), {paddle->position.x, Tuning::ballOnPaddleY});
    ball.setParent(&*paddle);
    ride(ball, true);
    // The new ball is the one the next tap launches, even while others of the run still fly.
    paddle->get<PaddleMovement>()->ball = Ref<Object>(&ball);
    widgets.over.dialog.root.hide();
    steer(true);
}

void Menus::ExitTheGame() {
    click();
    after(0.2f, [this] { engine().quit(); });
}

void Menus::ShowGameoverMenu() {
    // Both a lost last ball and a brick that gets past end up here, so a second call while the
    // dialog is open does nothing.
    if (widgets.over.dialog.root.shown()) return;
    showGameOver(std::to_string(vars(*this).score),
                 designText(*this, "En iyi: {}", settings().get(arcade::key::bestScore)));
}

int Menus::level() const {
    return vars(*this).level;
}

namespace {

/// Taking the last object off the field brings the next row at once.
void lastObjectRule(Menus& menus) {
    // The object being taken must still be undestroyed here, so a count of 1 means that none will
    // remain. Zeroing the timer leaves the row itself to the next WaveTimer update.
    int left = 0;
    for (const Object* object : menus.scene().findTagged("object")) left += object->destroyed() ? 0 : 1;
    if (left == 1) vars(menus).newWaveTimer = 0;
}

}  // namespace

void Menus::bonusCollected(Object& bonus) {
    lastObjectRule(*this);
    Object& ball = makeBall(scene(), Vec2(bonus.worldPosition()));
    // Both parts are positive, so the ball heads up and to the right, between about 32 and 58
    // degrees. Its speed lasts only until keepSpeed replaces it with the common one.
    const Vec2 force{random().between(500, 799), random().between(500, 799)};
    ball.get<Body2D>()->setVelocity(force * Time::fixedDelta / Field::ballMass);
}

void Menus::starCollected(Object&) {
    lastObjectRule(*this);
    settings().add(key::numberOfStars);
}

void Menus::brickBroken(Object& brick) {
    lastObjectRule(*this);
    floatText(scene(), arcade2::onScreen(scene(), brick.worldPosition()), "+1", palette::gold);
    Vars& run = vars(*this);
    run.score += 1;
    widgets.scoreText.setText(fmt::format("Puan \n{}", run.score));
    tween::punch(widgets.scoreText.object(), 0.25f);
    // The best score is stored with the brick that beats it, and the frame gets the running score
    // each time, so neither depends on how the run ends.
    if (run.score > settings().get(arcade::key::bestScore)) settings().set(arcade::key::bestScore, run.score);
    frame->roundEnd(run.score);
    // Bricks can still break while the dialog is open, so its score is kept in step.
    if (widgets.over.dialog.root.shown()) widgets.over.score.setText(std::to_string(run.score));
}

}  // namespace tembarol::brick_breaker
