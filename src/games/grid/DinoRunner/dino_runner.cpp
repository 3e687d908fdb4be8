/*
 * Runs an endless runner in which the dinosaur keeps its place and the world slides past it. The
 * round's controller owns speed and distance; obstacles, ground strips and animations ask for that
 * speed through gameSpeed, so setting it to 0 halts them together. A round begins in NewGame,
 * advances in update and ends in GameOver, which either side of a collision may call. Hiding the
 * spawner cancels its pending call, and showing it schedules a new one.
 */
#include "games/grid/DinoRunner/dino_runner.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "look/effects.h"

namespace tembarol::dino_runner {
namespace {

constexpr std::string_view obstacleTag = "Obstacle";

}  // namespace

float gameSpeed(const Behaviour& reader) {
    const GameManager6* game = reader.scene().find<GameManager6>();
    return game ? game->gameSpeed : 0;
}

// ---------------------------------------------------------------------------------------------------------------
// The round.

void GameManager6::onStart() {
    // Both must be found before NewGame, which shows them.
    player_ = scene().find<Player2>();
    spawner_ = scene().find<Spawner2>();
    frame->screenStart();
    // Entering counts a play, and so does the round it starts: the first round of a visit counts twice.
    frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Istatistik);
    NewGame();
}

void GameManager6::NewGame() {
    frame->roundStart();
    kazanmadurum = 1;
    // Obstacles of the last round stay where they stopped, so they are cleared before the dinosaur
    // returns.
    for (Object* obstacle : scene().findTagged(obstacleTag)) obstacle->destroy();
    score = 0;
    gameSpeed = tuning_.initialGameSpeed;
    setEnabled(true);
    player_->object().show();
    spawner_->object().show();
    UpdateHiscore();
}

void GameManager6::update() {
    // With the default tuning, distance is 5t + 0.05t², so 50 is passed after about 9.2 seconds,
    // at a speed near 5.9.
    gameSpeed += tuning_.gameSpeedIncrease * time().delta;
    score += gameSpeed * time().delta;
    scoreText.setText(std::to_string(static_cast<int>(score)));
    if (score > tuning_.winDistance && kazanmadurum == 1) {
        kazanmadurum = 0;
        frame->win();
    }
}

void GameManager6::GameOver() {
    // Two obstacles met in one step end the round once.
    if (!enabled()) return;
    playSound(*this, "DinoRunner/crash");
    look::flash(scene());
    if (Camera* camera = activeCamera(scene())) camera->shake(0.15f);
    burst(scene(), player_->object().position + Vec3{0, 0.5f, 0},
          {.picture = "fx/puff", .colors = {Color::hex(0xE8D2A6)}, .count = 14, .speed = {1, 3}, .size = {0.3f, 0.7f}});

    // Disabling the controller as well keeps update from raising the speed again, and marks the
    // round as over for the check at the top.
    gameSpeed = 0;
    setEnabled(false);
    player_->object().hide();
    spawner_->object().hide();
    // The frame gets whole metres, 50.9 as 50, while the stored best keeps the fraction.
    frame->roundEnd(static_cast<int>(score));
    UpdateHiscore();
}

void GameManager6::UpdateHiscore() {
    if (settings().get(hiscore_dinozor) < score) settings().set(hiscore_dinozor, score);
}

// ---------------------------------------------------------------------------------------------------------------
// The dinosaur.

void Player2::update() {
    auto& character = *object().get<CharacterController>();
    direction += Vec3{0, -gravity, 0} * time().delta;
    if (character.grounded()) {
        // A small downward speed keeps the character pressed to the floor and stops gravity from
        // piling up while it runs. A held key jumps again on each landing; a touch needs a new
        // press.
        direction = Vec3{0, -1, 0};
        if (input().held(KeyCode::Space) || input().held(KeyCode::Up)) jump();
        if (input().pressed() && !input().onControl) jump();
    }
    character.move(direction * time().delta);
}

void Player2::jump() {
    if (direction.y == jumpForce) return;  // Key and touch in one frame jump once.
    playSound(*this, "DinoRunner/jump");
    direction = Vec3{0, jumpForce, 0};
}

void Player2::onTriggerEnter(const Contact& contact) {
    if (contact.other.tag != obstacleTag) return;
    if (auto* game = scene().find<GameManager6>()) game->GameOver();
}

// ---------------------------------------------------------------------------------------------------------------
// Obstacles, strips and frames.

void Spawner2::schedule() {
    after(random().range(minSpawnRate, maxSpawnRate), [this] { spawn(); });
}

void Spawner2::spawn() {
    // Walks the list, taking each chance off v until v falls inside one. With chances 0.35 and
    // 0.25 first, v = 0.5 leaves 0.15 after the first entry and picks the second. If the chances
    // add up to less than 1, a high v makes nothing, and the next spawn is still scheduled.
    float v = random().value();
    for (const SpawnableObject& entry : objects) {
        if (v < entry.spawnChance) {
            Object& made = entry.make(scene());
            made.position = entry.position + object().position;
            break;
        }
        v -= entry.spawnChance;
    }
    schedule();
}

void Obstacle9::onStart() {
    const Camera* camera = activeCamera(scene());
    // Two units beyond the view's left side, so an obstacle is out of sight before it is
    // destroyed.
    leftEdge = camera ? camera->object().position.x - camera->halfExtent().x - 2 : -10;
}

void Obstacle9::update() {
    object().position.x -= gameSpeed(*this) * time().delta;
    if (object().position.x < leftEdge) object().destroy();
}

void Obstacle9::onTriggerEnter(const Contact& contact) {
    // Whichever side hears the touch first ends the round; the second is too late.
    if (!contact.other.get<Player2>()) return;
    if (auto* game = scene().find<GameManager6>()) game->GameOver();
}

void Ground::update() {
    auto& sprite = *object().get<Sprite>();
    // The world width of one repeat, which turns units per second into repeats per second: a strip
    // 4.6 wide with 2.5 tiles has repeats of 1.84, so speed 5 scrolls about 2.7 a second.
    const float pictureWidth = sprite.size.x * object().scale.x / sprite.tiles.x;
    sprite.scroll.x += share * gameSpeed(*this) / pictureWidth * time().delta;
}

void AnimatedSprite::animate() {
    if (sprites.empty()) return;
    frame = (frame + 1) % static_cast<int>(sprites.size());
    object().get<Sprite>()->picture = sprites[frame];
    // One step per unit run: every 0.2 seconds at speed 5. At speed 0 nothing is scheduled, which
    // also avoids dividing by zero.
    if (const float speed = gameSpeed(*this); speed > 0) after(1 / speed, [this] { animate(); });
}

}  // namespace tembarol::dino_runner
