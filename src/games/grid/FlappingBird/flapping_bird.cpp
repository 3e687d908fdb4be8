/*
 * Plays rounds of a bird flying between moving pipes. The controller freezes the game by setting
 * the time scale to 0 and disabling the player, and Play undoes both. Each frame the player moves
 * itself, then looks for zones it has just entered and reports them as a hit or a point. The
 * spawner sends pipe pairs at shrinking intervals until a round's end resets its pace.
 */
#include "games/grid/FlappingBird/flapping_bird.h"

#include "core/log.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "games/grid/common/zone.h"
#include "look/effects.h"
#include "shell/keys.h"

namespace tembarol::flapping_bird {
namespace {

constexpr std::string_view obstacleTag = "Obstacle", scoringTag = "Scoring";
constexpr float flapSeconds = 0.15f;

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// The round.

void GameManager3::onStart() {
    time().targetFrameRate = Time::normalFrameRate;
    player_ = scene().find<Player>();
    spawner_ = scene().find<Spawner>();
    Pause();
    frame->screenStart();
}

// Scale 0 stops whatever moves by `time().delta`, but taps would still reach the player's update,
// so the player is disabled too.
void GameManager3::Pause() {
    time().scale = 0;
    player_->setEnabled(false);
}

void GameManager3::Play() {
    frame->roundStart();
    settings().set(key::bird, 1);
    kazanmadurum = 1;
    score = 0;
    scoreText.setText("0");
    playButton.hide();
    time().scale = 1;
    // Enabling runs the player's onEnable, which puts it back at height 0 with no speed and no
    // remembered zones.
    player_->setEnabled(true);
    for (Pipes* pipes : scene().findAll<Pipes>()) pipes->object().destroy();
    playing_ = true;
}

void GameManager3::IncreaseScore() {
    if (!playing_) return;
    ++score;
    scoreText.setText(std::to_string(score));
    tween::punch(scoreText.object(), 0.3f);
    playSound(*this, "FlappingBird/point");
    // The score rises by one, so it meets the winning score exactly once in a round. Play goes on
    // after that.
    if (score != tuning_.winScore || kazanmadurum != 1) return;
    kazanmadurum = 0;
    frame->showBadge();
    frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Kazandi);
    frame->countDailyWin();
    frame->soruartir();
    frame->puanekle();
}

void GameManager3::GameOver() {
    // Two obstacles touched in one frame end the round once.
    if (!std::exchange(playing_, false)) return;
    playSound(*this, "hit");
    look::flash(scene());
    tween::shake(player_->object(), 0.15f);

    frame->setPlaying(false);
    settings().set(key::bird, 0);
    spawner_->resetPace();
    frame->showResult(score);
    frame->skorkontrol(score);
    // A round that reached the winning score was already counted as won, so it is not counted as
    // lost here.
    if (score < tuning_.winScore) frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Kazanamadi);
    if (kazanmadurum == 0) frame->offerBonus();
    frame->pushInterstitial();
    Pause();
}

void GameManager3::anamenuDon() {
    settings().set(key::bird, 0);
    player_->setEnabled(true);
    frame->anamenuDon();
}

// ---------------------------------------------------------------------------------------------------------------
// The brain.

void Player::onStart() {
    every(flapSeconds, flapSeconds, [this] {
        if (sprites.empty()) return;
        spriteIndex = (spriteIndex + 1) % static_cast<int>(sprites.size());
        object().get<Sprite>()->picture = sprites[spriteIndex];
    });
}

void Player::onEnable() {
    object().position.y = 0;
    direction = Vec3{0};
    touching_.clear();
}

void Player::update() {
    if (input().pressed(KeyCode::Space) || (input().pressed() && !input().onControl)) {
        // Replaces the speed instead of adding to it, so a tap lifts the bird equally whether it
        // was falling or rising.
        direction = Vec3{0, strength, 0};
        playSound(*this, "FlappingBird/flap", {.pitch = random().range(0.95f, 1.1f)});
    }
    const float dt = time().delta;
    // Gravity is added, so a downward pull has to be negative.
    direction.y += gravity * dt;
    object().position += direction * dt;
    // At the ceiling, upward speed is dropped so the bird sinks at once; a downward speed is kept.
    if (object().position.y > ceiling) {
        object().position.y = ceiling;
        direction.y = std::min(direction.y, 0.f);
    }
    object().rotation = angleAxis(direction.y * tilt, {0, 0, 1});
    touch();
}

// Compares the zones touched now with those of the last frame and reports only new ones, so a
// scoring zone gives one point however many frames the bird spends in it. The memory is updated
// before the game is told. After a hit the loop stops, and zones later in the list give no point.
void Player::touch() {
    const Vec2 centre = object().worldPosition();
    std::set<const Behaviour*> now;
    std::vector<grid::Zone*> entered;
    for (grid::Zone* zone : scene().findAll<grid::Zone>()) {
        if (!grid::touches(zone->bounds(), centre, radius)) continue;
        now.insert(zone);
        if (!touching_.contains(zone)) entered.push_back(zone);
    }
    touching_ = std::move(now);
    auto& game = scene().require<GameManager3>();
    for (const grid::Zone* zone : entered) {
        if (zone->object().tag == obstacleTag) game.GameOver();
        if (zone->object().tag == scoringTag) game.IncreaseScore();
        if (!game.playing()) return;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The pencils.

void Spawner::onStart() {
    spawnRate = 2;
    repeat();
}

void Spawner::resetPace() {
    // The repetition under way keeps its interval; the next shortening starts again from the top.
    deger = 0;
    durdur = 0;
    spawnRate = 2;
}

void Spawner::repeat() {
    // Stops the old repetition first, so that two intervals never run side by side.
    repetition_.stop();
    repetition_ = every(spawnRate, spawnRate, [this] { spawn(); });
}

void Spawner::spawn() {
    // Counting from 0, every second spawn takes 0.05 off the interval, 25 times at most: from 2
    // seconds down to 0.75 at the fiftieth spawn. The pair is still made on the spawns that change
    // the pace.
    if (deger++ == 1 && durdur <= 24) {
        deger = 0;
        ++durdur;
        spawnRate -= 0.05f;
        repeat();
        log::debug("Spawn sayfası :{}", spawnRate);
    }
    log::debug("Burası :{}", spawnRate);
    Object& pair = makePipes_(scene());
    // The random height is added to the spawner's own, so moving the spawner shifts the whole
    // range.
    pair.position = object().position + Vec3{0, random().range(minHeight, maxHeight), 0};
}

void Pipes::onStart() {
    const Camera* camera = activeCamera(scene());
    // One unit past the view's left side, or -10 when no camera is active.
    leftEdge = camera ? camera->object().position.x - camera->halfExtent().x - 1 : -10;
}

void Pipes::update() {
    object().position.x -= speed * time().delta;
    if (object().position.x < leftEdge) object().destroy();
}

void Parallax::update() {
    // Follows scaled time, so the background stops with the pause.
    object().get<Sprite>()->scroll.x += animationSpeed * time().delta;
}

}  // namespace tembarol::flapping_bird
