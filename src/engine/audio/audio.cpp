/*
 * Plays synthesised sounds for the game and keeps track of them in frame time. A request loads its
 * clip by name and becomes a Playback, which the Audio service owns and an AudioSource only
 * watches through weak pointers. At the end of each frame the service recomputes gain, pitch and
 * loop, hands new playbacks to the speaker if one is open, moves positions on and drops what is
 * over. A `Controls` object, shared by pointer, carries the settings of a playback.
 */
#include "engine/audio/audio.h"

#include "core/log.h"
#include "engine/audio/speaker.h"
#include "engine/engine.h"

namespace tembarol {
namespace audio {

struct Clip {
    std::optional<Recipe> recipe;
    float seconds = 0;
    std::shared_future<Samples> samples;  ///< Started when the clip first reaches a speaker.
    int timesPlayed = 0;
};

/// One play of a clip as the game sees it. It follows the frames' time, so games run alike with or without a device.
struct Playback {
    Clip& clip;
    SoundOptions options;
    Ref<AudioSource> source;
    // Set for AudioSource::play() alone; one-shots never loop, whatever their source says.
    bool followsLoop = false;
    bool sent = false;
    bool counted = false;
    bool ofShownScreen = true;  ///< Started since the last scene load.
    bool silenced = false;      ///< Muted with its screen, once that screen has gone.
    float position = 0;
    std::shared_ptr<Controls> controls = std::make_shared<Controls>();

    bool running() const { return !controls->stopped && !controls->paused; }
    // A looping playback ends only by being stopped. When its loop is switched off, it plays on
    // from its wrapped position to the end of the clip.
    bool over() const { return controls->stopped || (!controls->loop && position >= clip.seconds); }
};

}  // namespace audio

namespace {

constexpr float loudest = 4, lowestPitch = 0.05f, highestPitch = 8;

/// Like `std::clamp`, but what is not a number becomes `low`.
float limited(float value, float low, float high) {
    // A comparison with NaN is false, so NaN falls to `low`. A pitch of 9 becomes 8, and one of 0
    // becomes 0.05.
    return value > low ? std::min(value, high) : low;
}

}  // namespace

void playSound(const Behaviour& caller, std::string_view clip, SoundOptions options) {
    caller.engine().service<Audio>().play(clip, options);
}

bool AudioSource::canPlay() const {
    return enabled() && object().visible() && !object().destroyed();
}

// Resumes a paused playback if the clip is still the same one; otherwise it stops what is running
// and starts from the beginning.
void AudioSource::play() {
    if (!canPlay()) return;
    Audio& audio = engine().service<Audio>();
    if (const auto current = playback_.lock(); current && !current->over()) {
        if (current->controls->paused.exchange(false) && &current->clip == &audio.load(clip)) return;
        current->controls->stopped = true;
    }
    const auto started = audio.start(clip, {}, this);
    if (started) started->followsLoop = true;
    playback_ = started;
}

void AudioSource::pause() {
    if (const auto current = playback_.lock()) current->controls->paused = true;
}

void AudioSource::stop() {
    // Moving the main playback in with the one-shots lets one loop stop them all and leaves both
    // members empty.
    oneShots_.push_back(std::exchange(playback_, {}));
    for (const auto& each : std::exchange(oneShots_, {}))
        if (const auto playback = each.lock()) playback->controls->stopped = true;
}

void AudioSource::playOneShot(std::string_view otherClip, SoundOptions options) {
    if (!canPlay()) return;
    std::erase_if(oneShots_, [](const auto& each) { return each.expired(); });
    oneShots_.push_back(engine().service<Audio>().start(otherClip, options, this));
}

bool AudioSource::playing() const {
    const auto runs = [](const std::weak_ptr<audio::Playback>& each) {
        const auto playback = each.lock();
        return playback && playback->running();
    };
    return runs(playback_) || std::ranges::any_of(oneShots_, runs);
}

void AudioSource::onStart() {
    hasStarted_ = true;
    // Loading now reports a wrong name even if nothing ever plays it.
    engine().service<Audio>().load(clip);
    // A playback begun by an earlier play() call is left running. `hasStarted_` keeps onEnable()
    // from starting the sound before this point.
    if (playOnStart && playback_.expired()) play();
}

void AudioSource::onEnable() {
    if (playOnStart && hasStarted_) play();
}

Audio::Audio(Engine& engine) : engine_(engine) {
    engine.scene().building.add(lifetime_, [this](Scene&) { sceneLoading(); });
}

// Freezes the mute state into the sounds of the screen that is going, then clears it for the next
// one. If screen A was muted, its leftover sounds stay silent while those of screen B are heard.
// Sounds from still older screens keep the state they already have.
void Audio::sceneLoading() {
    for (const auto& playback : playbacks_) {
        if (!std::exchange(playback->ofShownScreen, false)) continue;
        playback->silenced = muted;
    }
    muted = false;
}

Audio::~Audio() = default;

void Audio::open() {
    if (!speaker_) speaker_ = audio::Speaker::open();
}

void Audio::play(std::string_view clip, SoundOptions options) {
    start(clip, options, nullptr);
}

float Audio::length(std::string_view clip) {
    return load(clip).seconds;
}

int Audio::timesPlayed(std::string_view clip) const {
    const auto found = clips_.find(clip);
    return found == clips_.end() ? 0 : found->second->timesPlayed;
}

bool Audio::audible(std::string_view clip) const {
    const auto found = clips_.find(clip);
    return found != clips_.end() && std::ranges::any_of(playbacks_, [&](const auto& playback) {
               return &playback->clip == found->second.get() && playback->running() && gainOf(*playback) > 0;
           });
}

audio::Clip& Audio::load(std::string_view name) {
    if (const auto found = clips_.find(name); found != clips_.end()) return *found->second;
    // The map holds pointers so that a clip's address stays fixed, as playbacks keep references to
    // it. The entry also stays after a failure, so a wrong name is logged once and then simply has
    // no recipe.
    audio::Clip& clip = *clips_.emplace(name, std::make_unique<audio::Clip>()).first->second;
    if (name.empty()) return clip;

    const auto text = engine_.platform.files.readContent(fmt::format("sounds/{}.sound", name));
    if (!text) {
        log::error("There is no sound named '{}'.", name);
        return clip;
    }
    try {
        clip.recipe = audio::parseRecipe(*text);
        clip.seconds = clip.recipe->seconds();
    } catch (const audio::BadRecipe& fault) {
        log::error("The sound '{}' cannot be used: {}.", name, fault.what());
    }
    return clip;
}

std::shared_ptr<audio::Playback> Audio::start(std::string_view name, SoundOptions options, AudioSource* source) {
    audio::Clip& clip = load(name);
    if (!clip.recipe) return nullptr;
    refresh(*playbacks_.emplace_back(new audio::Playback{clip, options, source}));
    return playbacks_.back();
}

float Audio::gainOf(const audio::Playback& playback) const {
    const AudioSource* source = playback.source.get();
    const bool silencedWithScreen = !playback.options.always && (playback.ofShownScreen ? muted : playback.silenced);
    if (silencedWithScreen || (source && source->mute)) return 0;
    // A master volume of 0.5 with an option volume of 2 and a source volume of 1.5 gives 0.5 * 3 =
    // 1.5. The second product is capped at 4.
    return limited(volume, 0, 1) * limited(playback.options.volume * (source ? source->volume : 1), 0, loudest);
}

void Audio::refresh(audio::Playback& playback) const {
    const AudioSource* source = playback.source.get();
    audio::Controls& controls = *playback.controls;
    controls.gain = gainOf(playback);
    controls.pitch = limited(playback.options.pitch * (source ? source->pitch : 1), lowestPitch, highestPitch);
    controls.loop = playback.followsLoop && source && source->loop;
    // Counts a playback once, the first time it is both running and audible, so a muted one adds
    // nothing until it is unmuted.
    if (controls.gain > 0 && playback.running() && !std::exchange(playback.counted, true)) ++playback.clip.timesPlayed;
}

void Audio::sendNewPlaybacks() {
    std::vector<std::pair<const audio::Clip*, float>> oneShots;
    for (const auto& playback : playbacks_) {
        // Marked as sent even if skipped below, so a one-shot that is silent in its first frame is
        // not sent later. Playbacks from AudioSource::play() go out even at gain 0, so they can be
        // unmuted.
        if (std::exchange(playback->sent, true) || playback->over()) continue;
        audio::Clip& clip = playback->clip;
        if (!playback->followsLoop) {
            // Ten equal hits in one frame would add up to one bang.
            const std::pair<const audio::Clip*, float> shot{&clip, playback->controls->pitch};
            if (playback->controls->gain == 0 || std::ranges::count(oneShots, shot) > 0) continue;
            oneShots.push_back(shot);
        }
        if (!clip.samples.valid()) clip.samples = std::async(std::launch::async, audio::synthesise, *clip.recipe);
        speaker_->add(clip.samples, playback->controls);
    }
}

void Audio::endFrame() {
    // Comes before sending because play() sets `followsLoop` only after start() has done its own
    // refresh; the loop setting first takes effect here.
    for (const auto& playback : playbacks_) refresh(*playback);
    if (speaker_) sendNewPlaybacks();
    for (const auto& playback : playbacks_) {
        if (playback->running()) playback->position += engine_.time.realDelta * playback->controls->pitch;
        // In a looping clip of 2 seconds, position 2.1 becomes 0.1.
        if (playback->controls->loop) playback->position = wrap(playback->position, playback->clip.seconds);
    }
    std::erase_if(playbacks_, [](const auto& playback) { return playback->over(); });
}

}  // namespace tembarol
