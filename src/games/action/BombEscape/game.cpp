/*
 * Runs a survival round: a steered rocket dodges drifting bombs and the edges while the score
 * climbs with time. The controller measures the camera view into `field`, which the search for
 * free places, the bounces and the crash test all read, so that comes before the first bomb. Bombs
 * are placed at the start, on a timer and at the end of a level, all through SpawnObstacle.
 * Steering is read each frame, while movement and contact run in the fixed step. The rocket
 * reports a crash to GameEnded, whose flag stops the scoring and makes a second report do nothing.
 */
#include "games/action/BombEscape/game.h"

#include "engine/engine.h"

namespace tembarol::bomb_escape {

using namespace look;
using namespace action;

namespace {

void play(const Scene& scene, std::string_view clip) {
    EffectSounds::Play(scene, soundsName, clip);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// The controller.

void GameplayManager4::onCreate() {
    // This has to come before the first SpawnObstacle calls: `field` starts at zero, and with that
    // isFree rejects each point, so neither opening bomb would be placed.
    SetBorders();
    hasGameFinished = false;
    if (ScoreHolder* holder = ScoreHolder::Instance(scene(), holderName)) holder->IsInitialized = true;
    restart(tuning._levelSpeed);
    widgets._scoreText.setText("0");
    SpawnObstacle();
    SpawnObstacle();
    run(SpawnObstaclePeriodically(tuning.interval));
}

void GameplayManager4::onStart() {
    // These calls go through `frame` without a check, so the scene builder must have set it before
    // the start.
    frame->setPlaying(true);
    frame->diller();
    frame->hideResult();
    frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Istatistik);
    frame->pushInterstitial();
}

void GameplayManager4::SetBorders() {
    const Camera* camera = activeCamera(scene());
    // Without an active camera the half size falls back to 4.5 by 8, so the field still gets a
    // usable size.
    const Vec2 corner = camera ? camera->halfExtent() : Vec2{4.5f, 8};
    struct Border {
        std::string_view name;
        Vec2 at, size;
    };
    const Border borders[] = {{"leftBorder", {-corner.x, 0}, {1, 2 * corner.y}},
                              {"rightBorder", {corner.x, 0}, {1, 2 * corner.y}},
                              {"topBorder", {0, corner.y}, {2 * corner.x, 1}},
                              {"bottomBorder", {0, -corner.y}, {2 * corner.x, 1}}};
    for (const Border& border : borders) {
        // A border that the scene lacks is skipped; the field limits below do not depend on it.
        Object* placed = scene().findNamed(border.name);
        if (!placed) continue;
        placed->at(border.at);
        if (auto* sprite = placed->get<Sprite>()) sprite->size = border.size;
    }
    // Each border is one unit thick and centred on the edge of the view, so half a unit of it
    // reaches inside. A half view of 4.5 by 8 leaves a field of 4 by 7.5.
    field = corner - Vec2{0.5f};
}

// A point is free when it keeps the clearance from the field's edges and from the rim of the
// rocket and of each bomb. With a field of 4 by 7.5 and a clearance of 1, x = 3.6 fails because
// 4.6 is more than 4, so the usable x runs from -3 to 3 although draws go wider. A bomb of radius
// 0.42 blocks points closer than 1.42 to its centre. A destroyed rocket no longer blocks anything.
bool GameplayManager4::isFree(Vec2 point) const {
    const float c = tuning.clearance;
    if (std::abs(point.x) + c > field.x || std::abs(point.y) + c > field.y) return false;
    if (const Player7* piece = scene().find<Player7>();
        piece && !piece->object().destroyed() &&
        glm::length(Vec2(piece->object().position) - point) < c + piece->radius)
        return false;
    return std::ranges::none_of(scene().findAll<Obstacle5>(), [&](const Obstacle5* bomb) {
        return glm::length(Vec2(bomb->object().position) - point) < c + bomb->radius;
    });
}

// Draws random points until one is free. The limit on draws keeps a crowded field from looping
// forever; when it is reached, nothing has been added and the result is false.
bool GameplayManager4::SpawnObstacle() {
    for (int draw = 0; draw < tuning.maxDraws; ++draw) {
        const float x = random().range(-tuning._spawnX, tuning._spawnX);
        const float y = random().range(-tuning._spawnY, tuning._spawnY);
        if (!isFree({x, y})) continue;
        Object& bomb = scene().add("Bomb").tagged("Obstacle").at(x, y);
        bomb.attach<Sprite>("games/BombEscape/bomb", Vec2{2.6f * tuning.bombRadius}, 4);
        Object& fuse = bomb.add("Fuse").at(0.34f, 0.5f);
        fuse.attach<Particles>(ParticleStyle{.colors = {palette::gold, palette::orange, palette::white},
                                             .count = 0,
                                             .rate = 24,
                                             .lifetime = {0.15f, 0.35f},
                                             .speed = {0.4f, 1.4f},
                                             .size = {0.05f, 0.12f},
                                             .additive = true});
        bomb.attach<Obstacle5>(tuning.bombSpeed, tuning.bombRadius, *this);
        tween::popIn(bomb);
        return true;
    }
    return false;
}

Sequence GameplayManager4::SpawnObstaclePeriodically(float interval) {
    // It goes on after the end, until its bombs are all placed.
    while (obstacleCount < tuning.maxObstacleCount) {
        co_await seconds(interval);
        SpawnObstacle();
        // This counts tries, so one that found no free place counts too. With the defaults the
        // loop ends after ten waits of 4 seconds. The opening bombs and those from finished levels
        // are not included.
        ++obstacleCount;
    }
}

void GameplayManager4::update() {
    if (hasGameFinished) return;
    const bool levelEnded = addTime(time().delta, tuning._levelSpeed, tuning._levelMax);
    // The fraction is cut off here, in the win test and in the final result alike, so 199.9 shows
    // as 199 and does not yet win.
    widgets._scoreText.setText(std::to_string(static_cast<int>(score)));
    if (levelEnded) SpawnObstacle();
    if (static_cast<int>(score) >= tuning.winAt) frame->showBadge();
}

void GameplayManager4::GameEnded() {
    if (hasGameFinished) return;
    play(scene(), tuning._loseClip);
    hasGameFinished = true;
    // The score is fixed here and passed on by value. The end steps run on the controller because
    // the rocket destroys itself right after reporting the crash.
    const int final = static_cast<int>(score);
    crashed(scene(), holderName, final, 0.35f, palette::orange);
    run(endSteps(*frame, final, final >= tuning.winAt, tuning.buttonsAfter));
}

// ---------------------------------------------------------------------------------------------------------------
// The bombs.

void Obstacle5::onCreate() {
    const float r1 = random().range(-1, 1);
    const float r2 = random().range(-1, 1);
    const Vec2 d{r2, r1};
    // Scaling to length 1 gives each bomb the same speed whatever was drawn: (0.3, 0.4) becomes
    // (0.6, 0.8). A draw too close to zero leaves the bomb at rest instead of dividing by zero.
    moveDirection = glm::length(d) > 0.00001f ? d / glm::length(d) : Vec2{0};
}

void Obstacle5::fixedUpdate() {
    object().position += Vec3{moveDirection * _moveSpeed * Time::fixedDelta, 0};
    // The spin follows the sideways part of the direction: a bomb going straight right turns by
    // -90 a second, one going straight up does not turn.
    object().rotate(-moveDirection.x * 90 * Time::fixedDelta);
    if (!gm_) return;
    const Vec2 at{object().position};
    const bool atSide = std::abs(at.x) + radius > gm_->field.x;
    const bool atTop = std::abs(at.y) + radius > gm_->field.y;
    // A bounce as it enters a border, whichever way it was going.
    if (atSide && !atSide_) moveDirection.x = -moveDirection.x;
    if (atTop && !atTop_) moveDirection.y = -moveDirection.y;
    // Stored after both tests, which compare with the previous step. A bomb still over the edge
    // one step after its bounce is thus not flipped back into the border. The axes are separate,
    // so a corner can reverse both at once.
    atSide_ = atSide;
    atTop_ = atTop;
}

// ---------------------------------------------------------------------------------------------------------------
// The rocket.

void Player7::update() {
    // With no finger down the last direction stays, so the rocket flies on. A press that began on
    // a control does not steer.
    if (!input().held() || input().onControl) return;
    const Camera* camera = activeCamera(scene());
    if (!camera) return;
    const Vec2 d = camera->screenToWorld(input().position()) - Vec2(object().position);
    moveDirection = glm::length(d) > 0.00001f ? d / glm::length(d) : Vec2{0};
    // The arc cosine gives 0 to 180 degrees, and the sign of y picks the half: (0, 1) gives 90 and
    // (0, -1) gives -90. The clamp is needed because rounding can push x slightly past 1, where
    // the arc cosine is not a number.
    const float a = glm::degrees(std::acos(std::clamp(moveDirection.x, -1.f, 1.f)));
    object().turned(moveDirection.y > 0 ? a : -a);
}

void Player7::fixedUpdate() {
    object().position += Vec3{moveDirection * _moveSpeed * Time::fixedDelta, 0};
    if (!gm_ || gm_->hasGameFinished) return;
    const Vec2 at{object().position};
    // The rim counts, not the centre: with a field of 4 and a radius of 0.32 the rocket crashes
    // once x passes 3.68. Against a bomb of radius 0.42 the centres must come closer than 0.74.
    const bool border = std::abs(at.x) + radius > gm_->field.x || std::abs(at.y) + radius > gm_->field.y;
    const bool bomb = std::ranges::any_of(scene().findAll<Obstacle5>(), [&](const Obstacle5* other) {
        return glm::length(Vec2(other->object().position) - at) < radius + other->radius;
    });
    if (!border && !bomb) return;
    burst(scene(), object().position, {palette::orange, palette::gold, palette::red, palette::white}, 60, 7, 0.34f);
    gm_->GameEnded();
    // Destruction comes last, since the burst above still needs the rocket's position.
    object().destroy();
}

}  // namespace tembarol::bomb_escape
