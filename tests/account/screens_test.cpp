#include "account/leaving_screens.h"
#include "account_fixture.h"
#include "engine/render/label.h"
#include "shell/keys.h"
#include "shell/text/design_texts.h"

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

// In English no text that the layouts were built with is left in Turkish; in Turkish they keep their own.
TEST(AccountScreens, LayoutsSpeakThePlayersLanguage) {
    TestApp app;
    app.signIn();
    // Letters that English texts never hold.
    const auto turkishLetters = [](std::string_view text) {
        for (const std::string_view letter : {"ç", "ğ", "ı", "ö", "ş", "ü", "Ç", "Ğ", "İ", "Ö", "Ş", "Ü"})
            if (text.find(letter) != std::string_view::npos) return true;
        return false;
    };
    app.settings().set(key::dil, "us");
    // The day's scores are left out: the language file names their games a frame later.
    for (const std::string_view scene :
         {"login",          "YeniKayit",    "CanliDestek", "ParolaUnuttum", "ayarlar",     "dogrulama", "MailDogrulama",
          "TelefonKontrol", "TelefonOnayi", "HesabimiSil", "Friends",       "Friendistek", "FriendAdd", "Referanslarim",
          "liderler",       "liderTablosu", "ProfilResmi", "gundem",        "bildirimler", "astronomi", "Mesajlar",
          "BilgiSayfasi",   "destek",       "bilgi2",      "outPage"}) {
        // One frame in, before the language file and any reply: only the layout's texts are there.
        app.load(scene);
        std::vector<std::string> turkish;
        app.scene().find("Canvas")->visit([&](Object& each) {
            if (const Label* label = each.get<Label>(); label && turkishLetters(label->text))
                turkish.push_back(each.path() + ": " + label->text);
        });
        EXPECT_THAT(turkish, IsEmpty()) << scene;
    }
    EXPECT_EQ(app.text("Canvas/Title"), "Logged Out");
    EXPECT_EQ(designText(app.behaviour<account::LogoutScreen>(), "Giriş Yap"), "Log In");
    EXPECT_EQ(designText(app.behaviour<account::LogoutScreen>(), "Tembarol"), "Tembarol");
    EXPECT_EQ(designText(app.behaviour<account::LogoutScreen>(), "Puan: {}", 12), "Score: 12");
    // A language picked on the screen is read at once, without waiting for the next load.
    app.settings().set(key::dil, "tr");
    EXPECT_EQ(designText(app.behaviour<account::LogoutScreen>(), "Puan: {}", 12), "Puan: 12");

    app.settings().set(key::dil, "tr");
    app.load("outPage");
    EXPECT_EQ(app.text("Canvas/Title"), "Çıkış Yapıldı");
    EXPECT_EQ(designText(app.behaviour<account::LogoutScreen>(), "Giriş Yap"), "Giriş Yap");
    app.logged.clear();  // the logout page leaves the adverts no player file to count in
}

}  // namespace
}  // namespace tembarol
