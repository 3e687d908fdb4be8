#pragma once

#include "engine/scene/behaviour.h"

namespace tembarol {

/// Moves a decoration steadily across the screen. Once it has gone far enough it jumps back to where it started and
/// rests a while before the next pass, and before the first one too.
class Drift : public Behaviour {
public:
    struct Tuning {
        Vec2 velocity;  ///< Units per second.
        /// How far its offset must go, on each axis that moves, before it starts over.
        float exitX = 0, exitY = 0;
        float shortestRest = 1.5f, longestRest = 6;  ///< Seconds, drawn evenly.
    };

    explicit Drift(Tuning tuning) : tuning_(tuning) {}

    void onStart() override;

private:
    Sequence drift();
    bool gone() const;

    Tuning tuning_;
    Vec3 start_{0};
};

}  // namespace tembarol
