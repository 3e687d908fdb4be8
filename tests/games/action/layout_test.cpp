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
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "KeskinKenar"; }, 1));
    load("KeskinKenarMenu");
    stepSeconds(1);
    ASSERT_EQ(scene().name(), "KeskinKenarMenu");
    EXPECT_THAT(clippedLabels(), IsEmpty());
    EXPECT_TRUE(visible("geri"));
}

}  // namespace
}  // namespace tembarol
