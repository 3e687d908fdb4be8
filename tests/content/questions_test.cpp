#include <gmock/gmock.h>

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "core/text.h"
#include "shell/kept_objects.h"
#include "shell/text/questions.h"

// The question files as they ship: the knowledge arena and the duel draw a line number up to each level's count, so
// every line must be a whole question that a player can read and answer before the clock runs out.
namespace tembarol {
namespace {

// Longest question and option, in letters, that still fit their boxes and read within the eighteen seconds.
constexpr std::size_t longestQuestion = 150;
constexpr std::size_t longestOption = 45;

struct Level {
    int number;
    int drawnLines;  ///< How many lines the app draws from.
    bool present;
    std::vector<std::string> lines;
};

std::optional<std::vector<std::string>> readLines(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    std::stringstream whole;
    whole << file.rdbuf();
    std::vector<std::string> lines = text::split(whole.str(), '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();  // The final line feed ends a line; it starts none.
    return lines;
}

const std::vector<Level>& levels() {
    static const std::vector<Level> all = [] {
        DontDestroy3 counts;
        counts.setQuestionCounts();
        std::vector<Level> read;
        for (const auto& [number, drawn] :
             {std::pair{1, counts.ckolay1}, {2, counts.kolay1}, {3, counts.orta1}, {4, counts.zor1}}) {
            const auto lines = readLines(fmt::format("{}/{}", TEMBAROL_CONTENT, questionPath(number)));
            read.push_back({number, drawn, lines.has_value(), lines.value_or(std::vector<std::string>{})});
        }
        return read;
    }();
    return all;
}

std::string where(const Level& level, std::size_t index) {
    return questionPath(level.number) + ":" + std::to_string(index + 1);
}

TEST(QuestionFiles, HoldEveryLineTheAppDraws) {
    for (const Level& level : levels()) {
        EXPECT_TRUE(level.present) << questionPath(level.number) << " is missing";
        EXPECT_GE(static_cast<int>(level.lines.size()), level.drawnLines) << questionPath(level.number);
    }
}

TEST(QuestionFiles, EveryLineIsAQuestionWithFourDistinctOptionsAndOneRightLetter) {
    for (const Level& level : levels()) {
        for (std::size_t i = 0; i < level.lines.size(); ++i) {
            const std::string& line = level.lines[i];
            ASSERT_EQ(text::sanitized(line), line) << where(level, i) << " is not UTF-8";
            EXPECT_EQ(text::split(line, '~').size(), 6u) << where(level, i) << " has a stray field";
            const auto question = Question::parse(line);
            ASSERT_TRUE(question) << where(level, i);
            EXPECT_FALSE(text::trim(question->text).empty()) << where(level, i);
            EXPECT_EQ(question->dogrucevap.size(), 1u) << where(level, i);
            EXPECT_TRUE(question->rightOption()) << where(level, i) << " names no option: " << question->dogrucevap;
            std::set<std::string> options;
            for (const std::string& option : question->options) {
                EXPECT_FALSE(text::trim(option).empty()) << where(level, i);
                EXPECT_EQ(text::trim(option), option) << where(level, i) << " pads an option";
                options.insert(text::lower(option));
            }
            EXPECT_EQ(options.size(), 4u) << where(level, i) << " repeats an option";
        }
    }
}

TEST(QuestionFiles, NoQuestionIsAskedTwice) {
    std::map<std::string, std::string> firstSeen;
    for (const Level& level : levels()) {
        for (std::size_t i = 0; i < level.lines.size(); ++i) {
            const auto question = Question::parse(level.lines[i]);
            if (!question) continue;  // Reported by the test of the line format.
            const auto [seen, isNew] = firstSeen.emplace(text::lower(text::trim(question->text)), where(level, i));
            EXPECT_TRUE(isNew) << where(level, i) << " repeats " << seen->second << ": " << question->text;
        }
    }
}

// A player who always taps the same letter must gain nothing from it.
TEST(QuestionFiles, SpreadTheRightLetterEvenly) {
    for (const Level& level : levels()) {
        std::map<std::string, int> right;
        for (const std::string& line : level.lines)
            if (const auto question = Question::parse(line)) ++right[question->dogrucevap];
        const double total = static_cast<double>(level.lines.size());
        if (total == 0) continue;  // A file that is missing or empty fails the test of the line counts.
        for (std::string_view letter : optionLetters) {
            const double share = right[std::string(letter)] / total;
            EXPECT_GE(share, 0.18) << questionPath(level.number) << " " << letter;
            EXPECT_LE(share, 0.32) << questionPath(level.number) << " " << letter;
        }
    }
}

TEST(QuestionFiles, QuestionsAndOptionsAreShortEnoughToRead) {
    for (const Level& level : levels()) {
        for (std::size_t i = 0; i < level.lines.size(); ++i) {
            const auto question = Question::parse(level.lines[i]);
            if (!question) continue;
            EXPECT_LE(text::decode(question->text).size(), longestQuestion) << where(level, i);
            for (const std::string& option : question->options)
                EXPECT_LE(text::decode(option).size(), longestOption) << where(level, i) << ": " << option;
        }
    }
}

}  // namespace
}  // namespace tembarol
