#include "support/app_test.h"

namespace tembarol {
namespace {

using LevelInfoTest = AppTest;

TEST_F(LevelInfoTest, ShowsThePointsOfThePlayersPlatformInLevelOrder) {
    struct Case {
        std::string platform;
        std::vector<std::string> shown;
    };
    signIn();
    const auto asked = http().requests("puanlar.php").size();
    for (const Case& device : {Case{"android", {"1", "2", "3", "4", "5"}}, Case{"ios", {"6", "7", "8", "9", "10"}},
                               Case{"almanya", {"-", "-", "-", "-", "-"}}}) {
        SCOPED_TRACE(device.platform);
        settings().set(TextKey{"platform"}, device.platform);
        http().answer("puanlar.php", "!1~2~3~4~5~6~7~8~9~10");
        load("rutbe");
        step(3);
        for (int level = 0; level < 5; ++level) EXPECT_EQ(text("t" + std::to_string(26 + level)), device.shown[level]);
        EXPECT_EQ(text("t16"), "Çaylak");
        EXPECT_EQ(text("t21"), "Arenada büyük ödül 70 puan");
    }
    EXPECT_EQ(http().requests("puanlar.php").size(), asked + 2);

    key(KeyCode::Escape);
    step();
    EXPECT_EQ(scene().name(), "AnaProfil");
}

}  // namespace
}  // namespace tembarol
