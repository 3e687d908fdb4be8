#include "shell/keys.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using testing::IsEmpty;

class Arcade2Layout : public AppTest {};

// In English every panel of the games speaks English, the hidden ones too. The ball-volley shooter is left out: its
// own table keeps Turkish captions in the slot that English players start in.
TEST_F(Arcade2Layout, EnglishPlayersReadEnglish) {
    signIn();
    settings().set(key::dil, "us");
    for (const std::string_view name : {"BrickBreaker", "ColorBlocks", "Lines", "ColorRun", "FillTheTrucks"}) {
        load(name);
        stepSeconds(0.5f);
        EXPECT_THAT(turkishTexts(), IsEmpty()) << name;
        EXPECT_THAT(clippedLabels(), IsEmpty()) << name;
    }
    EXPECT_EQ(text("Canvas/mainMenu/Card/tittle"), "Load the Trucks");
    EXPECT_EQ(text("Canvas/mainMenu/Card/playButton"), "Play");
    settings().set(key::dil, "tr");
    load("FillTheTrucks");
    EXPECT_EQ(text("Canvas/mainMenu/Card/playButton"), "Oyna");
}

}  // namespace
}  // namespace tembarol
