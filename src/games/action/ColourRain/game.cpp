/*
 * Runs a sorting game: coloured drops fall one after another, and each tap must hit the pot that
 * has the colour of the foremost drop. SpawnScore creates the drops and chains them through
 * `NextScore`, while `CurrentScore` holds the head of that chain, which update marks and tapped
 * judges. A right tap moves the head on, removes the drop and scores. A wrong tap, or a drop that
 * reaches the floor, leads to GameEnded, whose flag ends spawning and tapping before GameOver
 * shows the result.
 */
#include "games/action/ColourRain/game.h"

#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "shell/net/request.h"

namespace tembarol::colour_rain {

using namespace look;
using namespace action;

namespace {

void play(const Scene& scene, std::string_view clip) {
    EffectSounds::Play(scene, soundsName, clip);
}

/// Whether the interval has reached the shortest, within a float's rounding.
bool approximately(float a, float b) {
    // The tolerance grows with the values: around 0.5 they may differ by less than 0.0000005. The
    // tiny fixed minimum keeps the test usable when both are zero or nearly so.
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min() * 8);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// The controller.

void GameplayManager3::onCreate() {
    hasGameFinished = false;
    if (ScoreHolder* holder = ScoreHolder::Instance(scene(), holderName)) holder->IsInitialized = true;
    score = 0;
    widgets._scoreText.setText("0");
    Object& marker = scene().add("Target");
    marker.attach<Sprite>("games/ColourRain/splash", Vec2{1.5f}, 3).tint = palette::white.withAlpha(0.7f);
    spins(marker, 90);
    marker.hide();
    // The marker is stored before the spawning starts and before the first update, which uses it
    // without a check. It stays hidden until there is a drop to mark.
    marker_ = marker;
    run(SpawnScore());
}

void GameplayManager3::onStart() {
    frame->diller();
    frame->hideResult();
    frame->setPlaying(true);
    frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Istatistik);
    frame->pushInterstitial();
}

Sequence GameplayManager3::SpawnScore() {
    // Speed and interval are copied out of the constant tuning because the loop below changes them
    // as play goes on.
    fallSpeed = tuning.fallSpeed;
    interval = tuning.interval;
    tail_ = nullptr;
    while (!hasGameFinished) {
        const Vec3 at = RandomElement(tuning._spawnPos, random());
        const int colorId = random().below(static_cast<int>(tuning.Colors.size()));
        Object& drop = scene().add("Drop").at(at);
        auto& sprite =
            drop.attach<Sprite>("games/ColourRain/drop", Vec2{2 * tuning.dropRadius, 2.5f * tuning.dropRadius}, 4);
        sprite.tint = tuning.Colors[static_cast<std::size_t>(colorId)];
        drop.add("Shine").attach<Sprite>("games/ColourRain/shine",
                                         Vec2{2 * tuning.dropRadius, 2.5f * tuning.dropRadius}, 5);
        auto& item = drop.attach<Score2>(colorId, Vec2{0, -fallSpeed}, tuning._moveSpeed, *this);
        tween::popIn(drop);
        // If the newest drop is already gone, the chain is empty and this one becomes the head.
        // Otherwise it is hooked on behind the newest. This also replaces a `CurrentScore` that
        // tapped left on a destroyed drop.
        if (!tail_ || tail_->object().destroyed()) {
            CurrentScore = item;
        } else {
            tail_->NextScore = item;
        }
        tail_ = item;

        co_await seconds(interval);
        // The pace is looked at once per drop and rises if the whole seconds elapsed divide evenly
        // by the period. With a period of 5, a check at 10.7 seconds speeds things up and one at
        // 11.2 does not. Once the interval is at its shortest, the fall speed stops rising too.
        // Drops already falling keep the speed they were made with.
        if (!approximately(tuning.shortestInterval, interval) &&
            static_cast<long long>(time().elapsed) % tuning.clockPeriod == 0) {
            interval = std::max(interval - tuning.intervalStep, tuning.shortestInterval);
            fallSpeed += tuning.speedStep;
        }
    }
    // The loop notices the end after its current wait, so the drops lose this part of their speed
    // up to one interval later.
    for (Score2* item : scene().findAll<Score2>()) item->velocity = Vec2{0};
    co_await nextFrame();
}

void GameplayManager3::update() {
    Score2* head = CurrentScore.get();
    // The head can be destroyed while `CurrentScore` still refers to it, so both are tested before
    // its position is read.
    const bool marked = head && !head->object().destroyed() && !hasGameFinished;
    marker_->show(marked);
    if (marked) marker_->position = head->object().position;
    if (!input().pressed() || input().onControl || hasGameFinished) return;
    tapped(input().position());
}

void GameplayManager3::tapped(Vec2 point) {
    Score2* head = CurrentScore.get();
    // A tap while no drop is in play counts as a mistake and ends the game.
    if (!head || head->object().destroyed()) return GameEnded();
    const Camera* camera = activeCamera(scene());
    const Vec2 world = camera ? camera->screenToWorld(point) : point;
    Player6* pot = nullptr;
    // The search does not stop at the first hit, so where pots overlap the last one found counts.
    for (Player6* candidate : scene().findAll<Player6>())
        if (candidate->contains(world)) pot = candidate;
    if (!pot || pot->ColorId != head->ColorId) {
        if (pot) tween::shake(pot->object(), 0.15f);
        return GameEnded();
    }
    const Color colour = tuning.Colors[static_cast<std::size_t>(head->ColorId)];
    Object& splash = scene().add("ScoreEffect").at(head->object().position);
    splash.attach<Sprite>("games/ColourRain/splash", Vec2{2.2f}, 6);
    splash.attach<ScoreEffect>(0.45f).Init(colour);
    burst(scene(), head->object().position, {colour, palette::white}, 18, 4, 0.2f);
    tween::punch(pot->object(), 0.15f);
    // With no drop behind it the head stays on the one about to be destroyed. Update then hides
    // the marker, and SpawnScore makes its next drop the head. The link must be read before the
    // destruction below.
    if (head->NextScore) CurrentScore = head->NextScore;
    head->object().destroy();
    UpdateScore();
}

void GameplayManager3::UpdateScore() {
    score += 1;
    play(scene(), tuning._pointClip);
    const int shown = static_cast<int>(score);
    widgets._scoreText.setText(std::to_string(shown));
    tween::punch(widgets._scoreText.object(), 0.12f);
    // The limit itself does not win: with a limit of 10 the badge comes at 11. GameOver uses the
    // same strict test.
    if (shown > tuning.winAbove) frame->showBadge();
}

void GameplayManager3::GameEnded() {
    // Several drops may pass the floor and a tap may fail close together; the first report wins,
    // so the sound and the result sequence start once.
    if (hasGameFinished) return;
    oyunbitti = hasGameFinished = true;
    // Each drop carries its own copy of the flag. It stops the `_moveSpeed` part of the fall and
    // the floor test at once, while `velocity` acts until SpawnScore clears it.
    for (Score2* item : scene().findAll<Score2>()) item->hasGameFinished = true;
    play(scene(), tuning._loseClip);
    crashed(scene(), holderName, static_cast<int>(score));
    run(GameOver());
}

Sequence GameplayManager3::GameOver() {
    co_await seconds(1);
    // The score no longer changes here, because update ignores taps after the end. The second
    // showing, two seconds after the first block is done, therefore uses the same number.
    const int final = static_cast<int>(score);
    frame->showResult(final);
    if (online(*this)) frame->skorkontrol(final);
    if (final > tuning.winAbove) {
        frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Kazandi);
        frame->countDailyWin();
        frame->puanekle();
        frame->soruartir();
        frame->offerBonus();
    } else {
        frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Kazanamadi);
    }
    frame->setPlaying(false);
    co_await seconds(2);
    frame->showResult(final);
}

// ---------------------------------------------------------------------------------------------------------------
// Drops, pots and splashes.

void Score2::fixedUpdate() {
    object().position += Vec3{velocity * Time::fixedDelta, 0};
    if (hasGameFinished) return;
    // The two speeds add up: a velocity of 2 downward and a `_moveSpeed` of 3 make 5 units a
    // second. The floor test below looks at the drop's centre.
    object().position.y -= _moveSpeed * Time::fixedDelta;
    if (gm_ && object().position.y < gm_->tuning.floorY) gm_->GameEnded();
}

bool Player6::contains(Vec2 point) const {
    // The pot is an upright box around its world position, edges included. A size of 2 by 1
    // accepts points up to 1 to the side and 0.5 up or down; any rotation is ignored.
    return glm::all(glm::lessThanEqual(glm::abs(point - Vec2(object().worldPosition())), size / 2.f));
}

// This must be called once after attaching, because the splash is animated and removed by the
// sequence started here.
void ScoreEffect::Init(Color colour) {
    run(Effect(colour));
}

Sequence ScoreEffect::Effect(Color colour) {
    float t = 0;
    const float speed = 1 / _destroyTime;
    auto& sprite = *object().get<Sprite>();
    const Color start = colour.withAlpha(0.8f);
    sprite.tint = start;
    object().scale = Vec3{0.64f};
    while (t < 1) {
        // Progress runs from 0 to 1 over `_destroyTime`, whatever the frame rate. Scale grows from
        // 0.64 to 1.32 while alpha falls from 0.8 to 0.2. The last step may pass 1 slightly, just
        // before the splash is destroyed.
        t += speed * time().delta;
        object().scale = Vec3{0.64f + 0.68f * t};
        sprite.tint = start.withAlpha(0.8f - 0.6f * t);
        co_await nextFrame();
    }
    object().destroy();
}

}  // namespace tembarol::colour_rain
