// The view's edges, placement against them, scaling to the screen and the simple movers.
#include "core/log.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "games/arcade1/Avoidance/avoidance.h"

namespace tembarol::avoidance {

// Gives the view as a centre and half its size, which the random points, edge placement, scaling
// and bounds checks below all start from. The view is read from the active camera on every call,
// so a moving or resized camera takes effect at once. With no camera the view is 5.625 by 10 units
// around the origin, so callers need no null check.
ViewRect viewBounds(const Scene& scene) {
    const Camera* camera = activeCamera(scene);
    if (!camera) return {Vec2{0}, Vec2{2.8125f, 5}};
    return {Vec2(camera->object().worldPosition()), camera->halfExtent()};
}

// Uses the scale at the moment of the call. ScaleTrailRendererToSpriteWidth relies on this when it
// compares results to notice that the player has shrunk.
float width(const Drawable& drawable) {
    return drawable.size.x * drawable.object().scale.x;
}

float height(const Drawable& drawable) {
    return drawable.size.y * drawable.object().scale.y;
}

// ---------------------------------------------------------------------------------------------------------------
// Random points. The far edges are measured from the origin, where the camera stands.

namespace {

struct Extents {
    ViewRect view;
    float minX, maxX, minY, maxY, xBuffer, yBuffer;
};

Extents extents(Scene& scene, float w, float h) {
    const ViewRect view = viewBounds(scene);
    // The limits are pulled in by the full w and h on each side. With the fallback view and w =
    // 0.5, x runs from -2.3125 to 2.3125.
    Extents e{view, view.left() + w, view.extent.x - w, view.bottom() + h, view.extent.y - h, 0, 0};
    // The buffers are a share of the span left after w and h are taken off, so they can only be
    // worked out once the four limits are set.
    e.xBuffer = (e.maxX - e.minX) * PointWithinBounds::SIDE_BUFFER_PERCENTAGE;
    e.yBuffer = (e.maxY - e.minY) * PointWithinBounds::SIDE_BUFFER_PERCENTAGE;
    return e;
}

}  // namespace

Vec2 PointWithinBounds::GetRandomWithinBounds(Scene& scene, Random& random, float w, float h) {
    const Extents e = extents(scene, w, h);
    const float x = random.range(e.minX + e.xBuffer, e.maxX - e.xBuffer);
    const float y = random.range(e.minY + e.yBuffer, e.maxY - e.yBuffer);
    return {x, y};
}

// Picks a point just outside the view. The first draw chooses between the top or bottom edges and
// the side edges, a later one which edge of that pair, and the point slides freely along the other
// axis. Here w and h only change the size of the buffer: a larger w gives a shorter span and so a
// smaller distance from the edge.
Vec2 PointWithinBounds::GetRandomWithoutBounds(Scene& scene, Random& random, float w, float h) {
    const Extents e = extents(scene, w, h);
    const float screenW = e.view.extent.x, screenH = e.view.extent.y;
    if (random.value() > 0.5f) {
        const float x = random.range(e.view.left() - e.xBuffer, screenW + e.xBuffer);
        const float y = random.value() > 0.5f ? e.view.bottom() - e.yBuffer : screenH + e.yBuffer;
        return {x, y};
    }
    const float x = random.value() > 0.5f ? e.view.left() - e.xBuffer : screenW + e.xBuffer;
    const float y = random.range(e.view.bottom() - e.yBuffer, screenH + e.yBuffer);
    return {x, y};
}

// ---------------------------------------------------------------------------------------------------------------
// Edges.

Vec2 desiredPosition(const Scene& scene, BoundsLocation location, const Drawable& drawable) {
    const ViewRect view = viewBounds(scene);
    const Vec2 at = drawable.object().worldPosition();
    // Half sizes, because the position is taken as the middle of the drawable: Left puts it fully
    // inside with its side on the edge, LeftOffScreen fully outside and touching.
    const float w = width(drawable) / 2, h = height(drawable) / 2;
    switch (location) {
        case BoundsLocation::Left: return {view.left() + w, at.y};
        case BoundsLocation::LeftOffScreen: return {view.left() - w, at.y};
        case BoundsLocation::Right: return {view.right() - w, at.y};
        case BoundsLocation::RightOffScreen: return {view.right() + w, at.y};
        case BoundsLocation::Top: return {at.x, view.top() - h};
        case BoundsLocation::TopOffScreen: return {at.x, view.top() + h};
        case BoundsLocation::Bottom: return {at.x, view.bottom() + h};
        case BoundsLocation::BottomOffScreen: return {at.x, view.bottom() - h};
    }
    // Reached only by a location without a case above; the object then keeps its place.
    log::error("Bounds placement not set");
    return at;
}

void PlaceAtCameraBounds::Setup(BoundsLocation location, Axis locked) {
    const Drawable* drawable = object().get<Drawable>();
    if (!drawable) return log::error("No spriterenderer found: stopping placement");
    boundsLocation = location;
    lockAxis = locked;
    // The reset comes before both the lock check and desiredPosition. With both axes locked the
    // object therefore ends at zero, and otherwise the axis that the location leaves alone comes
    // from the reset position, not from where the object stood before.
    object().position = Vec3{0};
    if (lockAxis == Axis::XY) return log::info("Both Axis locked: stopping placement");
    Vec2 p = desiredPosition(scene(), boundsLocation, *drawable);
    const Vec3 now = object().worldPosition();
    // A locked axis takes back the reset position's value, so locking X cancels a Left or Right
    // placement.
    if (lockAxis == Axis::Y) p.y = now.y;
    if (lockAxis == Axis::X) p.x = now.x;
    object().setWorldPosition({p, 0});
}

// Works out the scale without applying it, so that Scale can ask for its target size while the
// object itself is still at another scale. For a drawable of size 1, a factor of 0.06 and the
// fallback view, x is 5.625 * 0.06 = 0.3375, and a Width lock gives y the same value.
Vec2 ScaleToScreenSize::Simulate(bool basedOnHeightOnly) const {
    const Drawable* found = object().get<Drawable>();
    if (!found) return Vec2(object().scale);
    const Drawable& drawable = *found;
    const ViewRect view = viewBounds(scene());
    const float screenH = 2 * view.extent.y, screenW = 2 * view.extent.x;
    float x = (basedOnHeightOnly ? screenH : screenW) / drawable.size.x * multiplyBy.x;
    float y = 0;
    if (lockRatioTo == Side::Width) {
        y = x;
    } else {
        y = screenH / drawable.size.y * multiplyBy.y;
        // A Height lock throws away the x worked out above, so multiplyBy.x and basedOnHeightOnly
        // have no effect in that case.
        if (lockRatioTo == Side::Height) x = y;
    }
    return {x, y};
}

void ScaleToScreenSize::Setup(Vec2 multiply, Side lockRatio, bool basedOnHeightOnly) {
    // Both settings are stored before Simulate reads them, and they stay for later calls such as
    // the one in Scale::onEnable.
    multiplyBy = multiply;
    lockRatioTo = lockRatio;
    const Vec2 scale = Simulate(basedOnHeightOnly);
    object().scale = {scale, 1};
}

// ---------------------------------------------------------------------------------------------------------------
// Entering and leaving the view.

bool BoundsCheck::IsInBounds() const {
    const ViewRect view = viewBounds(scene());
    const Vec3 at = object().worldPosition();
    // Tests the object's position, not its size, against a view widened by BOUNDS_OFFSET on each
    // side. A position exactly on the widened edge counts as inside.
    return at.x >= view.left() - BOUNDS_OFFSET && at.x <= view.right() + BOUNDS_OFFSET &&
           at.y >= view.bottom() - BOUNDS_OFFSET && at.y <= view.top() + BOUNDS_OFFSET;
}

// Entering must come first: an object that starts outside the view raises nothing until it has
// been inside. This lets things spawn off screen without being put back in the pool at once. Each
// event is raised once while its flag stands.
void BoundsCheck::update() {
    if (!enterBoundsRaised) {
        if (IsInBounds()) {
            enterBoundsRaised = true;
            onEnterBounds();
        }
    } else if (!leaveBoundsRaised && !IsInBounds()) {
        leaveBoundsRaised = true;
        onLeftBounds();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Movement.

void MoveInDirection::Setup(Direction direction, float distancePerSecond) {
    switch (direction) {
        case Direction::Left: velocity_ = Vec3{-1, 0, 0}; break;
        case Direction::Up: velocity_ = Vec3{0, 1, 0}; break;
        case Direction::Right: velocity_ = Vec3{1, 0, 0}; break;
        case Direction::Down: velocity_ = Vec3{0, -1, 0}; break;
        // Leaves before the multiplication below, which would otherwise read an empty optional.
        // With no velocity, update leaves the object where it is.
        default: velocity_.reset(); return;
    }
    *velocity_ *= distancePerSecond;
}

void MoveInDirection::update() {
    if (velocity_) object().position += *velocity_ * time().delta;
}

namespace {

Vec3 stepToward(Vec3 from, Vec3 to, float most) {
    const Vec3 way = to - from;
    const float distance = glm::length(way);
    // Landing exactly on the target prevents overshooting, and also avoids dividing by zero when
    // the two points are the same. With most = 0.5, a target 4 units away brings a step of 0.5,
    // and one 0.3 away is reached at once.
    return distance <= most ? to : from + way / distance * most;
}

}  // namespace

void MoveToPlayerPosition::update() {
    const std::vector<Object*> players = scene().findTagged("Player");
    // The player is destroyed when it dies, and from then on the chasers stay where they are.
    if (players.empty()) return;
    Vec3 goal = players.front()->worldPosition();
    goal.z = 0;
    object().position = stepToward(object().position, goal, moveUnitsPerSecond * time().delta);
}

void MoveToTouchPosition::update() {
    if (!shouldMove_) return;
    // A finger on a control, such as the pause button, does not change the target. The last target
    // is also kept after release, so the object goes on moving until it gets there.
    if (input().held() && !input().onControl) {
        if (const Camera* camera = activeCamera(scene())) target_ = camera->screenToWorld(input().position());
    }
    if (target_) object().position = stepToward(object().position, {*target_, 0}, moveUnitsPerSecond * time().delta);
}

}  // namespace tembarol::avoidance
