#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"

/// The four question files, sorular/seviye1.txt (easiest) to seviye4.txt, which the knowledge arena and the duel read.
/// A line is "question~A~B~C~D~right letter".
namespace tembarol {

inline constexpr int questionLevels = 4;
inline constexpr std::array<std::string_view, 4> optionLetters{"A", "B", "C", "D"};

struct Question {
    std::string text;
    std::array<std::string, 4> options;
    std::string dogrucevap;  ///< The right letter, trimmed.

    /// Nothing for a line with fewer than six fields. Further fields are ignored.
    static std::optional<Question> parse(std::string_view line);

    /// 0 to 3; nothing when the letter is none of the four, so that no option is right.
    std::optional<int> rightOption() const;
};

/// Levels count from 1.
std::string questionPath(int level);
/// A line number from 1 to the level's count in `DontDestroy3`; 1 while that count is 0.
int drawQuestionLine(const Behaviour& asker, int level);
/// Lines count from 1. Nothing, and a warning in the log, when the file or the line is missing or malformed.
std::optional<Question> readQuestion(const Platform& platform, int level, int lineNumber);

}  // namespace tembarol
