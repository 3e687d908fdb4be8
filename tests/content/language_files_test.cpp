#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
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

// Wherever a game is named (the game list, the menus, the rankings, the friends' scores, the tasks and the games'
// own screens), English players read one name for it: the one of its title line.
TEST(LanguageFiles, EachGameHasOneEnglishName) {
    const std::vector<std::string> turkish = languageFile("tr.txt"), english = languageFile("us.txt");
    std::map<std::string, std::string> englishName;  // By either of its Turkish names.
    for (const GameInfo& game : allGames()) {
        const std::string name = english.at(game.titleLine().number);
        for (const std::string_view turkishName : {game.title, game.displayName})
            if (!turkishName.empty()) englishName.emplace(turkishName, name);
    }
    const std::string task = ": ", taskEnglish = ": win ";
    for (std::size_t n = 0; n < turkish.size(); ++n) {
        const std::string& line = turkish[n];
        if (const auto named = englishName.find(line); named != englishName.end()) {
            EXPECT_EQ(english[n], named->second) << "line " << n + 1 << ", " << line;
        }
        // "<game>: 40 kez kazan" is "<game>: win 40 times".
        const std::size_t colon = line.find(task);
        if (colon == std::string::npos || !line.ends_with(" kez kazan")) continue;
        if (const auto named = englishName.find(line.substr(0, colon)); named != englishName.end()) {
            EXPECT_TRUE(english[n].starts_with(named->second + taskEnglish)) << "line " << n + 1 << ", " << english[n];
        }
    }

    std::ifstream file(std::filesystem::path(TEMBAROL_CONTENT) / "sozluk" / "us.txt", std::ios::binary);
    for (std::string row; std::getline(file, row);) {
        const std::vector<std::string> halves = text::split(row, '\t');
        if (halves.size() != 2) continue;
        if (const auto named = englishName.find(halves[0]); named != englishName.end()) {
            EXPECT_EQ(halves[1], named->second) << "the dictionary's " << halves[0];
        }
    }
}

TEST(LanguageFiles, EnglishTextsUseUsSpelling) {
    const auto read = [](const char* folder) {
        std::ifstream file(std::filesystem::path(TEMBAROL_CONTENT) / folder / "us.txt", std::ios::binary);
        std::stringstream whole;
        whole << file.rdbuf();
        return whole.str();
    };
    std::string english = read("ulke") + read("destek") + read("koyum");
    for (const std::string& row : text::split(read("sozluk"), '\n'))
        if (const std::size_t tab = row.find('\t'); tab != std::string::npos) english += row.substr(tab) + '\n';
    const std::regex british(R"(\b(colour|advert|centre|metre|favourite|honour|cancelled|grey)s?\b)",
                             std::regex::icase);
    for (std::sregex_iterator found(english.begin(), english.end(), british), end; found != end; ++found)
        ADD_FAILURE() << "British spelling: " << found->str();
}

}  // namespace
}  // namespace tembarol
