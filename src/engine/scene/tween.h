#pragma once

#include "core/curve.h"
#include "engine/scene/object.h"

/// Short animations. Each belongs to its object, replaces one of the same kind on it, and can be awaited.
namespace tembarol::tween {

struct Timing {
    float seconds = 0.25f;
    Ease ease = Ease::Out;
    float delay = 0;
    bool realTime = false;  ///< Goes on at time scale 0.
};

/// Calls `step` now and every frame with the eased progress, last with that of the end. It replaces nothing.
Job run(Object& object, Timing timing, std::function<void(float)> step);

Job move(Object& object, Vec3 to, Timing timing = {});
Job scale(Object& object, Vec3 to, Timing timing = {});
Job turn(Object& object, Quat to, Timing timing = {});
Job fade(Object& object, float opacity, Timing timing = {});

// Feedback. These run in real time and leave the object as they found it.
/// Grows from nothing with a little overshoot.
Job popIn(Object& object, float delay = 0);
/// Swells by `amount` of its size and settles.
Job punch(Object& object, float amount = 0.2f);
/// Trembles sideways by up to `distance`, without disturbing other movement.
Job shake(Object& object, float distance);

/// Stops every tween of the object where it stands.
void stop(Object& object);

}  // namespace tembarol::tween
