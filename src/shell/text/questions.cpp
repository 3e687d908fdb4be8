/*
 * Draws a line number for a level and turns that line of the level's file into a Question. Levels
 * and line numbers count from 1 here, while the arrays and Fields behind them count from 0.
 */
#include "shell/text/questions.h"

#include <algorithm>

#include "core/log.h"
#include "core/random.h"
#include "core/text.h"
#include "shell/kept_objects.h"
#include "shell/text/content_text.h"

namespace tembarol {

std::optional<Question> Question::parse(std::string_view line) {
    const std::vector<std::string> fields = text::split(line, '~');
    if (fields.size() < 6) return {};
    // contentLines trims nothing, so a blank left at the line's end would otherwise keep
    // rightOption's exact comparison from matching.
    return Question{fields[0], {fields[1], fields[2], fields[3], fields[4]}, std::string(text::trim(fields[5]))};
}

std::optional<int> Question::rightOption() const {
    const auto found = std::ranges::find(optionLetters, dogrucevap);
    if (found == optionLetters.end()) return {};
    return static_cast<int>(found - optionLetters.begin());
}

std::string questionPath(int level) {
    return fmt::format("sorular/seviye{}.txt", level);
}

int drawQuestionLine(const Behaviour& asker, int level) {
    const auto& counts = kept<DontDestroy3>(asker);
    const std::array byLevel{counts.ckolay1, counts.kolay1, counts.orta1, counts.zor1};
    // at() throws for a level outside 1 to 4.
    return 1 + asker.random().below(byLevel.at(level - 1));
}

std::optional<Question> readQuestion(const Platform& platform, int level, int lineNumber) {
    const std::string path = questionPath(level);
    const Fields lines = contentLines(platform, path);
    auto question = lineNumber > 0 ? Question::parse(lines.get(lineNumber - 1)) : std::nullopt;
    if (!question) log::warning("No question on line {} of {}", lineNumber, path);
    return question;
}

}  // namespace tembarol
