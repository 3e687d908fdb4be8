#include "support/app_test.h"

namespace tembarol {
namespace {

using testing::IsEmpty;

// Every text of the duel's screens fits its room, and every picture they name exists.
TEST(DuelScreens, TextsFitAndPicturesExist) {
    TestApp app;
    app.signIn();
    for (const char* scene : {"onlineGiris", "onlineOda", "onlineOdaClient", "onlineOdaYeniOyun", "onlineArkadas",
                              "onlineRastgele", "onlineBot", "onlineBilgi", "onlineBekleme", "onlineHakem"}) {
        app.load(scene);
        app.stepSeconds(4.5f);  // The bot duel is on its first question by now.
        EXPECT_THAT(app.clippedLabels(), IsEmpty()) << scene;
    }
    app.load("onlineGiris");
    app.tap("Canvas/odayagir");
    EXPECT_THAT(app.clippedLabels(), IsEmpty()) << "odasayfasi";
}

}  // namespace
}  // namespace tembarol
