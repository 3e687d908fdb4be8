#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/scene/services.h"

// A clip is a name: "pop" is the recipe content/sounds/pop.sound and "snake/eat" is content/sounds/snake/eat.sound
// (docs/sounds.md lists the shared ones). A missing or bad recipe is logged once as an error; "" is silence.
// Sound runs in real time, whatever the time scale.

namespace tembarol {

namespace audio {
struct Clip;
struct Playback;
class Speaker;
}  // namespace audio

struct SoundOptions {
    float volume = 1;
    float pitch = 1;      ///< 2 is an octave higher and twice as fast.
    bool always = false;  ///< Heard even while the screen's sounds are silenced (`Audio::muted`).
};

/// Plays a clip once. It plays to its end even if the caller or the scene goes.
///     playSound(*this, "coin", {.pitch = 1.2f});
void playSound(const Behaviour& caller, std::string_view clip, SoundOptions options = {});

struct AudioSourceOptions {
    std::string clip;  ///< A change is heard at the next `play`.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;         ///< Goes on playing, unheard.
    bool playOnStart = false;  ///< Plays when it starts, and again whenever it is shown anew.
};

/// A sound under a game's control, such as its music. The options are its fields and may change while it plays.
/// Hiding or destroying its object, or disabling it, stops it.
///     scene.add("Music").attach<AudioSource>(AudioSource::Options{.clip = "music/calm", .loop = true}).play();
class AudioSource : public Behaviour, public AudioSourceOptions {
public:
    using Options = AudioSourceOptions;
    explicit AudioSource(Options options = {}) : Options(std::move(options)) {}

    /// From the beginning, or from where `pause` left it.
    void play();
    void pause();
    /// Ends its one-shots too.
    void stop();
    /// Plays another clip over its own, under its volume, pitch and mute.
    void playOneShot(std::string_view otherClip, SoundOptions options = {});
    /// Its clip or one of its one-shots is running.
    bool playing() const;

    void onStart() override;
    void onEnable() override;
    void onDisable() override { stop(); }

private:
    bool canPlay() const;

    std::weak_ptr<audio::Playback> playback_;
    std::vector<std::weak_ptr<audio::Playback>> oneShots_;
    bool hasStarted_ = false;
};

/// The app's sound: `engine.service<Audio>()`.
class Audio : public Service {
public:
    explicit Audio(Engine& engine);
    ~Audio() override;

    /// The listener's volume, 0 to 1, which games use as their mute. It outlasts the scene.
    float volume = 1;
    /// Silences the sounds of the screen being shown, those played with `SoundOptions::always` aside: what plays
    /// now and what starts until the next scene load, which clears it. A sound that outlives its screen stays as it
    /// was then. Screens that follow the app's sound switch set it as they start.
    bool muted = false;

    /// Connects to the sound device, if there is one. Until then all behaves the same, but nothing is synthesised.
    void open();

    void play(std::string_view clip, SoundOptions options = {});
    /// Seconds at pitch 1; 0 for a clip that is not there.
    float length(std::string_view clip);

    /// How many plays of the clip could be heard: those muted or at volume 0 from start to end do not count.
    int timesPlayed(std::string_view clip) const;
    /// The clip can be heard right now.
    bool audible(std::string_view clip) const;

    void endFrame() override;

private:
    friend class AudioSource;

    audio::Clip& load(std::string_view name);
    std::shared_ptr<audio::Playback> start(std::string_view name, SoundOptions options, AudioSource* source);
    float gainOf(const audio::Playback& playback) const;
    void refresh(audio::Playback& playback) const;
    void sendNewPlaybacks();
    void sceneLoading();

    Engine& engine_;
    Tracked lifetime_;
    std::map<std::string, std::unique_ptr<audio::Clip>, std::less<>> clips_;
    std::vector<std::shared_ptr<audio::Playback>> playbacks_;
    std::unique_ptr<audio::Speaker> speaker_;
};

}  // namespace tembarol
