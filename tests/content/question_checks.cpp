#include "content/question_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <set>
#include <unordered_map>

#include "core/text.h"

namespace tembarol::question_checks {
namespace {

using Stems = std::set<std::string>;

// Stems found in more questions than this are the wording of many questions ("ülkesinin", "başkenti") rather than
// what one question is about.
constexpr int rareInQuestions = 10;
// How much of the rarer stems two questions with one answer must share to ask one thing.
constexpr double sameFactShare = 0.5;
// How much two mirrored questions must share besides each other's answer: "başkent" in both, say.
constexpr double mirrorShare = 0.15;
// The same when one answer is asked only in part ("Haritalar kitabı" beside "Haritalardan oluşan kitaplar"), which
// happens by chance more often and so asks for more shared wording.
constexpr double partMirrorShare = 0.35;

bool isApostrophe(char32_t c) {
    return c == U'\'' || c == U'\u2019' || c == U'\u02BC';
}

bool isWordLetter(char32_t c) {
    if (c < 0x80) return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
    if (c == U'\u00AB' || c == U'\u00BB' || c == U'\u00B0' || c == U'\u00B7') return false;  // «», °, ·
    return c >= 0xC0 && !(c >= 0x2000 && c <= 0x206F);  // General punctuation: dashes, quotes, ellipsis.
}

bool isNumber(std::string_view word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Stems stemsOf(std::string_view text) {
    Stems stems;
    for (const std::string& word : words(text)) stems.insert(stem(word));
    return stems;
}

// Levenshtein distance, given up above one: enough to see a name spelled two ways.
bool withinOneEdit(std::u32string_view a, std::u32string_view b) {
    if (a.size() > b.size()) std::swap(a, b);
    if (b.size() - a.size() > 1) return false;
    std::size_t i = 0;
    while (i < a.size() && a[i] == b[i]) ++i;
    if (i == a.size()) return true;  // The same, or one letter more at the end.
    return a.size() == b.size() ? a.substr(i + 1) == b.substr(i + 1) : a.substr(i) == b.substr(i + 1);
}

}  // namespace

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> found;
    std::u32string word;
    bool inSuffix = false;
    const auto end = [&] {
        if (!word.empty()) found.push_back(text::encode(word));
        word.clear();
    };
    for (const char32_t c : text::decode(text::lower(text))) {
        if (isWordLetter(c)) {
            if (!inSuffix) word += c;
        } else {
            end();
            // What follows an apostrophe up to the next space is the word's suffix.
            if (isApostrophe(c))
                inSuffix = true;
            else if (c == U' ' || c == U'\t')
                inSuffix = false;
        }
    }
    end();
    return found;
}

std::string stem(std::string_view word) {
    const std::u32string letters = text::decode(word);
    return text::encode(std::u32string_view(letters).substr(0, 5));
}

struct Repeats::Read {
    Stems stem;
    Stems answer;
    std::u32string answerText;  ///< The answer's words joined by spaces.
    bool answerIsNumber = false;
    std::string normalizedStem;

    explicit Read(const Question& question) {
        stem = stemsOf(question.text);
        const std::vector<std::string> answerWords = words(question.options[question.rightOption().value_or(0)]);
        answer = stemsOf(text::join(answerWords, " "));
        answerText = text::decode(text::join(answerWords, " "));
        answerIsNumber = std::all_of(answerWords.begin(), answerWords.end(), isNumber);
        normalizedStem = text::join(words(question.text), " ");
    }
};

Repeats::Repeats(const std::vector<Question>& wording) : total_(static_cast<double>(wording.size())) {
    for (const Question& question : wording)
        for (const std::string& s : stemsOf(question.text)) ++inQuestions_[s];
}

double Repeats::weight(const std::string& s) const {
    const auto found = inQuestions_.find(s);
    return std::log(std::max(total_, 1.0) / (found == inQuestions_.end() ? 1 : found->second));
}

double Repeats::rareWeight(const std::string& s) const {
    const auto found = inQuestions_.find(s);
    return found != inQuestions_.end() && found->second > rareInQuestions ? 0.0 : weight(s);
}

std::optional<std::string> Repeats::why(const Question& first, const Question& second) const {
    return why(Read(first), Read(second));
}

std::optional<std::string> Repeats::why(const Read& a, const Read& b) const {
    // The weight the two sets share over the lighter set's own.
    const auto shared = [](const Stems& x, const Stems& y, const auto& weigh) {
        double inX = 0, inY = 0, both = 0;
        for (const std::string& s : x) {
            inX += weigh(s);
            if (y.count(s)) both += weigh(s);
        }
        for (const std::string& s : y) inY += weigh(s);
        return inX > 0 && inY > 0 ? both / std::min(inX, inY) : 0.0;
    };
    const auto without = [](const Stems& from, const Stems& taken) {
        Stems rest;
        std::set_difference(from.begin(), from.end(), taken.begin(), taken.end(), std::inserter(rest, rest.end()));
        return rest;
    };
    // How much of an answer the other question's stem holds.
    const auto askedShare = [](const Stems& answer, const Stems& stem) {
        const auto held =
            std::count_if(answer.begin(), answer.end(), [&](const std::string& s) { return stem.count(s); });
        return static_cast<double>(held) / static_cast<double>(answer.size());
    };
    const auto rare = [this](const std::string& s) { return rareWeight(s); };
    const auto any = [this](const std::string& s) { return weight(s); };

    if (a.normalizedStem == b.normalizedStem) return "the same question";
    const bool sameAnswer = a.answerText == b.answerText || (a.answerText.size() >= 5 && b.answerText.size() >= 5 &&
                                                             withinOneEdit(a.answerText, b.answerText));
    // Numbers answer many different questions; a number and a few shared words are no repeat.
    if (sameAnswer && !a.answerIsNumber && shared(a.stem, b.stem, rare) >= sameFactShare)
        return "the same answer to much the same question";
    if (!a.answer.empty() && !b.answer.empty()) {
        Stems common;
        std::set_intersection(a.answer.begin(), a.answer.end(), b.answer.begin(), b.answer.end(),
                              std::inserter(common, common.end()));
        const double aAsked = askedShare(a.answer, b.stem), bAsked = askedShare(b.answer, a.stem);
        const bool whole = aAsked == 1 && bAsked == 1;
        const bool part = std::max(aAsked, bAsked) == 1 && std::min(aAsked, bAsked) >= 0.5;
        if (common.empty() && (whole || part) &&
            shared(without(a.stem, b.answer), without(b.stem, a.answer), any) >=
                (whole ? mirrorShare : partMirrorShare))
            return "each one's answer asked in the other";
    }
    return {};
}

std::vector<Repeat> repeats(const std::vector<Asked>& questions) {
    std::vector<Question> wording;
    for (const Asked& asked : questions) wording.push_back(asked.question);
    const Repeats judge(wording);
    std::vector<Repeats::Read> read;
    for (const Question& question : wording) read.emplace_back(question);
    std::vector<Repeat> found;
    for (std::size_t i = 0; i < read.size(); ++i)
        for (std::size_t j = i + 1; j < read.size(); ++j)
            if (auto why = judge.why(read[i], read[j])) found.push_back({i, j, std::move(*why)});
    return found;
}

std::optional<std::string> givenAway(const Question& question) {
    static const std::set<std::string> common{"bir", "ile", "için", "olan", "olarak", "gibi", "daha", "hem", "çok"};
    const Stems asked = stemsOf(question.text);
    const auto repeated = [&](const std::string& option) -> std::optional<std::string> {
        for (const std::string& word : words(option)) {
            if (common.count(word)) continue;
            if (text::decode(word).size() < 3 && !isNumber(word)) continue;
            if (asked.count(stem(word))) return word;
        }
        return {};
    };
    const auto right = question.rightOption();
    if (!right) return {};
    const auto word = repeated(question.options[*right]);
    if (!word) return {};
    for (int i = 0; i < 4; ++i)
        if (i != *right && repeated(question.options[i])) return {};
    return word;
}

Longest longestOption(const Question& question) {
    std::array<std::size_t, 4> lengths{};
    for (int i = 0; i < 4; ++i) lengths[i] = text::decode(question.options[i]).size();
    const auto longest = std::max_element(lengths.begin(), lengths.end());
    const bool alone = std::count(lengths.begin(), lengths.end(), *longest) == 1;
    return {alone, alone && question.rightOption() == longest - lengths.begin()};
}

double shareOfFourLetterRuns(const std::vector<std::string>& rightLetters) {
    if (rightLetters.size() < 4) return 0;
    int runs = 0;
    for (std::size_t i = 0; i + 4 <= rightLetters.size(); ++i) {
        const std::set<std::string> four(rightLetters.begin() + i, rightLetters.begin() + i + 4);
        runs += four.size() == 4;
    }
    return runs / static_cast<double>(rightLetters.size() - 3);
}

}  // namespace tembarol::question_checks
