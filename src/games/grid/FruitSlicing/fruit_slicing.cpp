/*
 * Throws fruit and bombs, cuts them along the pointer's path and keeps the round's score and
 * clock. While enabled, the spawner's sequence adds thrown objects, and the blade tests the
 * stretch it moved in this frame against them. A hit calls the object's slice, which reports back
 * to the controller: a fruit adds points, a bomb ends the round. The controller in turn switches
 * the blade and the spawner on and off, and its komut decides whether time and points count.
 * NewGame has to run before anything is thrown or cut.
 */
#include "games/grid/FruitSlicing/fruit_slicing.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "games/grid/common/flight.h"
#include "look/effects.h"

namespace tembarol::fruit_slicing {
namespace {

// Halves are not Sliceable, so ClearScene finds them by this tag.
constexpr std::string_view pieceTag = "piece";

GameManager8& controller(const Behaviour& of) {
    return of.scene().require<GameManager8>();
}

Vec2 onScreen(const Behaviour& of, Vec3 world) {
    const Camera* camera = activeCamera(of.scene());
    return camera ? camera->worldToScreen(world) : Vec2{0};
}

/// One half of a sliced fruit: the left or right half of its picture, thrown away from the cut.
void throwHalf(Scene& scene, const Fruit& fruit, float cutAngle, float side, Vec3 velocity) {
    const float r = fruit.radius;
    // The picture's upright middle line is turned to lie along the cut. A cut to the right, at
    // angle 0, turns it by -90 degrees, so the half with side 1 leaves downward and the one with
    // side -1 upward.
    const Quat turn = angleAxis(cutAngle - 90, {0, 0, 1});
    const Vec3 outward = turn * Vec3{side, 0, 0};
    Object& half = scene.add("half").tagged(std::string(pieceTag));
    // A half is r wide, so moving its centre out by r / 2 makes the two halves meet exactly at the
    // cut.
    half.position = fruit.object().position + outward * (r / 2);
    half.rotation = turn;
    auto& sprite = half.attach<Sprite>(fruit.kind.picture, Vec2{r, 2 * r}, 5);
    sprite.part = side < 0 ? Rect{0, 0, 0.5f, 1} : Rect{0.5f, 0, 0.5f, 1};
    half.attach<grid::Flight>(velocity + outward * 2.5f, side * 140);
    half.destroyAfter(3);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// The things that are thrown.

void Fruit::slice(Vec2 direction, Vec2 bladePoint) {
    // Blade::update skips whatever is marked, so one fruit cannot score twice.
    cut = true;
    // Needs the Flight that throwOne attaches; the halves carry on with the fruit's own motion.
    const Vec3 velocity = object().get<grid::Flight>()->velocity;
    const float cutAngle = angleOf(direction);
    // Grows with the stroke: a movement of 0.4 units in this frame adds 2 units per second along
    // the cut.
    const Vec3 push = Vec3{direction * sliceForce, 0};
    throwHalf(scene(), *this, cutAngle, -1, velocity + push);
    throwHalf(scene(), *this, cutAngle, 1, velocity + push);

    burst(scene(), object().position,
          {.colors = {kind.juice, kind.juice.lighter(0.3f)},
           .count = 26,
           .lifetime = {0.35f, 0.8f},
           .speed = {2, 8},
           .size = {0.18f, 0.45f},
           .gravity = {0, -12, 0},
           .drag = 2});
    look::floatText(scene(), onScreen(*this, Vec3{bladePoint, 0}), fmt::format("+{}", points));
    object().destroy();
    controller(*this).IncreaseScore(points);
}

void Bomb::slice(Vec2, Vec2) {
    cut = true;
    burst(scene(), object().position,
          {.picture = "fx/spark",
           .colors = {look::palette::orange, look::palette::gold, look::palette::red},
           .count = 40,
           .speed = {3, 11},
           .size = {0.3f, 0.8f},
           .additive = true});
    burst(scene(), object().position,
          {.picture = "fx/puff", .colors = {Color::hex(0x3A3340, 0.8f)}, .count = 12, .speed = {1, 3}, .size = {1, 2}});
    if (Camera* camera = activeCamera(scene())) camera->shake(0.5f, 0.5f);
    look::flash(scene(), look::palette::white);
    object().destroy();
    // The controller is still looked up through this bomb after destroy(), so the component has to
    // outlive that call. Explode disables the blade, which ends the blade's loop over the thrown
    // things.
    controller(*this).Explode(true);
}

// ---------------------------------------------------------------------------------------------------------------
// The round.

void GameManager8::onStart() {
    // Both are used without a check from here on, so the scene must hold a blade and a spawner.
    blade_ = scene().find<Blade>();
    spawner_ = scene().find<Spawner3>();
    frame->screenStart();
    blade_->setEnabled(false);
    spawner_->setEnabled(false);
    // Nothing moves and the clock stands until the first round starts.
    time().scale = 0;
    zaman = tuning_.roundSeconds;
    showClock();
}

void GameManager8::NewGame() {
    frame->roundStart();
    zaman = tuning_.roundSeconds;
    // Opens the round: update, IncreaseScore and Explode do nothing while this is 1.
    komut = 0;
    time().scale = 1;
    oyunubaslat.hide();
    ClearScene();
    blade_->setEnabled(true);
    // Off and on again, so that a sequence still running is stopped and a new one begins with its
    // two-second lead.
    spawner_->setEnabled(false);
    spawner_->setEnabled(true);
    score = 0;
    scoreText.setText("0");
    kazanmadurum = 1;
    bitis = 0;
    // Comes after zaman and komut are set, since both choose the clock's text and colour.
    showClock();
}

void GameManager8::ClearScene() {
    for (Sliceable* thrown : scene().findAll<Sliceable>()) thrown->object().destroy();
    for (Object* piece : scene().findTagged(pieceTag)) piece->destroy();
}

void GameManager8::update() {
    if (komut != 0) return;
    if (zaman > 0) zaman -= time().delta;
    showClock();
    // The last step may take zaman a little below zero; bitis keeps the clock from ending the same
    // round twice.
    if (zaman <= 0 && bitis == 0) {
        bitis = 1;
        Explode(false);
    }
}

void GameManager8::showClock() {
    // Fractions are cut off and negatives shown as 0: 59.9 reads 59, and 0.4 already reads 0 while
    // the round still runs.
    zaman_T.setText(std::to_string(std::max(0, static_cast<int>(zaman))));
    zaman_T.find("Text").setColor(komut == 0 && zaman < 10 ? look::palette::red : look::palette::white);
}

void GameManager8::IncreaseScore(int points) {
    if (!playing()) return;
    score += points;
    scoreText.setText(std::to_string(score));
    tween::punch(scoreText.object());
    playSound(*this, "slice", {.pitch = random().range(0.9f, 1.15f)});
    // Reaching the score does not end the round: points go on adding up until a bomb or the clock
    // does. The flag makes win() run once, and Explode reads it, so a bomb after the thirtieth
    // fruit still leaves a won round.
    if (score >= tuning_.winScore && kazanmadurum == 1) {
        kazanmadurum = 0;
        frame->win();
    }
}

void GameManager8::Explode(bool bomb) {
    // A bomb and the clock may both end a round in one frame; only the first counts.
    if (!playing()) return;
    // Set before the rest, so that a second call in the same frame returns at the check above.
    komut = 1;
    playSound(*this, bomb ? "explosion" : "FruitSlicing/gong");
    blade_->setEnabled(false);
    spawner_->setEnabled(false);

    const bool won = kazanmadurum == 0;
    frame->skorkontrol(score);
    frame->setPlaying(false);
    frame->showResult(score);
    if (won) {
        frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Kazandi);
        frame->countDailyWin();
        frame->offerBonus();
        frame->widgets.extra.show();
    } else {
        frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Kazanamadi);
        frame->widgets.extra.hide();
    }
    frame->pushInterstitial();
}

// ---------------------------------------------------------------------------------------------------------------
// Throwing.

void Spawner3::onEnable() {
    run(spawn());
}

Sequence Spawner3::spawn() {
    co_await seconds(2);
    while (enabled()) {
        throwOne();
        co_await seconds(random().range(tuning.minSpawnDelay, tuning.maxSpawnDelay));
    }
}

Object& Spawner3::throwOne() {
    const FruitKind& kind = RandomElement(fruits_, random());
    // At 0.05 about one throw in twenty is a bomb; the fruit drawn above then goes unused.
    const bool isBomb = random().value() < tuning.bombChance;
    const Rect& area = tuning.spawnArea;
    Object& thrown = scene().add(isBomb ? "Bomb" : "Fruit");
    thrown.at(random().range(area.x, area.x + area.w), random().range(area.y, area.y + area.h));
    const float angle = random().range(tuning.minAngle, tuning.maxAngle);
    const float force = random().range(tuning.minForce, tuning.maxForce);
    const float r = tuning.radius;
    thrown.attach<Sprite>(isBomb ? bomb_ : kind.picture, Vec2{2 * r}, 4);
    // A bomb's cutting radius is smaller than its picture, 0.765 against 0.9, so the blade may
    // brush its edge unharmed.
    if (isBomb)
        thrown.attach<Bomb>(r * 0.85f);
    else
        thrown.attach<Fruit>(kind, r);
    // 90 degrees is straight up, so angles of -15 to 15 throw between 75 and 105 degrees.
    thrown.attach<grid::Flight>(Vec3{direction(90 + angle) * force, 0}, random().range(-120.f, 120.f));
    // Removes what nobody slices.
    thrown.destroyAfter(tuning.maxLifetime);
    return thrown;
}

// ---------------------------------------------------------------------------------------------------------------
// The blade.

Vec2 Blade::pointer() const {
    const Camera* camera = activeCamera(scene());
    return camera ? camera->screenToWorld(input().position()) : Vec2{0};
}

void Blade::startSlicing() {
    // The blade jumps to the touch before the stroke begins; otherwise the first stretch would run
    // from the end of the last stroke and cut everything between.
    object().at(pointer());
    slicing = true;
    swished_ = false;
    if (auto* trail = object().get<Trail>()) {
        trail->clear();
        trail->emitting = true;
    }
}

void Blade::stopSlicing() {
    slicing = false;
    direction = Vec2{0};
    if (auto* trail = object().get<Trail>()) trail->emitting = false;
}

void Blade::update() {
    // A press on a control starts no stroke, and the frame of the press itself cuts nothing.
    if (input().pressed() && !input().onControl) return startSlicing();
    if (input().released()) return stopSlicing();
    if (!slicing) return;

    const Vec2 from = object().position;
    const Vec2 to = pointer();
    direction = to - from;
    // Moved before the speed check, so a slow frame still gives the next stretch its right start.
    object().at(to);
    const float dt = time().delta;
    // A standing clock gives dt = 0, which counts as speed 0 and cuts nothing.
    const float speed = dt > 0 ? glm::length(direction) / dt : 0;
    if (speed <= minSliceVelocity) return;
    // The exchange is reached only above swishVelocity, so the first fast frame uses up the
    // stroke's one sound and startSlicing allows it again.
    if (speed > swishVelocity && !std::exchange(swished_, true)) playSound(*this, "whoosh", {.volume = 0.6f});
    for (Sliceable* thrown : scene().findAll<Sliceable>()) {
        if (thrown->cut || thrown->object().destroyed()) continue;
        // Measured to the whole stretch, not to its end: a move from x = -3 to x = 3 in one frame
        // still cuts a fruit at x = 0.
        if (grid::distanceToSegment(Vec2(thrown->object().position), from, to) < thrown->radius)
            thrown->slice(direction, to);
        if (!enabled()) return;  // A bomb ended the round.
    }
}

}  // namespace tembarol::fruit_slicing
