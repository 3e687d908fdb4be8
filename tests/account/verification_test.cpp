/*
 * Walks through verifying a phone number and an e-mail address, from the overview page with its
 * two status rows to the pages that ask for a code or a link. The overview page shows flags kept
 * in the settings, so tests set them, or wait for them, before loading it. Replies come from the
 * sample server where a whole flow is played, and are scripted where the exact wording matters.
 */
#include "account/verification_screens.h"
#include "account_fixture.h"
#include "shell/keys.h"

namespace tembarol {
namespace {

using account::EmailVerificationLinkScreen;

struct VerificationTest : AppTest {};

TEST_F(VerificationTest, StatusRowsFollowTheStoredFlags) {
    struct Case {
        std::string phone, email;
    };
    signIn();
    // The two rows swap which side is verified, so neither status can pass by copying the other.
    // Only "1" counts as verified: "0" and an empty value both leave the row unverified and its
    // button on show.
    for (const Case& one : {Case{"1", "0"}, Case{"", "1"}}) {
        settings().set(key::telefon, one.phone);
        settings().set(key::hesapOnayi, one.email);
        load("HesapDogrulama");
        step(2);
        EXPECT_EQ(visible("Phone/Head/Verified"), one.phone == "1");
        EXPECT_EQ(visible("Phone/Head/Unverified"), one.phone != "1");
        EXPECT_EQ(visible("telBtn"), one.phone != "1");
        EXPECT_EQ(visible("Email/Head/Verified"), one.email == "1");
        EXPECT_EQ(visible("onayBtn"), one.email != "1");
    }
    tap("geriDon");
    step(2);
    EXPECT_EQ(scene().name(), "AnaProfil");
}

TEST_F(VerificationTest, PhoneCodeFromTheServerVerifiesTheNumber) {
    signIn();
    registerMember(*this, "Tel Test", "parola99", "tel@example.com");
    open("dogrulama");
    step(2);
    tap("telBtn");
    step(2);
    ASSERT_EQ(scene().name(), "TelefonKontrol");

    // A number with letters is refused on the first page, which stays open; the next one is
    // accepted with its leading zero and spaces.
    type("telefonText", "12ab");
    tap("KoduGonder");
    step(2);
    EXPECT_EQ(text("sonuc"), "Geçerli bir telefon numarası yaz.");
    EXPECT_TRUE(visible("ilksayfa"));

    type("telefonText", "0532 111 22 33");
    tap("KoduGonder");
    step(2);
    ASSERT_TRUE(visible("ikincisayfa"));
    EXPECT_FALSE(visible("ilksayfa"));
    EXPECT_EQ(object("sonuc").get<Label>()->text, "");
    const std::string hint = text("sonuc2");
    // The hint ends with the code, so whatever follows the last space is taken: "... 123456" gives
    // "123456".
    const std::string code = hint.substr(hint.rfind(' ') + 1);
    ASSERT_EQ(code.size(), 6u) << hint;

    // Picks a code that is sure to be wrong, whichever one was issued.
    type("kodText", code == "111111" ? "222222" : "111111");
    tap("OnayGonder");
    step(2);
    EXPECT_EQ(text("sonuc2"), "Kod yanlış.");
    // A wrong try does not end the visit: the same code still works on the same page.
    type("kodText", code);
    tap("OnayGonder");
    step(2);
    ASSERT_EQ(scene().name(), "TelefonOnayi");

    tap("AnaMenu");
    step(2);
    // The flag may arrive some time after the page has changed, and the overview page would show
    // the old status if loaded before it.
    ASSERT_TRUE(stepUntil([&] { return settings().get(key::telefon) == "1"; }, 5));
    load("dogrulama");
    step(2);
    EXPECT_TRUE(visible("Phone/Head/Verified"));
}

TEST_F(VerificationTest, CodeReplyDifferingInCaseDoesNotVerify) {
    signIn();
    open("TelefonKontrol");
    step(2);
    // The first field opens the code page; the text after the "~" can be anything.
    http().answer("telefon.php", "xonaylandı~ne olursa");
    tap("KoduGonder");
    step(2);
    http().answer("telefononay.php", "xBaşarılı");
    tap("OnayGonder");
    step(2);
    // The reply is shown to the player without its leading x, but it does not lead on to
    // TelefonOnayi.
    EXPECT_EQ(text("sonuc2"), "Başarılı");
    EXPECT_EQ(scene().name(), "TelefonKontrol");
}

TEST_F(VerificationTest, EmailLinkIsAskedForOncePerVisit) {
    signIn();
    device().setOnline(false);
    load("MailDogrulama");
    step(2);
    const std::string designed = text("acik");
    EXPECT_TRUE(http().requests("dogrulamalinki.php").empty());

    device().setOnline(true);
    load("MailDogrulama");
    step(2);
    // Now online, the page does ask, but without a registered member the answer is a failure.
    EXPECT_EQ(text("acik"), EmailVerificationLinkScreen::failed) << "a guest has no address";

    registerMember(*this, "Mail Test", "parola99", "mail@example.com");
    load("MailDogrulama");
    step(2);
    EXPECT_EQ(text("acik"), EmailVerificationLinkScreen::sent);
    // The email parameter carries the player's number, sayi, and not the address itself.
    EXPECT_THAT(http().requests("dogrulamalinki.php").back(),
                testing::HasSubstr("?email=" + std::to_string(behaviour<DontDestroy>().sayi)));

    // Set before the load, so the same successful answer is expected in English this time.
    settings().set(key::dil, "us");  // the answer in the player's language
    load("MailDogrulama");
    step(2);
    EXPECT_EQ(text("acik"), "The e-mail verification link has been sent.");
    key(KeyCode::Escape);
    step(2);
    EXPECT_EQ(scene().name(), "ayarlar");
}

}  // namespace
}  // namespace tembarol
