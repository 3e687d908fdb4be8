/*
 * Repeats one pass for ever: back to the start, a random rest, then a step each frame until
 * `gone`.
 */
#include "shell/menu/drift.h"

#include "engine/engine.h"

namespace tembarol {

void Drift::onStart() {
    start_ = object().position;
    run(drift());
}

bool Drift::gone() const {
    const Vec3 at = object().position;
    // An axis without speed counts as past, so the moving axis alone decides: at velocity (-50, 0)
    // and `exitX` -900, x must reach -900.
    const bool pastX =
        tuning_.velocity.x == 0 || (tuning_.velocity.x > 0 ? at.x >= tuning_.exitX : at.x <= tuning_.exitX);
    const bool pastY =
        tuning_.velocity.y == 0 || (tuning_.velocity.y > 0 ? at.y >= tuning_.exitY : at.y <= tuning_.exitY);
    return pastX && pastY;
}

Sequence Drift::drift() {
    for (;;) {
        object().position = start_;
        co_await seconds(engine().effectsRandom.range(tuning_.shortestRest, tuning_.longestRest));
        while (!gone()) {
            object().position += Vec3{tuning_.velocity * time().delta, 0};
            co_await nextFrame();
        }
    }
}

}  // namespace tembarol
