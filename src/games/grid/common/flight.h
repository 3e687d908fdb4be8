#pragma once

#include "engine/scene/behaviour.h"

namespace tembarol::grid {

/// Throws its object: it falls under gravity and spins, in world units per second. Moving, not physics: it meets
/// nothing, which suits pieces, juice and whatever only has to look thrown.
class Flight : public Behaviour {
public:
    Flight(Vec3 velocity, float spin = 0, float gravity = 9.81f) : velocity(velocity), spin(spin), gravity(gravity) {}

    Vec3 velocity;
    float spin;  ///< Degrees per second, counter-clockwise.
    float gravity;

    void update() override;
};

/// How far the point lies from the segment from `a` to `b`.
float distanceToSegment(Vec2 point, Vec2 a, Vec2 b);

}  // namespace tembarol::grid
