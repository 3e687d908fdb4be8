#include "engine/render/label.h"
#include "games/frame/game_reward_frame.h"
#include "shell/keys.h"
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

// The games that answer the result panel's buttons themselves still have the frame caption them.
TEST_F(GridLanguageTest, TheButtonsThatTheGameAnswersItselfAreCaptionedToo) {
    signIn();
    settings().set(key::dil, "us");
    for (const char* name : {"BeyinGocu", "Dino", "KeskinKilic", "UzayanSopa", "BlokYerlestir"}) {
        open(name);
        behaviour<GameRewardFrame>().diller();
        step(2);
        EXPECT_EQ(object("Canvas/Result/Card/tekraroyna").getInChildren<Label>().front()->text, "Play Again") << name;
    }
    for (const char* name : {"BeyinGocu", "UzayanSopa"}) {
        open(name);
        behaviour<GameRewardFrame>().diller();
        step(2);
        EXPECT_EQ(object("Canvas/Result/Card/anamenu").getInChildren<Label>().front()->text, "Main Menu") << name;
    }
}

}  // namespace
}  // namespace tembarol
