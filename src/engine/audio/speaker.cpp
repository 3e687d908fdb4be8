/*
 * Opens the default sound device and feeds it from a mixer. SDL calls feed on its own thread
 * whenever it needs samples, so additions from outside take the device lock to keep the callback
 * out of the channel list. Opening fails softly: the reason is logged and the caller gets null.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>

#include "core/log.h"

namespace tembarol::audio {
namespace {

// About 23 ms of sound at 44100 samples a second.
constexpr Uint16 bufferSamples = 1024;

void feed(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->fill(
        {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
}

std::nullptr_t silence() {
    log::info("There is no sound device ({}), so the app is silent.", SDL_GetError());
    return nullptr;
}

}  // namespace

std::unique_ptr<Speaker> Speaker::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silence();
    // Made only once the subsystem is up, since the destructor shuts it down, even when no device
    // was opened.
    std::unique_ptr<Speaker> speaker(new Speaker);
    const SDL_AudioSpec wanted{.freq = sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = bufferSamples,
                               .callback = feed,
                               .userdata = &speaker->mixer_};
    speaker->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (speaker->device_ == 0) return silence();
    // SDL opens a device paused; 0 sets it going.
    SDL_PauseAudioDevice(speaker->device_, 0);
    return speaker;
}

Speaker::~Speaker() {
    // Closing ends the callbacks, which must happen before the mixer they use is destroyed.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::add(std::shared_future<Samples> samples, std::shared_ptr<const Controls> controls) {
    SDL_LockAudioDevice(device_);
    mixer_.add(std::move(samples), std::move(controls));
    SDL_UnlockAudioDevice(device_);
}

}  // namespace tembarol::audio
