/*
 * Builds the field shared by the brick games and runs what moves on it. `placeRow` creates a row
 * of objects at the top, each with a `MoveDownObjects` that slides it in and later, when
 * `moveRowsDown` wakes it, carries it one row lower. Ball contacts reach these objects as
 * collisions or triggers; they play a clip, report to the scene's `BrickRules`, looked up at each
 * event, and remove themselves when they are used up.
 */
#include "games/arcade2/common/bricks.h"

#include <set>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/render/effects.h"
#include "engine/scene/tween.h"
#include "games/arcade2/common/balls.h"
#include "look/effects.h"
#include "look/look.h"

namespace tembarol::arcade2 {
namespace {

using namespace look;

constexpr float wallX = 3.03f, wallThickness = 0.1f, topWallY = 5.05f;

/// Narrow screens see more height, so that the field's width always fits.
float viewSize(float aspect) {
    // The size has to grow as the screen gets narrower: an aspect of 0.45 gives 6 + 0.583 = 6.583,
    // while 9:16 gives 5.271 and is held at 5.3, half the height of the field picture.
    return std::max(5.3f, 6 - 11.66f * (aspect - 0.5f));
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

}  // namespace

void play(const Behaviour& caller, std::string_view clip, float pitch) {
    if (BrickRules* rules = rulesOf(caller.scene()))
        playSound(caller, fmt::format("{}/{}", rules->sounds(), clip), {.pitch = pitch});
}

BrickRules* rulesOf(const Scene& scene) {
    return scene.find<BrickRules>();
}

bool isBall(const Object& object) {
    // The search is case-sensitive: a pickup named "bonusBall" holds "Ball" but not "ball", so it
    // does not count as a ball. Renaming a row object can therefore change what breaks bricks.
    return object.name.find("ball") != std::string::npos && !object.destroyed();
}

float tenths(float v) {
    return std::nearbyint(v * 10) / 10;
}

void bouncy(Collider2D& collider) {
    collider.bounciness = 1;
    collider.friction = 0;
    collider.bounceThreshold = 0;
}

Vec2 onScreen(const Scene& scene, Vec3 world) {
    const Camera* camera = activeCamera(scene);
    return camera ? camera->worldToScreen(world) : Vec2{540, 960};
}

Camera& addField(Scene& scene) {
    Camera& camera = addCamera(scene, viewSize(1080.f / 1920.f));
    camera.object().at(0, Field::viewMiddle, -10);
    camera.background = palette::night;
    scene.add("Field").at(0, Field::viewMiddle, 1).attach<Sprite>("games/BrickBreaker/field", Vec2{5.98f, 10.6f}, -20);
    wall(scene, "borderLeft", {-wallX, 0}, {wallThickness, 12});
    wall(scene, "borderRight", {wallX, 0}, {wallThickness, 12});
    // The centre is raised by half the thickness, so the wall's lower face lies at `topWallY`. The
    // bottom stays open.
    wall(scene, "borderTop", {0, topWallY + wallThickness / 2}, {2 * wallX, wallThickness});
    // Behind the top bar and in front of the rows: a new row slides out from under it, not over the counters. It
    // starts where the ball meets the top wall, below the bar's round buttons, and carries the wall's line there.
    constexpr int bandOrder = 12;
    constexpr float bandHeight = 3;
    Object& band = scene.add("TopBand").at(0, topWallY + bandHeight / 2, -1);
    band.attach<Shape>(BoxStyle{.color = palette::night}, Vec2{2 * wallX + 2, bandHeight}, bandOrder);
    band.add("Line")
        .at(0, -bandHeight / 2 + 0.025f)
        .attach<Shape>(BoxStyle{.color = palette::lilac, .radius = 0.03f}, Vec2{2 * wallX, 0.05f}, bandOrder + 1);
    return camera;
}

Object& ballObject(Scene& scene, std::string name, Vec2 at) {
    Object& made = scene.add(std::move(name)).at(at.x, at.y);
    made.attach<Sprite>(ballPicture(0), Vec2{2 * Field::ballRadius + 0.04f}, 8);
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

void placeRow(Scene& scene, Random& random, int level, int bonusIn, int starIn) {
    const std::size_t count = static_cast<std::size_t>(level < 10 ? random.between(1, 2) : random.between(2, 5));
    // A set drops repeated draws, so the loop below runs until enough distinct columns are found;
    // it ends because at most 5 are wanted out of 7.
    std::set<int> columns;
    while (columns.size() < count) columns.insert(random.below(static_cast<int>(Field::columns.size())));
    for (const int column : columns) {
        // Both numbers are drawn for each object, and the bonus ball wins if both come out as 1.
        const int b = random.below(bonusIn), c = random.below(starIn);
        const std::string_view kind = b == 1 ? "bonusBall" : c == 1 ? "star" : "brick";
        makeRowObject(scene, kind, Field::columns[static_cast<std::size_t>(column)]);
    }
}

void moveRowsDown(Scene& scene) {
    for (Object* object : scene.findTagged("object"))
        if (auto* mover = object->get<MoveDownObjects>(); mover && !object->destroyed()) {
            // A mover switches itself off once its object rests, so it has to be enabled again
            // before it can act on the new target.
            mover->setEnabled(true);
            mover->MoveObjectkDown();
        }
}

// ---------------------------------------------------------------------------------------------------------------
// Row objects.

void MoveDownObjects::MoveObjectkDown() {
    moveBrickDown = true;
    // The target is taken from the present height. For a row that was just placed it is 5.4 - 0.85
    // = 4.55, where the slide ends anyway, so a new row does not drop twice.
    newPositionY = object().position.y - Field::rowStep;
}

// Works in two phases. The slide in goes from 5.4 to 4.55 in 22 steps of 0.04, the last one
// clamped. A later move steps down until it reaches or passes the target and snaps to it one step
// later: 4.55 falls to 3.67 and settles at 3.70, so the overshoot does not add up from row to row.
void MoveDownObjects::fixedUpdate() {
    float& y = object().position.y;
    if (firstRow) {
        y -= movingDownStep;
        if (y <= Field::restY) {
            y = Field::restY;
            firstRow = false;
            if (!moveBrickDown) setEnabled(false);
        }
        return;
    }
    if (!moveBrickDown) return;
    if (y > newPositionY) {
        y -= movingDownStep;
        // After eight moves a row rests at 4.55 - 8 * 0.85 = -2.25, just above the limit of -2.3;
        // the ninth move takes it past. Only objects named "brick" are reported.
        if (y <= Field::leaveY) {
            if (object().name.find("brick") != std::string::npos)
                if (BrickRules* rules = rulesOf(scene())) rules->brickLeft();
            object().destroy();
        }
    } else {
        y = newPositionY;
        moveBrickDown = false;
        setEnabled(false);
    }
}

void BricksWave::onStart() {
    const BrickRules* rules = rulesOf(scene());
    const int level = rules ? rules->level() : 1;
    // Integer division sets the range: level 23 gives 4 to 10 hits, and level 10 gives 2 to 4.
    wave = level < 10 ? random().between(1, 2) : random().between(level / 5, level / 2 - 1);
    if (waveText) waveText->text = std::to_string(wave);
    ColorBrick();
}

void BricksWave::ColorBrick() {
    const float w = static_cast<float>(wave);
    // Each stretch of 30 hits fades one channel: 15 gives {1, 0.5, 0}, 45 gives {1, 0, 0.5} and 75
    // gives {0.5, 0, 1}.
    Color color{1, 1 - w / 30, 0, 1};
    if (wave > 60)
        color = Color{1 - (w - 60) / 30, 0, 1, 1};
    else if (wave > 30)
        color = Color{1, 0, (w - 30) / 30, 1};
    if (auto* sprite = object().get<Sprite>()) sprite->tint = color;
}

void BricksWave::onCollisionEnter(const Contact& contact) {
    // A brick already destroyed ignores further contacts, so two balls that hit it together cannot
    // report it broken twice.
    if (!isBall(contact.other) || object().destroyed()) return;
    wave -= 1;
    ColorBrick();
    if (waveText) waveText->text = std::to_string(wave);
    const Vec3 at = object().worldPosition();
    if (wave > 0) {
        play(*this, "brick", 1 + 0.03f * static_cast<float>(std::min(wave, 10)));
        tween::punch(object(), 0.12f);
        return;
    }
    const Color tint = object().get<Sprite>()->tint;
    burst(scene(), at,
          {.colors = {tint, tint, palette::white},
           .count = 22,
           .lifetime = {0.25f, 0.6f},
           .speed = {1.5f, 4.5f},
           .size = {0.06f, 0.16f},
           .additive = true});
    play(*this, "break");
    if (BrickRules* rules = rulesOf(scene())) rules->brickBroken(object());
    object().destroy();
}

void CollectBall::onTriggerEnter(const Contact& contact) {
    if (!isBall(contact.other) || object().destroyed()) return;
    play(*this, "ball");
    sparkle(scene(), onScreen(scene(), object().worldPosition()), palette::green, 0.8f);
    if (BrickRules* rules = rulesOf(scene())) rules->bonusCollected(object());
    object().destroy();
}

void CollectStar::onTriggerEnter(const Contact& contact) {
    if (!isBall(contact.other) || object().destroyed()) return;
    play(*this, "star");
    sparkle(scene(), onScreen(scene(), object().worldPosition()), palette::gold, 0.8f);
    if (BrickRules* rules = rulesOf(scene())) rules->starCollected(object());
    object().destroy();
}

// ---------------------------------------------------------------------------------------------------------------
// The start menu's ball.

void StartMenuBall::ShootTheBall() {
    if (auto* sprite = object().get<Sprite>()) applyBallLook(*sprite, settings());
    time().scale = 1;
    // Both parts are positive, so the ball sets off up and to the right, between about 27 and 63
    // degrees. Their length hardly matters, as `fixedUpdate` sets the speed.
    const Vec2 force{random().between(100, 199), random().between(100, 199)};
    if (auto* body = object().get<Body2D>()) body->setVelocity(force * Time::fixedDelta / Field::ballMass);
}

void StartMenuBall::fixedUpdate() {
    auto* body = object().get<Body2D>();
    if (!body) return;
    if (object().position.y < floor) {
        object().position = Vec3{0, 1, 0};
        ShootTheBall();
        return;
    }
    const Vec2 velocity = body->velocity();
    // Bounces may change the speed, so it is restored each step. A ball standing still is left
    // alone, because a zero vector cannot be normalised.
    if (glm::length(velocity) > 1e-3f) body->setVelocity(glm::normalize(velocity) * speed);
}

}  // namespace tembarol::arcade2
