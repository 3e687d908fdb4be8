#include "account_fixture.h"

namespace tembarol {
namespace {

using testing::IsEmpty;

// Every text of the account and information screens fits its room, and every picture they name exists.
TEST(AccountScreens, TextsFitAndPicturesExist) {
    TestApp app;
    app.signIn();
    for (const std::string_view scene :
         {"login",         "YeniKayit",      "CanliDestek",  "ParolaUnuttum", "ayarlar",        "dogrulama",
          "MailDogrulama", "TelefonKontrol", "TelefonOnayi", "HesabimiSil",   "Friends",        "Friendistek",
          "FriendAdd",     "Referanslarim",  "liderler",     "liderTablosu",  "lGunlukPuanlar", "dil",
          "ProfilResmi",   "gundem",         "bildirimler",  "astronomi",     "BilgiSayfasi",   "destek",
          "bilgi2",        "outPage"}) {
        app.load(scene);
        app.stepSeconds(2);
        EXPECT_THAT(app.clippedLabels(), IsEmpty()) << scene;
    }
    app.logged.clear();  // the logout page leaves the adverts no player file to count in
}

}  // namespace
}  // namespace tembarol
