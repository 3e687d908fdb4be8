#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/text.h"

// The dictionary that puts the app's own Turkish texts into English. A line that the reader passes over, or a second
// line for the same text, would leave a screen in Turkish without a word.
namespace tembarol {
namespace {

/// The `{}` fields of a text, in order.
std::vector<std::string> fields(const std::string& text) {
    std::vector<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        found.push_back(text.substr(open, close - open + 1));
    }
    return found;
}

TEST(Dictionary, EveryLineIsOneTextAndItsTranslation) {
    std::ifstream file(std::filesystem::path(TEMBAROL_CONTENT) / "sozluk" / "us.txt", std::ios::binary);
    std::stringstream whole;
    whole << file.rdbuf();
    std::vector<std::string> lines = text::split(whole.str(), '\n');
    ASSERT_FALSE(lines.empty());
    if (lines.back().empty()) lines.pop_back();

    std::set<std::string> seen;
    for (const std::string& line : lines) {
        const std::vector<std::string> halves = text::split(line, '\t');
        ASSERT_EQ(halves.size(), 2u) << line;
        EXPECT_FALSE(halves[0].empty()) << line;
        EXPECT_FALSE(halves[1].empty()) << line;
        EXPECT_NE(halves[0], halves[1]) << line;
        EXPECT_TRUE(seen.insert(halves[0]).second) << "listed twice: " << halves[0];
        // A text with values is formatted through its translation: a field more or less would throw or drop one.
        EXPECT_EQ(fields(halves[0]), fields(halves[1])) << line;
    }
}

}  // namespace
}  // namespace tembarol
