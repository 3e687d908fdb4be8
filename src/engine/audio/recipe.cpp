/*
 * Parses the text of a sound recipe into voices and their notes. Each line is cut into words; a
 * first word that names a recipe setting fills that field, and any other must be a wave, which
 * makes the line a voice. Settings have to come first, because a voice's pattern is laid out
 * against the loop length as soon as its line is read. Helpers throw BadRecipe at the first fault,
 * and parseRecipe adds the line number.
 */
#include "engine/audio/recipe.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <sstream>

#include <fmt/format.h>

#include "core/text.h"

namespace tembarol::audio {
namespace {

// The lowest frequency is above 0 because slides divide by their starting value. The highest is
// below half the sample rate, where the filter's tangent would blow up.
constexpr float longestSeconds = 60, lowestHz = 10, highestHz = 16000;
constexpr std::size_t mostNotes = 4000;

// One row ties a word in the recipe to a field and its allowed range, so a new number needs only a
// new row.
template <class Owner>
struct Setting {
    std::string_view name;
    float Owner::*field;
    float low, high;
};

// The text cannot set a loop of 0; leaving the setting out is what makes a sound that ends.
constexpr Setting<Recipe> recipeSettings[] = {
    {"tempo", &Recipe::tempo, 20, 400}, {"loop", &Recipe::loop, 0.05f, 256}, {"level", &Recipe::level, 0.01f, 0.9f}};

// The lower limits of step, attack and release are above 0 because other code divides by them.
// Feedback stays below 1 so that echoes die away and the logarithm in echoes() is negative.
constexpr Setting<Voice> voiceSettings[] = {
    {"volume", &Voice::volume, 0.001f, 4}, {"at", &Voice::at, 0, 256},
    {"step", &Voice::step, 0.005f, 64},    {"attack", &Voice::attack, 0.001f, 10},
    {"decay", &Voice::decay, 0.005f, 60},  {"release", &Voice::release, 0.003f, 10},
    {"vibrato", &Voice::vibrato, 0, 12},   {"rate", &Voice::rate, 0.05f, 100},
    {"echo", &Voice::echo, 0.005f, 8},     {"feedback", &Voice::feedback, 0.01f, 0.8f}};

struct WaveName {
    std::string_view name;
    Wave wave;
    float lowpass;  ///< Takes the edge off the bright waves unless the recipe says otherwise.
};

constexpr WaveName waves[] = {{"sine", Wave::Sine, 0},        {"triangle", Wave::Triangle, 0},
                              {"square", Wave::Square, 3000}, {"saw", Wave::Saw, 3000},
                              {"pluck", Wave::Pluck, 0},      {"bell", Wave::Bell, 0},
                              {"noise", Wave::Noise, 10000}};

// Throws when no row matches, so callers can use the result unchecked. It refers into the table
// itself.
template <class Table>
auto& named(const Table& table, std::string_view name) {
    for (auto& row : table)
        if (row.name == name) return row;
    throw BadRecipe(fmt::format("'{}' is not known", name));
}

std::vector<std::string> wordsOf(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    // A word that starts with '#' ends the line as a comment, while the '#' inside "F#3" is kept.
    for (std::string word; stream >> word && !word.starts_with('#');) words.push_back(word);
    return words;
}

float number(std::string_view word, float low, float high) {
    const auto value = text::toFloat(word);
    if (!value || *value < low || *value > high)
        throw BadRecipe(fmt::format("'{}' is not a number from {} to {}", word, low, high));
    return *value;
}

/// "440", "A4", "F#3" or "Bb2".
float frequency(std::string_view word) {
    // A letter's index in this string is its semitone above C, with blanks for the black keys: C
    // is 0, E is 4, F is 5 and A is 9. A4 is therefore 12 * 4 + 9 = 57.
    constexpr std::string_view scale = "C D EF G A B";
    constexpr int semitoneOfA4 = 57;
    if (word.empty() || scale.find(word[0]) == scale.npos) return number(word, lowestHz, highestHz);

    // For a lone letter this is empty, and the octave check then refuses it: 'A' - '0' is 17.
    const std::string_view accidental = word.substr(1, word.size() - 2);
    const int octave = word.back() - '0';
    if (octave < 0 || octave > 8 || !(accidental.empty() || accidental == "#" || accidental == "b"))
        throw BadRecipe(fmt::format("'{}' is not a note", word));
    const int semitone =
        12 * octave + static_cast<int>(scale.find(word[0])) + (accidental == "#") - (accidental == "b");
    // F#3 is 36 + 5 + 1 = 42, which is 15 semitones below A4: 440 * 2^(-15/12), about 185 Hz.
    return 440 * std::exp2(static_cast<float>(semitone - semitoneOfA4) / 12);
}

Slide slide(std::string_view word) {
    // Without an arrow both ends are the same word, which gives a steady frequency.
    const auto arrow = word.find('>');
    return {frequency(word.substr(0, arrow)), frequency(arrow == word.npos ? word : word.substr(arrow + 1))};
}

template <class Owner>
void set(Owner& owner, const Setting<Owner>& setting, std::string_view value) {
    owner.*setting.field = number(value, setting.low, setting.high);
}

/// Fills in the notes, repeating the pattern to the end of a loop of `loop` beats.
void readPattern(Voice& voice, std::vector<std::string> steps, Slide hit, float loop) {
    // Bars only help the eye; they are removed before counting, so they take up no time.
    std::erase(steps, "|");
    const auto length = [&](std::size_t count) { return static_cast<float>(count) * voice.step; };
    // A loop of 8 beats with a step of 0.5 has 16 steps, so a pattern of 4 is played four times.
    // Without a loop the pattern is played once.
    const auto count = loop > 0 ? static_cast<std::size_t>(std::lround(loop / voice.step)) : steps.size();
    if (steps.size() > count) throw BadRecipe("the pattern is longer than the loop");

    // Index of the first note of the latest step, so that "-" lengthens a whole chord. After a
    // rest it equals the number of notes, and "-" lengthens nothing: "C4+E4 - . -" gives two
    // notes, each two steps long.
    std::size_t sounding = 0;
    for (std::size_t i = 0; i < count && !steps.empty(); ++i) {
        const std::string& step = steps[i % steps.size()];
        if (step == "-") {
            for (Note& note : std::span(voice.notes).subspan(sounding)) note.length += voice.step;
            continue;
        }
        sounding = voice.notes.size();
        if (step == ".") continue;
        for (const std::string& tone : text::split(step, '+'))
            voice.notes.push_back({voice.at + length(i), voice.step, tone == "x" ? hit : slide(tone)});
    }
    // Recipe::seconds() takes the last note of each voice, so a voice without notes must not get
    // through.
    if (voice.notes.empty()) throw BadRecipe("the voice has no notes");
    if (voice.notes.size() > mostNotes) throw BadRecipe("the voice has too many notes");
}

Voice readVoice(const std::vector<std::string>& words, float loop) {
    const WaveName& wave = named(waves, words.front());
    Voice voice{.wave = wave.wave, .lowpass = {wave.lowpass, wave.lowpass}};
    Slide hit{440, 440};
    std::vector<std::string> steps;
    // Words with '=' are settings and the others are steps of the pattern; the two may be mixed in
    // any order.
    for (const std::string_view word : std::span(words).subspan(1)) {
        const auto equals = word.find('=');
        const std::string_view name = word.substr(0, equals), value = word.substr(equals + 1);
        if (equals == word.npos)
            steps.emplace_back(word);
        else if (name == "pitch")
            hit = slide(value);
        else if (name == "lowpass")
            voice.lowpass = slide(value);
        else
            set(voice, named(voiceSettings, name), value);
    }
    // The pattern comes last because it needs the final pitch, start and step, which may stand
    // after the steps on the line.
    readPattern(voice, std::move(steps), hit, loop);
    return voice;
}

void readLine(Recipe& recipe, const std::vector<std::string>& words) {
    if (words.empty()) return;
    const auto setting = std::ranges::find(recipeSettings, words.front(), &Setting<Recipe>::name);
    // A misspelt setting also lands here and is reported as an unknown name by the search for its
    // wave.
    if (setting == std::end(recipeSettings)) return recipe.voices.push_back(readVoice(words, recipe.loop));
    // A loop changed after a voice was read would no longer fit the notes already laid out.
    if (words.size() != 2 || !recipe.voices.empty())
        throw BadRecipe(fmt::format("'{}' takes one number and comes before the voices", words.front()));
    set(recipe, *setting, words.back());
}

}  // namespace

int Voice::echoes() const {
    constexpr float faintest = 0.02f;
    // With a feedback of 0.3 this is 3.25, cut to 3: the third repeat is at 0.027 and a fourth
    // would be at 0.008, below the faintest.
    return echo > 0 ? static_cast<int>(std::log(faintest) / std::log(feedback)) : 0;
}

float Recipe::seconds() const {
    // Releases and echoes do not lengthen a loop; the synthesiser wraps them round to its start.
    if (loop > 0) return loop * secondsPerBeat();
    float end = 0;
    for (const Voice& voice : voices) {
        // Notes are stored in order of start, and those of a chord share their length, so no
        // earlier note of the voice ends later than the last.
        const Note& last = voice.notes.back();
        const float beats = last.start + last.length + voice.echo * static_cast<float>(voice.echoes());
        end = std::max(end, beats * secondsPerBeat() + voice.release);
    }
    return end;
}

Recipe parseRecipe(std::string_view text) {
    Recipe recipe;
    int lineNumber = 0;
    for (const std::string& line : text::split(text, '\n')) {
        ++lineNumber;
        try {
            readLine(recipe, wordsOf(line));
        } catch (const BadRecipe& fault) {
            throw BadRecipe(fmt::format("line {}: {}", lineNumber, fault.what()));
        }
    }
    if (recipe.voices.empty()) throw BadRecipe("it has no voices");
    // Also bounds the buffer the synthesiser allocates, to 2,646,000 samples.
    if (recipe.seconds() > longestSeconds) throw BadRecipe("it is longer than a minute");
    return recipe;
}

}  // namespace tembarol::audio
