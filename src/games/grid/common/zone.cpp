/*
 * Places a zone's rectangle in the world, scaled and shifted with its object, and tests discs
 * against such rectangles.
 */
#include "games/grid/common/zone.h"

#include "engine/scene/object.h"

namespace tembarol::grid {

Rect Zone::bounds() const {
    const Vec3 scale = object().worldScale();
    const Vec2 scaled = size * Vec2{scale};
    return Rect::around(Vec2(object().worldPosition()) + offset * Vec2{scale}, scaled);
}

bool touches(const Rect& rect, Vec2 centre, float radius) {
    // A centre inside clamps to itself, at distance 0.
    const Vec2 nearest = glm::clamp(centre, rect.min(), rect.max());
    return glm::distance(nearest, centre) <= radius;
}

}  // namespace tembarol::grid
