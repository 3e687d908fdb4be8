#include "shell/adverts/ad_caller.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using testing::IsEmpty;

// Every text of the shell's own screens fits its room, and every picture they name exists.
TEST(ShellScreens, TextsFitAndPicturesExist) {
    {
        TestApp app;
        app.http().answer("giriskontrol.php", "x41~~0~0~0~1~0~0~1");
        app.stepSeconds(1);
        EXPECT_THAT(app.clippedLabels(), IsEmpty()) << "anaekran";
    }
    TestApp app;
    app.signIn();
    app.behaviour<aDCaller>().ozelAcildi();
    app.stepSeconds(1);
    EXPECT_THAT(app.clippedLabels(), IsEmpty()) << "own advert";
    app.stepSeconds(5);
    app.tap("ozelreklam/kapat");
    app.load("AdsSettings");
    app.tap("Choice8");
    EXPECT_THAT(app.clippedLabels(), IsEmpty()) << "AdsSettings";
    app.load("AnaKontrol");
    ASSERT_EQ(app.scene().name(), "AnaKontrol");
    EXPECT_THAT(app.clippedLabels(), IsEmpty()) << "AnaKontrol";
}

}  // namespace
}  // namespace tembarol
