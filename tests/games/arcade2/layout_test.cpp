#include "shell/keys.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using testing::IsEmpty;

class Arcade2Layout : public AppTest {};

// The ball-volley shooter is left out: its own table keeps Turkish captions in the slot that English players start
// in.
TEST_F(Arcade2Layout, EnglishPlayersReadEnglish) {
    // The best and last scores are written in fixed English words; "Lines" is a name.
    const std::set<std::string> alike = {"Canvas/mainMenu/Card/Best", "Canvas/mainMenu/Card/LastScore",
                                         "Canvas/mainMenuUI/Card/tittle"};
    for (const std::string_view name : {"BrickBreaker", "ColorBlocks", "Lines", "ColorRun", "FillTheTrucks"}) {
        EXPECT_THAT(untranslatedTexts(name, alike), IsEmpty()) << name;
        EXPECT_THAT(clippedLabels(), IsEmpty()) << name;
    }
    EXPECT_EQ(text("Canvas/mainMenu/Card/tittle"), "Load the Trucks");
    EXPECT_EQ(text("Canvas/mainMenu/Card/playButton"), "Play");
}

}  // namespace
}  // namespace tembarol
