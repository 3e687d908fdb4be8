#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "shell/text/questions.h"

/// Reading the question files as an editor does: which questions ask one thing twice, and which right options give
/// themselves away. Turkish joins suffixes to its words, so words are compared by their first letters.
namespace tembarol::question_checks {

/// The words of a text in Turkish lower case; a word ends at an apostrophe, so "Kalay'ın" is "kalay".
std::vector<std::string> words(std::string_view text);
/// The first five letters of a word, which most Turkish suffixes leave alone: "ülkesinin" and "ülkesi" are "ülkes".
std::string stem(std::string_view word);

struct Asked {
    std::string where;
    Question question;
};

struct Repeat {
    std::size_t first;
    std::size_t second;
    std::string why;
};

/// Whether two questions ask one fact twice, judged against the wording of a whole set of questions: a word that
/// many of them use says less about what a question asks than a rare one.
class Repeats {
public:
    explicit Repeats(const std::vector<Question>& wording);

    /// Nothing when the two ask different things.
    std::optional<std::string> why(const Question& first, const Question& second) const;

    struct Read;
    std::optional<std::string> why(const Read& first, const Read& second) const;

private:
    double weight(const std::string& stem) const;
    double rareWeight(const std::string& stem) const;

    double total_;
    std::unordered_map<std::string, int> inQuestions_;
};

/// Pairs that ask one fact twice: the same stem; the same right answer (or one letter apart, as a name spelled two
/// ways) with the stems sharing most of their rare words; or one question's answer asked in the other's stem and the
/// other way round, as "the capital of X" beside "Y is the capital of".
std::vector<Repeat> repeats(const std::vector<Asked>& questions);

/// A word of the right option whose stem the question also holds, while no wrong option repeats any of the
/// question's words; nothing when the wording favours no option.
std::optional<std::string> givenAway(const Question& question);

/// Whether one option is longer than the other three, and whether that one is right.
struct Longest {
    bool alone;
    bool right;
};
Longest longestOption(const Question& question);

/// The share of runs of four lines whose right letters are A, B, C and D in some order; drawn freely, about 9 %.
double shareOfFourLetterRuns(const std::vector<std::string>& rightLetters);

}  // namespace tembarol::question_checks
