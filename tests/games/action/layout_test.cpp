/*
 * Opens the action games' screens one after another and checks that no label is clipped, that a
 * way back is visible, and that English players see no untranslated text.
 */
#include "shell/keys.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using testing::IsEmpty;

class ActionLayout : public AppTest {};

TEST_F(ActionLayout, EveryScreenFitsItsTextsAndHasAWayBack) {
    for (const std::string_view name :
         {"Atom", "KeskinKenar", "RenkCumbusu", "BombadanKac", "GokKule", "Firlayiver", "UzaySavasi"}) {
        open(name);
        stepSeconds(0.5f);
        EXPECT_THAT(clippedLabels(), IsEmpty()) << name;
        EXPECT_TRUE(visible("geri")) << name;
    }
    // The blade's menu, which stays once its score holder is there.
    load("KeskinKenarMenu");
    // The first load passes straight on to the game, so the menu is loaded again below to be
    // checked.
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "KeskinKenar"; }, 1));
    load("KeskinKenarMenu");
    stepSeconds(1);
    // Without this, the checks below could pass on the game's screen instead of the menu's.
    ASSERT_EQ(scene().name(), "KeskinKenarMenu");
    EXPECT_THAT(clippedLabels(), IsEmpty());
    EXPECT_TRUE(visible("geri"));
}

TEST_F(ActionLayout, EnglishPlayersReadEnglish) {
    for (const std::string_view name : {"Atom", "KeskinKenar", "RenkCumbusu", "BombadanKac", "GokKule", "Firlayiver",
                                        "FirlayiverMenu", "UzaySavasi"}) {
        EXPECT_THAT(untranslatedTexts(name), IsEmpty()) << name;
        // Takes no name, so it reads the scene that untranslatedTexts has just brought up; keep
        // this order.
        EXPECT_THAT(clippedLabels(), IsEmpty()) << name;
    }
    // The blade's menu stays once the game's score holder is there.
    load("KeskinKenarMenu");
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "KeskinKenar"; }, 1));
    EXPECT_THAT(untranslatedTexts("KeskinKenarMenu"), IsEmpty());
    ASSERT_EQ(scene().name(), "KeskinKenarMenu");
    EXPECT_EQ(text("Canvas/Card/Title"), "Sharp Edge");
}

}  // namespace
}  // namespace tembarol
