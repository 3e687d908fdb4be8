/*
 * Renders a recipe into one buffer of samples. Each note passes from an oscillator through an
 * optional lowpass and an envelope, and is then added to the mix once for itself and once for each
 * echo. When all voices are in, the mix is scaled so that its loudest sample reaches the recipe's
 * level. Noise takes its seeds from the order of voices and notes, not from a clock.
 */
#include <map>
#include <tuple>

#include "core/random.h"
#include "engine/audio/recipe.h"

namespace tembarol::audio {
namespace {

constexpr float tick = 1.f / sampleRate;
/// Pitch, filters and loudness are worked out once for this many samples.
constexpr std::size_t blockSize = 16;

std::size_t samplesIn(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

// Moves by equal ratios, so a slide covers equal musical intervals in equal times: halfway from
// 440 to 880 is about 622, not 660. Neither end may be 0.
float valueAt(Slide slide, float progress) {
    return slide.from * std::pow(slide.to / slide.from, clamp01(progress));
}

/// A state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Output {
        float low, band;
    };

    // The tangent makes up for the way a digital filter squeezes high frequencies. It needs a
    // frequency below half the sample rate.
    void tune(float hz) { gain_ = std::tan(pi * hz * tick); }

    Output pass(float input) {
        constexpr float damping = 1.3f;
        // Both outputs are solved from this very input, without a sample's delay. The two fields
        // carry the state from one sample to the next, so passes must run in order.
        const float band = (first_ + gain_ * (input - second_)) / (1 + gain_ * (gain_ + damping));
        const float low = second_ + gain_ * band;
        first_ = 2 * band - first_;
        second_ = 2 * low - second_;
        return {low, band};
    }

private:
    float gain_ = 0, first_ = 0, second_ = 0;
};

class Oscillator {
public:
    Oscillator(Wave wave, std::uint64_t seed) : wave_(wave), random_(seed) {}

    void tune(float hz, float age) {
        constexpr float highest = 18000;
        // Vibrato can bend a note up by an octave, so 16000 could become 32000, beyond what the
        // sample rate can hold.
        hz = std::min(hz, highest);
        advance_ = hz * tick;
        // Struck things ring brightly at first and mellow as they fade.
        if (wave_ == Wave::Pluck) brightness_ = 0.25f + 1.5f * std::exp(-14 * age);
        // High bells start duller: the 0.9 holds up to 1333 Hz, and at 2400 Hz the start is 0.5.
        if (wave_ == Wave::Bell) brightness_ = std::min(0.9f, 1200 / hz) * std::exp(-5 * age);
        if (wave_ != Wave::Noise) return;
        // For noise the pitch is the centre of the band that is let through.
        band_.tune(hz);
        // A low band holds less of the noise, so it needs more gain to be as loud.
        brightness_ = std::sqrt(9000 / hz);
    }

    float next() {
        constexpr float bellPartial = 3.5f;
        phase_ = wrap(phase_ + advance_, 1);
        const float angle = 2 * pi * phase_;
        switch (wave_) {
            case Wave::Sine: return std::sin(angle);
            case Wave::Triangle: return 4 * pingPong(phase_ + 0.25f, 0.5f) - 1;
            // Two saws half a cycle apart cancel each other's slope and leave a flat 1 or -1: at
            // phase 0.25 they are -0.5 and 0.5.
            case Wave::Square: return 0.6f * (saw(phase_) - saw(wrap(phase_ + 0.5f, 1)));
            case Wave::Saw: return 0.8f * saw(phase_);
            case Wave::Pluck: return std::sin(angle + brightness_ * std::sin(angle));
            case Wave::Bell:
                // The partial keeps a phase of its own because 3.5 is not whole: one worked out
                // from the wrapped main phase would jump at each wrap.
                partial_ = wrap(partial_ + bellPartial * advance_, 1);
                return std::sin(angle + brightness_ * std::sin(2 * pi * partial_));
            case Wave::Noise: return brightness_ * band_.pass(random_.range(-1, 1)).band;
        }
        return 0;
    }

private:
    /// The jump is rounded over two samples, which keeps high notes free of aliasing.
    float saw(float phase) const {
        // Each correction acts only within one advance of the jump. At phase 0 the first is 1 and
        // the second 0, so the result is 0, midway across the jump. The advance must be above 0.
        const float after = std::max(1 - phase / advance_, 0.f), before = std::max(1 - (1 - phase) / advance_, 0.f);
        return 2 * phase - 1 + after * after - before * before;
    }

    Wave wave_;
    Random random_;
    Filter band_;
    float phase_ = 0, partial_ = 0, advance_ = 0, brightness_ = 0;
};

/// Starts and ends at 0, so that no note clicks.
float envelope(const Voice& voice, float age, float held) {
    // e^-4.6 is about 0.01, so a note has faded to one percent after its decay time. A decay of 0
    // means no fade.
    constexpr float toOnePercent = -4.6f;
    const float fade = voice.decay > 0 ? std::exp(toOnePercent * age / voice.decay) : 1;
    // Stays at 1 while the note is held, then falls to 0 over the release; squaring it makes the
    // end gentler.
    const float tail = 1 - clamp01((age - held) / voice.release);
    return voice.volume * clamp01(age / voice.attack) * fade * tail * tail;
}

Samples renderNote(const Voice& voice, Slide pitch, float held, std::uint64_t seed) {
    // Cut down to whole blocks, so that the inner loop never writes past the end: 0.14 seconds is
    // 6174 samples, of which 6160 are kept. The shortest release alone gives 132 samples, so a
    // note is never empty.
    Samples samples(samplesIn(held + voice.release) / blockSize * blockSize);
    Oscillator oscillator(voice.wave, seed);
    Filter lowpass;
    const bool filtered = voice.lowpass.from > 0;
    for (std::size_t block = 0; block < samples.size(); block += blockSize) {
        const float age = static_cast<float>(block) * tick;
        // A vibrato of 1 semitone swings the pitch by a factor of up to 2^(1/12), about 1.06,
        // either way.
        const float bend = std::exp2(voice.vibrato / 12 * std::sin(2 * pi * voice.rate * age));
        oscillator.tune(valueAt(pitch, age / held) * bend, age);
        if (filtered) lowpass.tune(valueAt(voice.lowpass, age / held));

        // Loudness is interpolated across the block, as a step at each block's edge would be heard
        // as a buzz.
        const float from = envelope(voice, age, held), to = envelope(voice, age + blockSize * tick, held);
        for (std::size_t i = 0; i < blockSize; ++i) {
            const float raw = oscillator.next();
            samples[block + i] = (filtered ? lowpass.pass(raw).low : raw) * lerp(from, to, float(i) / blockSize);
        }
    }
    return samples;
}

/// What runs past the end comes back at the start, which makes a loop seamless.
void addWrapped(Samples& mix, const Samples& note, std::size_t start, float gain) {
    std::size_t at = start % mix.size();
    for (const float sample : note) {
        mix[at] += sample * gain;
        if (++at == mix.size()) at = 0;
    }
}

void addVoice(Samples& mix, const Voice& voice, float beat, std::uint64_t seed) {
    // Music repeats itself, so most notes are rendered only once.
    std::map<std::tuple<float, float, float>, Samples> rendered;
    for (const Note& note : voice.notes) {
        // The key leaves out start and gain, which are applied while mixing, and the voice, since
        // the map lives for one voice only.
        Samples& samples = rendered[{note.pitch.from, note.pitch.to, note.length}];
        // The new entry is already counted in the size, so each different note of the voice gets a
        // seed of its own.
        if (samples.empty()) samples = renderNote(voice, note.pitch, note.length * beat, seed + rendered.size());
        float gain = 1, start = note.start;
        // The first pass is the note itself. With a feedback of 0.3 the gains run 1, 0.3, 0.09,
        // 0.027.
        for (int repeat = 0; repeat <= voice.echoes(); ++repeat, gain *= voice.feedback, start += voice.echo)
            addWrapped(mix, samples, samplesIn(start * beat), gain);
    }
}

}  // namespace

Samples synthesise(const Recipe& recipe) {
    Samples mix(samplesIn(recipe.seconds()));
    std::uint64_t seed = 0;
    for (const Voice& voice : recipe.voices) addVoice(mix, voice, recipe.secondsPerBeat(), seed += 1000);

    // Starts just above 0 so that a silent mix does not divide by zero.
    float peak = 1e-6f;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    for (float& sample : mix) sample *= recipe.level / peak;
    return mix;
}

}  // namespace tembarol::audio
