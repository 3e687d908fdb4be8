#pragma once

#include "engine/scene/behaviour.h"

namespace tembarol::grid {

/// An upright rectangle round its object, in world units: what a mover that needs no physics tests itself against.
class Zone : public Behaviour {
public:
    explicit Zone(Vec2 size, Vec2 offset = Vec2{0}) : size(size), offset(offset) {}

    Vec2 size;
    Vec2 offset;  ///< Of its centre from the object.

    Rect bounds() const;
};

/// Whether a disc touches the rectangle.
bool touches(const Rect& rect, Vec2 centre, float radius);

}  // namespace tembarol::grid
