/*
 * Moves a thrown object frame by frame, changing its speed before its place, and measures how far
 * a point lies from a segment.
 */
#include "games/grid/common/flight.h"

#include "engine/scene/object.h"

namespace tembarol::grid {

void Flight::update() {
    const float dt = time().delta;
    velocity.y -= gravity * dt;
    object().position += velocity * dt;
    if (spin != 0) object().rotate(spin * dt);
}

float distanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const float length2 = glm::dot(along, along);
    // Clamping keeps the nearest point between the ends. When `a` equals `b`, t is 0 and the
    // distance to `a` is returned, without a division by zero.
    const float t = length2 > 0 ? clamp01(glm::dot(point - a, along) / length2) : 0;
    return glm::length(point - (a + along * t));
}

}  // namespace tembarol::grid
