#pragma once

#include "engine/audio/mixer.h"

namespace tembarol::audio {

/// The sound device, fed by a mixer on the device's own thread.
class Speaker {
public:
    /// Null when there is no device.
    static std::unique_ptr<Speaker> open();
    Speaker(const Speaker&) = delete;
    ~Speaker();

    void add(std::shared_future<Samples> samples, std::shared_ptr<const Controls> controls);

private:
    Speaker() = default;

    Mixer mixer_;
    unsigned device_ = 0;
};

}  // namespace tembarol::audio
