/*
 * Plays an endless climb and the menus around it. Play and exit start a black fade, and at full
 * black the game is switched on or off unseen. The first tap turns the ball into a trigger; from
 * then on contacts while it falls make it jump, its height feeds the score, and spawner and camera
 * follow it upward. A trigger under the view ends the run or removes passed platforms. A restart
 * has to reset ball, spawner and camera together, as each remembers a height it has reached.
 */
#include "games/grid/Bounce/bounce.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "games/grid/common/start_card.h"
#include "look/effects.h"
#include "shell/text/design_texts.h"

namespace tembarol::bounce {
namespace {

std::string pointsText(const Behaviour& game, int points) {
    return designText(game, "Puan: {}", points);
}

// Serves both as the tag that `restart` collects and as the name fragment that the bottom trigger
// looks for, so a platform needs both.
constexpr std::string_view platformTag = "platform";
constexpr Vec3 ballStart{0, 0.65f, 0};
// At most one step is taken per frame, so at 60 frames a second each half of the fade lasts about
// twenty frames, a third of a second.
constexpr float fadeStepSeconds = 0.01f, fadeStep = 0.05f;

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// Panels and fades.

void MenuSelect3::onStart() {
    spawner_ = scene().find<ObstacleSpawn>();
    movement_ = scene().find<PlayerMovement>();
    camera_ = scene().find<CameraFollow>();
    parts.mainUI.show();
    for (const ui::Widget& panel : {parts.gameUI, parts.pauseMenuUI, parts.gameOverUI}) panel.hide();
    // Spawner and ball control stay off until `playSwitch`, so a tap on the menu launches nothing.
    spawner_->setEnabled(false);
    movement_->setEnabled(false);
    parts.ball->hide();
    parts.startPlatform->hide();
    parts.transition.opacity(0);
    time().scale = 1;
    showBest();
}

void MenuSelect3::showBest() {
    parts.bestText.setText(grid::bestScoreText(*this, frame->bestScore()));
}

// The opacity is not reset, so a fade started during another one goes on from the present
// darkness.
void MenuSelect3::startFade(int menu) {
    chooseMenu = menu;
    changeMenu = true;
    increaseTransparency = true;
    timer_ = 0;
}

void MenuSelect3::update() {
    if (!changeMenu) return;
    // Real time, so that a fade out of a paused game still runs.
    timer_ += time().realDelta;
    if (timer_ < fadeStepSeconds) return;
    timer_ = 0;
    if (increaseTransparency) {
        imageTransparency += fadeStep;
        if (imageTransparency >= 1) {
            increaseTransparency = false;
            // The screen is fully black here, which hides the switch; the following frames fade
            // back in.
            chooseMenu == 1 ? playSwitch() : exitSwitch();
        }
    } else {
        imageTransparency -= fadeStep;
        if (imageTransparency <= 0) {
            changeMenu = false;
            increaseTransparency = true;
        }
    }
    parts.transition.opacity(std::clamp(imageTransparency, 0.f, 1.f));
}

void MenuSelect3::play() {
    playSound();
    startFade(1);
}

void MenuSelect3::playSwitch() {
    frame->roundStart();
    parts.mainUI.hide();
    parts.gameUI.show();
    spawner_->setEnabled(true);
    movement_->setEnabled(true);
    parts.ball->show();
    parts.startPlatform->show();
    time().scale = 1;
}

void MenuSelect3::exit() {
    playSound();
    time().scale = 1;
    startFade(2);
}

void MenuSelect3::exitSwitch() {
    parts.mainUI.show();
    showBest();
    parts.gameUI.hide();
    spawner_->setEnabled(false);
    movement_->setEnabled(false);
    parts.ball->hide();
    parts.startPlatform->hide();
    time().scale = 1;
    restart();
}

void MenuSelect3::pause() {
    playSound();
    time().scale = 0;
    parts.pauseMenuUI.show();
    // Steering moves the ball per frame without regard to the time scale, so a scale of 0 alone
    // would not hold it still.
    movement_->setEnabled(false);
}

void MenuSelect3::resume() {
    playSound();
    // Brings back the speed the run had reached, not 1.
    time().scale = spawner_->time;
    parts.pauseMenuUI.hide();
    movement_->setEnabled(true);
}

void MenuSelect3::restart() {
    settings().add(gameInfo(GameId::Bounce).arcade.plays);
    spawner_->time = 1;
    movement_->restart();
    // The start platform is no "platform": it stays for the next run.
    for (Object* platform : scene().findTagged(platformTag)) platform->destroy();
    // From 0 the spawner places platforms again at its next update. Each spawn also writes the
    // time scale, which is what sets a game restarted from the pause panel moving again.
    spawner_->lastSpawnPlatformYPosition = 0;
    movement_->setEnabled(true);
    parts.pauseMenuUI.hide();
    parts.gameOverUI.hide();
    parts.heightText.setText(pointsText(*this, 0));
    camera_->restartPosition();
}

void MenuSelect3::playSound() {
    tembarol::playSound(*this, "click");
}

void MenuSelect3::anamenu() {
    frame->anamenuDon();
}

void MenuSelect3::skorGoster() {
    frame->skorGoster();
}

// ---------------------------------------------------------------------------------------------------------------
// The ball.

void PlayerMovement::update() {
    auto& body = (*object().get<Body2D>());
    if (!start && input().pressed() && !input().onControl) {
        start = true;
        (*object().get<Collider2D>()).trigger = true;
        // A trigger passes through things instead of resting on them, so from here the ball is
        // held up only by its jumps.
        body.freezeRotation = true;
        jump();
    }
    if (start) {
        const Camera* camera = activeCamera(scene());
        const float towards = camera ? camera->screenToWorld(input().position()).x : object().position.x;
        // Covers half the remaining distance each update: from 0 toward 2 it goes to 1, 1.5, 1.75.
        // Without a camera the ball keeps its x.
        object().position.x += (towards - object().position.x) / 2;
    }
    if (object().position.y > static_cast<float>(height)) {
        // The cast drops the fraction: at 7.9 the height is 7. As 7.9 is still above 7, the next
        // update passes the test again, so `roundEnd` can receive the same height repeatedly.
        height = static_cast<int>(object().position.y);
        scoreText.setText(pointsText(*this, height));
        frame->roundEnd(height);
    }
}

void PlayerMovement::jump() {
    auto& body = (*object().get<Body2D>());
    // Clearing the fall speed first makes each bounce equally strong, however far the ball fell.
    body.setVelocity(Vec2{0});
    body.addForce({0, launchForce});
    tembarol::playSound(*this, "Bounce/boing", {.pitch = random().range(0.95f, 1.1f)});
}

void PlayerMovement::onTriggerEnter(const Contact& contact) {
    // The trigger along the bottom must not bounce the ball; `CameraBottomCollider` handles that
    // contact.
    if (contact.other.name == "cameraCollider" || !start) return;
    // A rising ball passes through; a falling one bounces.
    if ((*object().get<Body2D>()).velocity().y >= 0) return;
    jump();
    const Camera* camera = activeCamera(scene());
    if (camera) look::sparkle(scene(), camera->worldToScreen(object().position), look::palette::sky, 0.35f);
}

void PlayerMovement::restart() {
    auto& body = (*object().get<Body2D>());
    body.setVelocity(Vec2{0});
    body.setAngularVelocity(0);
    // Undoes `fallOut`, which would otherwise ignore the end of the next run.
    body.freezeY = false;
    object().position = ballStart;
    object().rotation = Quat{1, 0, 0, 0};
    (*object().get<Collider2D>()).trigger = false;
    start = false;
    height = 0;
}

void PlayerMovement::fallOut() {
    auto& body = (*object().get<Body2D>());
    // The frozen axis doubles as the mark that the run is over, so another contact does not repeat
    // the sound and the panel.
    if (body.freezeY) return;
    body.setVelocity(Vec2{0});
    body.freezeY = true;
    tembarol::playSound(*this, "lose");
    look::flash(scene());
    if (auto* menus = scene().find<MenuSelect3>()) {
        menus->parts.finalText.setText(std::to_string(height));
        menus->parts.gameOverUI.show();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Platforms and the camera.

void ObstacleSpawn::update() {
    const Object* ball = scene().findNamed("ball");
    // Adds one platform per update while the last is less than 12 above the ball. With the ball at
    // 0.65 after a restart, five updates fill heights 3, 6, 9, 12 and 15, and the speed reaches
    // 1.05.
    if (!ball || ball->position.y <= lastSpawnPlatformYPosition - reach) return;
    const float x = random().range(-halfWidth, halfWidth);
    Object& platform = RandomElement(templates_, random())(scene());
    platform.at(x, lastSpawnPlatformYPosition + spacing);
    lastSpawnPlatformYPosition += spacing;
    time += speedUp;
    // Qualified because the member `time` hides the inherited function.
    tembarol::Behaviour::time().scale = time;
}

void PlatformMovement::fixedUpdate() {
    if (left) {
        posX -= speed;
        // The turn comes only after the limit is passed, so the platform overshoots by up to one
        // step.
        if (posX < -limit) left = false;
    } else {
        posX += speed;
        if (posX > limit) left = true;
    }
    object().position.x = posX;
}

void CameraFollow::lateUpdate() {
    if (!ball || ball->position.y <= posY) return;
    // Only a new highest point gets this far, so the camera stands still while the ball falls and
    // the ball can drop out of view.
    posY = ball->position.y;
    Vec3& at = object().position;
    at = {0, at.y + (posY - at.y) / 2, -10};
}

void CameraFollow::restartPosition() {
    object().position = {0, 0.65f, -10};
    // With the old height left in place, the camera would not move until the ball had beaten the
    // previous run.
    posY = 0.65f;
    object().position = {0, 0.75f, -10};
}

void CameraBottomCollider::onTriggerEnter(const Contact& contact) {
    if (contact.other.name == "ball") {
        if (auto* ball = contact.other.get<PlayerMovement>()) ball->fallOut();
    } else if (contact.other.name.find(platformTag) != std::string::npos) {
        contact.other.destroy();
    }
}

}  // namespace tembarol::bounce
