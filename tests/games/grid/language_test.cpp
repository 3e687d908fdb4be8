#include "support/app_test.h"

namespace tembarol {
namespace {

using GridLanguageTest = AppTest;

// Every grid and board screen, before play and as it opens, reads in English for an English player.
TEST_F(GridLanguageTest, EnglishPlayersReadTheScreensInEnglish) {
    for (const char* name : {"Tistis", "KeskinKilic", "BeyinGocu", "ToplaTirman", "Dino", "BlokYerlestir", "UzayanSopa",
                             "oyun2048", "HirsiziYakala", "ToprakAlti", "Yapboz"})
        EXPECT_THAT(untranslatedTexts(name), testing::IsEmpty()) << name;
    for (const char* name : {"SudokuMenu", "Sudoku"})
        EXPECT_THAT(untranslatedTexts(name, {"Canvas/Title"}), testing::IsEmpty()) << name;
}

}  // namespace
}  // namespace tembarol
