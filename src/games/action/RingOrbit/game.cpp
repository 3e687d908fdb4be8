/*
 * Moves a spark round a set of rings and settles what it runs into. Taps are read per frame and
 * start a glide, while turning, gliding and touch tests go by the fixed step. Player3 does the
 * testing and reports to GameplayManager, which counts the score, keeps one current pickup and
 * closes the game once. The bars only turn and answer whether a circle touches them.
 */
#include "games/action/RingOrbit/game.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"

namespace tembarol::ring_orbit {

using namespace look;
using namespace action;

namespace {

constexpr std::string_view obstacleTag = "Obstacle", scoreTag = "Score";

void play(const Scene& scene, std::string_view clip) {
    EffectSounds::Play(scene, soundsName, clip);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// The controller.

void GameplayManager::onCreate() {
    if (ScoreHolder* holder = ScoreHolder::Instance(scene(), holderName)) holder->IsInitialized = true;
    score = 0;
    widgets._scoreText.setText("0");
    SpawnScore();
}

void GameplayManager::onStart() {
    frame->setPlaying(true);
    frame->diller();
    frame->hideResult();
    frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Istatistik);
}

// The gem sits at (radius, 0) of a pivot turned by a multiple of ten degrees: radius 2.8 and a
// turn of 90 put it at (0, 2.8). The new gem replaces the old one in `pickup_` but does not
// destroy it; touch() does that.
void GameplayManager::SpawnScore() {
    Object& pivot = scene().add("ScorePivot").tagged(std::string(scoreTag));
    pivot.turned(10.f * static_cast<float>(random().between(0, 36)));
    const float radius = RandomElement(tuning_._spawnPosX, random());
    Object& gem = pivot.add("Score").at(radius, 0, 0);
    gem.attach<Sprite>("games/RingOrbit/gem", Vec2{0.62f}, 4);
    gem.attach<Particles>(ParticleStyle{.colors = {palette::gold, palette::white},
                                        .count = 0,
                                        .rate = 10,
                                        .lifetime = {0.3f, 0.6f},
                                        .speed = {0.2f, 0.6f},
                                        .size = {0.05f, 0.12f},
                                        .additive = true});
    tween::popIn(gem);
    pickup_ = gem;
}

void GameplayManager::UpdateScore() {
    ++score;
    widgets._scoreText.setText(std::to_string(score));
    tween::punch(widgets._scoreText.object());
    SpawnScore();
    // Equality shows the badge once, as the score climbs by single points. With winAbove at 6 it
    // comes at 7, the first score that GameEnded() counts as won.
    if (score == tuning_.winAbove + 1) frame->showBadge();
}

void GameplayManager::GameEnded() {
    // The flag is set before anything else, so a second call does nothing and touch() stops
    // testing.
    if (std::exchange(ended_, true)) return;
    if (Object* piece = scene().findNamed("Player")) piece->destroy();
    crashed(scene(), holderName, score);
    // The closing steps run on this controller, not on the spark, which has just been told to go.
    run(endSteps(*frame, score, score > tuning_.winAbove, tuning_.buttonsAfter));
}

// ---------------------------------------------------------------------------------------------------------------
// The bars.

bool Obstacle2::touches(Vec2 point, float radius) const {
    const float angle = object().angle();
    const Quat turn = angleAxis(angle, {0, 0, 1});
    const Vec2 pivot{object().position};
    return std::ranges::any_of(bars, [&](const Bar& bar) {
        const Vec2 centre = pivot + Vec2(turn * Vec3{bar.centre, 0});
        return circleTouchesBox(point, radius, centre, bar.half, angle + angleOf(bar.centre));
    });
}

void Obstacle2::fixedUpdate() {
    object().rotate(_rotateSpeed * Time::fixedDelta);
}

// ---------------------------------------------------------------------------------------------------------------
// The spark.

void Player3::onCreate() {
    arm_ = object().parent();
    canClick = true;
    level = 0;
    currentRadius = tuning._startRadius;
}

Vec2 Player3::position() const {
    return Vec2(object().worldPosition());
}

void Player3::update() {
    if (!canClick || !input().pressed() || input().onControl) return;
    run(ChangeRadius());
    play(scene(), tuning._moveClip);
}

// Needs at least one radius and a `_moveTime` above zero. `canClick` stays false for the whole
// glide, so two glides never fight over `currentRadius`. The modulo closes the circle: with three
// rings, level 2 glides from 3.9 back to 1.7.
Sequence Player3::ChangeRadius() {
    canClick = false;
    const auto n = static_cast<int>(tuning._rotateRadius.size());
    const float from = tuning._rotateRadius[static_cast<std::size_t>(level)];
    const float to = tuning._rotateRadius[static_cast<std::size_t>((level + 1) % n)];
    float t = 0;
    const float speed = 1 / tuning._moveTime;
    do {
        t += speed * Time::fixedDelta;
        currentRadius = from + t * (to - from);
        co_await fixedStep();
    } while (t < 1);
    canClick = true;
    level = (level + 1) % n;
    // The last step can carry t past 1: at 1.05, a glide from 1.7 to 2.8 reaches 2.855. Taking the
    // radius from the list again removes that excess.
    currentRadius = tuning._rotateRadius[static_cast<std::size_t>(level)];
}

void Player3::fixedUpdate() {
    object().position = {0, currentRadius, 0};
    // The arm turns more slowly further out, which keeps the spark's speed along the ring the
    // same: 95 degrees per second at 1.7 becomes about 41 at 3.9. The touch test comes last so
    // that it sees this step's position.
    arm_->rotate(angularSpeed(currentRadius) * Time::fixedDelta);
    touch();
}

// Bars are tested before the pickup, so a step that touches both ends the game without a point.
void Player3::touch() {
    if (!_gm || _gm->ended()) return;
    const Vec2 at = position();
    for (Object* obstacle : scene().findTagged(obstacleTag)) {
        const auto* bars = obstacle->get<Obstacle2>();
        if (!bars || !bars->touches(at, tuning.radius)) continue;
        burst(scene(), Vec3{at, 0}, {palette::red, palette::orange, palette::gold}, 40, 6, 0.3f);
        play(scene(), tuning._loseClip);
        _gm->GameEnded();
        // GameEnded() has told this very object to be destroyed, so nothing more may be done with
        // it here.
        return;
    }
    Object* gem = _gm->pickup();
    // Two circles touch when their centres are no further apart than the sum of the radii, here
    // 0.24 + 0.3 = 0.54 by default.
    if (!gem || glm::length(Vec2(gem->worldPosition()) - at) > tuning.radius + _gm->pickupRadius()) return;
    burst(scene(), gem->worldPosition(), {palette::gold, palette::white, palette::sky});
    if (const Camera* camera = activeCamera(scene()))
        floatText(scene(), camera->worldToScreen(gem->worldPosition()), "+1");
    play(scene(), tuning._pointClip);
    _gm->UpdateScore();
    // UpdateScore() has already put a new gem in `pickup_`, so the local pointer is the one to
    // use; asking the controller again would remove the new gem. The parent is destroyed because
    // the pivot would otherwise stay behind, empty.
    gem->parent()->destroy();
}

}  // namespace tembarol::ring_orbit
