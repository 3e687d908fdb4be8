/*
 * Sums the playing sounds into the device's buffer. Each added sound becomes a channel; a fill
 * polls it until its samples are ready, lets it add itself, drops it once it is over and then
 * softens the total. The controls are shared with the main thread, so a channel reads them afresh
 * at each fill and moves its own gain toward them.
 */
#include "engine/audio/mixer.h"

#include "core/math.h"

namespace tembarol::audio {
namespace {

constexpr std::size_t mostChannels = 48;
// A change of gain from 0 to 1 takes 15 ms, about 662 samples.
constexpr float rampPerSample = 1 / (0.015f * sampleRate);

/// Leaves ordinary levels alone and bends louder ones toward 1.
float softened(float sample) {
    constexpr float knee = 0.7f;
    // A sample of 1.0 has an excess of 0.3 and comes out as 0.7 + 0.3 * tanh(1), about 0.93.
    const float excess = std::abs(sample) - knee;
    return excess <= 0 ? sample : std::copysign(knee + (1 - knee) * std::tanh(excess / (1 - knee)), sample);
}

}  // namespace

void Mixer::add(std::shared_future<Samples> samples, std::shared_ptr<const Controls> controls) {
    // Past the limit a one-shot is dropped, but a loop still gets in, since it would be missed for
    // as long as it should play.
    if (channels_.size() < mostChannels || controls->loop)
        channels_.push_back({std::move(samples), std::move(controls)});
}

void Mixer::fill(std::span<float> output) {
    std::ranges::fill(output, 0);
    for (Channel& channel : channels_)
        if (channel.samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready) channel.addTo(output);
    std::erase_if(channels_, [](const Channel& channel) { return channel.over; });
    for (float& sample : output) sample = softened(sample);
}

void Mixer::Channel::addTo(std::span<float> output) {
    const Samples& clip = samples.get();
    const auto length = static_cast<double>(clip.size());
    const bool loop = controls->loop, stopped = controls->stopped, halted = stopped || controls->paused;
    const float target = halted ? 0 : controls->gain.load(), pitch = controls->pitch;
    // A sound that ends brings its own attack; a loop may be in full swing at its first sample.
    if (position == 0 && !loop) gain = target;

    for (float& sample : output) {
        // A halted sound first ramps down to 0. If paused, it then keeps its position for later;
        // if stopped, it is over.
        if (halted && gain == 0) {
            over = stopped;
            return;
        }
        gain = moveTowards(gain, target, rampPerSample);
        const auto index = static_cast<std::size_t>(position);
        const float between = static_cast<float>(position - static_cast<double>(index));
        // The modulo blends the last sample into the first, so the read stays inside the clip.
        sample += gain * lerp(clip[index], clip[(index + 1) % clip.size()], between);
        position += pitch;
        if (position < length) continue;
        // Keeping the overshoot, rather than going back to 0, holds a pitched loop in time.
        position = std::fmod(position, length);
        over = !loop;
        if (over) return;
    }
}

}  // namespace tembarol::audio
