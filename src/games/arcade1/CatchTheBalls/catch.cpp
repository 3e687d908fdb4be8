#include "games/arcade1/CatchTheBalls/catch.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "look/effects.h"
#include "shell/text/design_texts.h"

namespace tembarol::catch_the_balls {
namespace {

using namespace look;

void play(const Behaviour& caller, std::string_view clip, SoundOptions options = {}) {
    playSound(caller, fmt::format("CatchTheBalls/{}", clip), options);
}

constexpr float catcherY = -3.35f, catcherReach = 1.9f;

}  // namespace

void LoadBalls::reset() {
    ballWaveTimer = 1.5f;
    waveCounter = 0;
    increaseBallSpeedEveryThisAmountOfWaves = 3;
    ballSpeed = 0.1f;
    timer = 0;
}

void LoadBalls::update() {
    timer += time().delta;
    if (timer < ballWaveTimer - random().range(0, 0.5f)) return;
    timer = 0;
    ++waveCounter;
    if (ballWaveTimer > 0.55f) ballWaveTimer -= 0.005f;
    if (waveCounter % increaseBallSpeedEveryThisAmountOfWaves == 0) ballSpeed += 0.01f;
    Object& made = ball(scene());
    made.at(random().range(-2, 2), 7);
    made.get<Body2D>()->gravityScale = ballSpeed;
}

void Player::update() {
    const Camera* camera = activeCamera(scene());
    if (!camera || input().onControl) return;
    const float x = camera->screenToWorld(input().position()).x;
    if (x > -catcherReach && x < catcherReach) object().position = {x, catcherY, 0};
}

void Player::onTriggerEnter(const Contact& contact) {
    if (contact.other.tag != "ball" || contact.other.destroyed()) return;
    play(*this, "catch", {.pitch = random().range(0.95f, 1.15f)});
    const Camera* camera = activeCamera(scene());
    if (camera) sparkle(scene(), camera->worldToScreen(contact.other.worldPosition()), palette::gold, 0.5f);
    contact.other.destroy();
    int& score = vars(*this).score;
    ++score;
    scoreText.setText(designText(*this, "Puan: {}", score));
    tween::punch(scoreText.object(), 0.2f);
    tween::punch(object(), 0.12f);
    frame->roundEnd(score);
}

void GameOver::onTriggerEnter(const Contact& contact) {
    if (contact.other.tag != "ball") return;
    if (auto* menus = scene().find<MenuSelect>()) menus->lost();
}

void BackgroundMovement::update() {
    for (const Ref<Object>& ground : backgrounds)
        ground->position = {0, ground->position.y + backgroundMovementSpeed, 0};
    if (backgrounds[0]->position.y > 12) backgrounds[0]->position = {0, backgrounds[1]->position.y - 12.8f, 0};
    if (backgrounds[1]->position.y > 12) backgrounds[1]->position = {0, backgrounds[0]->position.y - 12.8f, 0};
}

// ---------------------------------------------------------------------------------------------------------------
// Panels.

void MenuSelect::onStart() {
    arcade::keepMusic(scene(), "CatchTheBalls/music");
    widgets.mainMenu.root.show();
    for (const ui::Widget& panel : {widgets.gameplayGUI, widgets.gameoverMenu, widgets.pauseMenu}) panel.hide();
    player->hide();
    balls().setEnabled(false);
    showBest();
}

void MenuSelect::showBest() {
    widgets.mainMenu.best.setText(designText(*this, "En iyi: {}", frame->bestScore()));
}

void MenuSelect::click() {
    play(*this, "button");
}

void MenuSelect::startTheGame() {
    frame->roundStart();
    click();
    vars(*this).score = 0;
    balls().setEnabled(true);
    widgets.mainMenu.root.hide();
    widgets.gameplayGUI.show();
    player->show();
}

void MenuSelect::pauseGame() {
    click();
    time().scale = 0;
    widgets.pauseMenu.show();
    player->get<Player>()->setEnabled(false);
}

void MenuSelect::continueGame() {
    click();
    time().scale = 1;
    player->get<Player>()->setEnabled(true);
    widgets.pauseMenu.hide();
}

void MenuSelect::replay() {
    widgets.gameplayGUI.show();
    player->show();
    widgets.mainMenu.root.hide();
    widgets.gameoverMenu.hide();
    continueGame();
    balls().setEnabled(true);
    balls().reset();
    vars(*this).score = 0;
    widgets.scoreText.setText(designText(*this, "Puan: {}", 0));
    destroyBalls();
    frame->roundStart();
}

void MenuSelect::mainMenu() {
    widgets.mainMenu.root.show();
    widgets.gameplayGUI.hide();
    player->hide();
    widgets.gameoverMenu.hide();
    continueGame();
    balls().setEnabled(false);
    balls().reset();
    vars(*this).score = 0;
    widgets.scoreText.setText(designText(*this, "Puan: {}", 0));
    destroyBalls();
    showBest();
}

void MenuSelect::destroyBalls() {
    for (Object* ball : scene().findTagged("ball")) ball->destroy();
}

void MenuSelect::lost() {
    if (widgets.gameoverMenu.shown()) return;
    play(*this, "lose");
    destroyBalls();
    widgets.gameoverScore.setText(std::to_string(vars(*this).score));
    widgets.gameoverMenu.show();
    balls().setEnabled(false);
    player->hide();
    flash(scene());
}

}  // namespace tembarol::catch_the_balls
