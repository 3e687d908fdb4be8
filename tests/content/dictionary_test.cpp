#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/text.h"

// The dictionary that puts the layouts' Turkish texts into English. A line that the reader passes over, or a second
// line for the same text, would leave a screen in Turkish without a word.
namespace tembarol {
namespace {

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
    }
}

}  // namespace
}  // namespace tembarol
