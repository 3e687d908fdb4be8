#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

/// Sound recipes, as docs/sounds.md describes them, and the synthesiser that turns one into samples.
namespace tembarol::audio {

enum class Wave { Sine, Triangle, Square, Saw, Pluck, Bell, Noise };

/// A frequency in Hz that moves from one value to another in the course of a note.
struct Slide {
    float from = 0, to = 0;
};

struct Note {
    float start = 0, length = 0;  ///< In beats.
    Slide pitch;
};

/// One line of a recipe.
struct Voice {
    Wave wave = Wave::Sine;
    float volume = 1;
    float at = 0, step = 0.1f;                          ///< In beats.
    float attack = 0.004f, decay = 0, release = 0.04f;  ///< In seconds.
    float vibrato = 0, rate = 6;                        ///< Semitones, and swings per second.
    float echo = 0, feedback = 0.3f;                    ///< Beats between repeats, and what each keeps of the last.
    Slide lowpass;
    std::vector<Note> notes;

    /// How many repeats of the echo are loud enough to matter.
    int echoes() const;
};

struct Recipe {
    float tempo = 60;
    float loop = 0;  ///< In beats; 0 for a sound that ends.
    float level = 0.5f;
    std::vector<Voice> voices;

    float secondsPerBeat() const { return 60 / tempo; }
    float seconds() const;
};

struct BadRecipe : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws `BadRecipe`, which says what is wrong and where.
Recipe parseRecipe(std::string_view text);

inline constexpr int sampleRate = 44100;
/// One channel, from -1 to 1.
using Samples = std::vector<float>;

Samples synthesise(const Recipe& recipe);

}  // namespace tembarol::audio
