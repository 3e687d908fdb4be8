#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <span>

#include "engine/audio/recipe.h"

namespace tembarol::audio {

/// How a sound should play: written by the main thread, read by the device's.
struct Controls {
    std::atomic<float> gain = 1, pitch = 1;
    std::atomic<bool> loop = false, paused = false, stopped = false;
};

/// Adds up the sounds that are playing, each at its own pitch. Changes of gain are ramped, so that they never click.
class Mixer {
public:
    /// The sound begins when its samples are ready.
    void add(std::shared_future<Samples> samples, std::shared_ptr<const Controls> controls);
    void fill(std::span<float> output);

private:
    struct Channel {
        std::shared_future<Samples> samples;
        std::shared_ptr<const Controls> controls;
        double position = 0;
        float gain = 0;
        bool over = false;

        void addTo(std::span<float> output);
    };

    std::vector<Channel> channels_;
};

}  // namespace tembarol::audio
