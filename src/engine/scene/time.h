#pragma once

#include <cstdint>

namespace tembarol {

/// The game clock, in seconds.
struct Time {
    static constexpr float fixedDelta = 0.02f;
    static constexpr float longestFrame = 1.f / 3;
    static constexpr int normalFrameRate = 60;

    /// At 0, updates, input, interface and one-frame waits go on; fixed steps and timed waits stop.
    float scale = 1;
    /// Stops time like scale 0 but leaves the game's own scale alone; for something that covers the game.
    bool held = false;
    int targetFrameRate = normalFrameRate;

    float delta = 0;      ///< This frame's scaled time; `fixedDelta` inside a fixed step.
    float realDelta = 0;  ///< This frame's time whatever the scale.
    float sinceSceneLoad = 0;
    std::int64_t frame = 0;

    // Totals are doubles so that waits stay exact in an app that has run for days.
    double elapsed = 0;
    double realElapsed = 0;
};

}  // namespace tembarol
