#pragma once

#include <initializer_list>
#include <vector>

#include "core/math.h"

namespace tembarol {

/// How a tween spends its time. `Back` overshoots, `Punch` goes out and comes home again.
enum class Ease { Linear, In, Out, InOut, Back, Bounce, Elastic, Punch };

/// Progress at time `t` (clamped to 0..1).
float eased(Ease ease, float t);

/// A value over time, through keys given as {time, value} in rising time; level beyond the first and last.
class Curve {
public:
    Curve(std::initializer_list<Vec2> keys, Ease between = Ease::InOut) : keys_(keys), between_(between) {}

    float operator()(float time) const;

private:
    std::vector<Vec2> keys_;
    Ease between_;
};

}  // namespace tembarol
