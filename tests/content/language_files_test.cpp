#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/text.h"
#include "shell/game_registry.h"

// The language files as they ship. Screens read them by line number, so both must keep every line in its place.
namespace tembarol {
namespace {

std::vector<std::string> languageFile(const char* name) {
    std::ifstream file(std::filesystem::path(TEMBAROL_CONTENT) / "ulke" / name, std::ios::binary);
    std::stringstream whole;
    whole << file.rdbuf();
    return text::split(whole.str(), '\n');
}

TEST(LanguageFiles, BothHaveTheSameLinesAndNameEveryGameInTheRegistrysOrder) {
    const std::vector<std::string> turkish = languageFile("tr.txt"), english = languageFile("us.txt");
    ASSERT_EQ(turkish.size(), english.size());
    for (std::size_t n = 0; n < turkish.size(); ++n)
        EXPECT_EQ(turkish[n].empty(), english[n].empty()) << "line " << n << ": " << turkish[n] << english[n];

    // The Turkish names are the registry's own, so a game added out of order shows another game's name.
    for (const GameInfo& game : allGames()) {
        EXPECT_EQ(turkish.at(game.titleLine().number), game.title);
        EXPECT_EQ(turkish.at(game.overlayNameLine().number), game.displayName);
    }
    EXPECT_EQ(turkish.at(gameList()[1].titleLine().number), gameList()[1].title);  // The farm.
}

}  // namespace
}  // namespace tembarol
