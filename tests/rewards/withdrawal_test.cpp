/*
 * Drives the withdrawal flow from the entry scene hediyeatolyesi through the form TalepOlustur to
 * the request list Talepisteklerim. Tests sign in first, then set the verification settings or
 * canned server replies, because the scenes act on them as they load. The balance in
 * DontDestroy2::tutar is shared between the scenes, so a sent request also changes what the form
 * allows on the next visit.
 */
#include "engine/ui/controls.h"
#include "shell/kept_objects.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

class WithdrawalTest : public AppTest {
protected:
    bool enabled(std::string_view path) { return object(path).get<ui::Button>()->interactable; }
    // Both settings are needed before hediyeatolyesi loads; with telefon at "0" the player ends up
    // in HesapDogrulama instead.
    void verify() {
        settings().set(TextKey{"telefon"}, "1");
        settings().set(TextKey{"hesapOnayi"}, "1");
    }
    // Opens the form directly and so passes by the checks of the entry scene, which is why its
    // callers need no verify().
    void openForm() {
        open("TalepOlustur");
        step(3);
    }
    // The address holds a space, an ampersand and Turkish letters on purpose, so that the request
    // shows whether they are encoded. Passing "" leaves the surname empty.
    void fillIn(std::string_view surname = "Yıldız") {
        type("ad", "Deniz");
        type("soyad", surname);
        type("adres", "Çiçek Sk. 5 & 7, İzmir");
    }
};

TEST_F(WithdrawalTest, AVerifiedPlayerSendsARequestThatIsListedAfterwards) {
    signIn();
    verify();
    load("hediyeatolyesi");
    step(2);
    ASSERT_EQ(scene().name(), "TalepOlustur");
    step(3);
    EXPECT_EQ(text("hesap"), "25.00");
    EXPECT_EQ(text("talep"), "Bakiyenin tamamı için talep oluşturabilirsin.");
    ASSERT_TRUE(enabled("cekBtn"));

    fillIn();
    tap("cekBtn");
    step(3);
    EXPECT_EQ(text("sonuc"), "Talebin alındı.\nDurumunu talepler sayfasından izleyebilirsin.");
    EXPECT_FALSE(enabled("cekBtn"));
    // The emptied balance outlives this scene, and it is what closes the form when the test comes
    // back to it below.
    EXPECT_EQ(behaviour<DontDestroy2>().tutar, "0");
    // The ampersand must arrive as %26, or the server would read the rest of the address as
    // another parameter.
    EXPECT_THAT(http().requests("talepver.php").back(),
                testing::HasSubstr("&ad=Deniz&soyad=Y%C4%B1ld%C4%B1z&adres=%C3%87i%C3%A7ek%20Sk.%205%20%26%207"));

    tap("taleplerBtn");
    step(3);
    EXPECT_EQ(text("miktar"), "25.00");
    EXPECT_EQ(text("tarih"), "02.03.2026 10:00");
    EXPECT_EQ(text("durum"), "İnceleniyor");

    // The form keeps the payee, and the emptied balance closes it.
    tap("geri");
    step(3);
    EXPECT_EQ(text("ad"), "Deniz");
    EXPECT_EQ(text("sonuc"), "Şu anda çekim talebi oluşturamazsın.");
    EXPECT_FALSE(enabled("cekBtn"));
}

TEST_F(WithdrawalTest, AFailedRequestIsNotShownAsSent) {
    signIn();
    openForm();
    // Gives the balance a known value, so the last check shows that a refused request does not
    // empty it.
    behaviour<DontDestroy2>().tutar = "25.00";
    http().refuse("talepver.php");
    fillIn();
    tap("cekBtn");
    step(3);
    EXPECT_EQ(text("sonuc"), "Bir hata oluştu. Lütfen tekrar dene.");
    EXPECT_TRUE(enabled("cekBtn"));
    EXPECT_EQ(behaviour<DontDestroy2>().tutar, "25.00");
}

TEST_F(WithdrawalTest, AnEmptyFieldSendsNothing) {
    signIn();
    openForm();
    fillIn("");
    tap("cekBtn");
    step(2);
    EXPECT_EQ(text("sonuc"), "Ad, soyad ve adres boş bırakılamaz.");
    EXPECT_THAT(http().requests("talepver.php"), testing::IsEmpty());
}

TEST_F(WithdrawalTest, WithWithdrawalsClosedTheEntryScreenAsksTheServer) {
    signIn();
    behaviour<DontDestroy2>().cekimkontrol = "0";
    // The field behind the "~" decides: "0" keeps the player on the entry scene and "1" leads on
    // to the form, here without verify().
    http().answer("talep.php", "!İnceleniyor~0");
    load("hediyeatolyesi");
    step(3);
    EXPECT_EQ(scene().name(), "hediyeatolyesi");

    http().answer("talep.php", "!Açık~1");
    load("hediyeatolyesi");
    step(3);
    EXPECT_EQ(scene().name(), "TalepOlustur");
}

// The app's own server answers within the frame in which the entry screen has already asked to be replaced.
TEST_F(WithdrawalTest, AnUnverifiedPlayerFromTheMenuIsSentToVerification) {
    signIn();
    settings().put("yardim", std::string("1"));  // No welcome over the menu.
    load("AnaProfil");
    step(3);
    ASSERT_EQ(settings().get(TextKey{"telefon"}), "0");
    tap("para");
    step(5);
    EXPECT_EQ(scene().name(), "HesapDogrulama");
    EXPECT_EQ(http().requests("t1a2/talep.php").size(), 1u);
}

// The first reply has an amount and a date but no third field, and even those two are not shown:
// the labels change together or stay at "-".
TEST_F(WithdrawalTest, AStatusReplyShortOfAFieldChangesNothing) {
    signIn();
    for (const char* body : {"x5.00~01.03.2026", "x", ""}) {
        http().answer("talepler.php", body);
        load("Talepisteklerim");
        step(3);
        EXPECT_EQ(text("miktar"), "-") << body;
        EXPECT_EQ(text("tarih"), "-") << body;
        EXPECT_EQ(text("durum"), "-") << body;
    }
    logged.clear();  // The short replies are logged as they end the step.
}

}  // namespace
}  // namespace tembarol
