/*
 * Drives the password reset page and the account settings page through their form fields and
 * buttons, then checks the shown texts, the requests made and the scene reached. Each fixture's
 * helper fills in its form, taps the button and advances the app, so the assertion after it sees
 * the settled screen. Tests that need the server to accept a password change first register a
 * member of their own, and then try a password at the login to see what was really stored.
 */
#include "account/password_screens.h"
#include "account_fixture.h"

namespace tembarol {
namespace {

using testing::HasSubstr;

struct PasswordResetTest : AppTest {
    std::string code() { return behaviour<account::PasswordResetScreen>().checkCode(); }
    // The code is passed in rather than read here, so that a test can send a wrong or an already
    // used one.
    void send(std::string_view email, std::string_view typedCode) {
        type("email", email);
        type("guvenlik", typedCode);
        tap("gonder");
        step(2);
    }
};

TEST_F(PasswordResetTest, CheckCodeGuardsTheRequest) {
    open("ParolaUnuttum");
    step(2);
    EXPECT_EQ(behaviour<DontDestroy>().bannerdurumu, "1");
    // Kept as a copy, because the page replaces its code once a request is accepted.
    const std::string first = code();
    ASSERT_EQ(first.size(), 4u);
    // With the size check above, this holds the code between 1001 and 9999, so it has no leading
    // zero.
    EXPECT_GE(std::stoi(first), 1001);
    EXPECT_EQ(text("guvenlikkodu"), first);

    // The wrong code must differ from the drawn one: should the page have drawn 1234, 4321 is sent
    // instead.
    send("biri@example.com", first == "1234" ? "4321" : "1234");
    EXPECT_EQ(text("sonuc"), "Güvenlik kodu yanlış.");
    EXPECT_EQ(code(), first);
    // The code is right this time, so only the empty address can cause the refusal. Neither this
    // attempt nor the one before may reach the server.
    send("", first);
    EXPECT_EQ(text("sonuc"), "Lütfen boş alan bırakma.");
    EXPECT_TRUE(http().requests("password/index.php").empty());

    // The apostrophe arrives as a backtick (%60) and the @ as %40. ElementsAre also requires that
    // this is the only request so far.
    send("o'nur@example.com", first);
    EXPECT_EQ(text("sonuc"), "İsteğin alındı. E-postanı kontrol et.");
    EXPECT_THAT(http().requests("password/index.php"), testing::ElementsAre(HasSubstr("?email=o%60nur%40example.com")));
    EXPECT_NE(code(), first);
    // An accepted request uses its code up, so repeating the same form is refused as a wrong code.
    send("o'nur@example.com", first);
    EXPECT_EQ(text("sonuc"), "Güvenlik kodu yanlış.");
}

TEST_F(PasswordResetTest, ResetReplacesThePasswordAndAFailureIsNoSuccess) {
    signIn();
    registerMember(*this, "Sena", "eski-parola", "sena@example.com");
    open("ParolaUnuttum");
    step(2);
    http().refuse("password/index.php");
    const std::string first = code();
    send("sena@example.com", first);
    EXPECT_EQ(text("sonuc"), "Bir hata oluştu. Lütfen tekrar dene.");
    // A failed request does not use the code up, which is why the same one is accepted below once
    // the refusal is lifted.
    EXPECT_EQ(code(), first);

    http().forgetAnswers();
    send("sena@example.com", first);
    EXPECT_EQ(text("sonuc"), "İsteğin alındı. E-postanı kontrol et.");
    // Asks the server directly instead of going through the login screen, so the result depends
    // only on the stored password.
    const std::string login = ask(*this, request(engine().platform, Server::Main, "t1a2/loginislem.php")
                                             .with("id", "Sena")
                                             .with("sifre", "eski-parola")
                                             .with("v", 5));
    EXPECT_EQ(login, "1") << "the old password no longer opens the account";
}

TEST_F(PasswordResetTest, BackEndsTheKeptObjectsAndTheLoginGetsAFreshSet) {
    signIn();
    // The count must be above zero here, or the zero at the end would not tell a new object from
    // the old one.
    ASSERT_GT(behaviour<DontDestroy>().sayi, 0);
    open("ParolaUnuttum");
    step(2);
    key(KeyCode::Escape);
    step(2);
    EXPECT_EQ(scene().name(), "login");
    // Exactly one of each: a second would mean that the old set outlived the change of scene.
    EXPECT_EQ(scene().findAll<DontDestroy>().size(), 1u);
    EXPECT_EQ(scene().findAll<DontDestroy3>().size(), 1u);
    EXPECT_EQ(behaviour<DontDestroy>().sayi, 0) << "a fresh set";
}

struct AccountSettingsTest : AppTest {
    bool enabled(std::string_view path) { return object(path).get<ui::Button>()->interactable; }
    void change(std::string_view current, std::string_view next, std::string_view again) {
        type("eskisifreBox", current);
        type("yenisifreBox", next);
        type("yenisifre2Box", again);
        tap("kaydet");
        // Long enough for the answer to be on the label, and short enough that it has not been
        // hidden yet.
        stepSeconds(1.2f);
    }
};

TEST_F(AccountSettingsTest, PasswordChangeShowsTheServersAnswerThenClears) {
    signIn();
    registerMember(*this, "Selin77", "ilk-parola", "selin@example.com");
    open("ayarlar");
    step(2);
    EXPECT_FALSE(visible("sonuc"));

    change("yanlis", "yeni-parola", "yeni-parola");
    EXPECT_TRUE(visible("sonuc"));
    EXPECT_EQ(text("sonuc"), "Mevcut şifren yanlış.");
    // When the answer's time is over the label hides and the fields are emptied, after a wrong
    // password too.
    stepSeconds(4);
    EXPECT_FALSE(visible("sonuc"));
    EXPECT_EQ(text("eskisifreBox"), "");

    change("ilk-parola", "yeni-parola", "baska-parola");
    EXPECT_EQ(text("sonuc"), "Yeni şifreler birbirini tutmuyor.");
    stepSeconds(4);
    change("ilk-parola", "yeni-parola", "yeni-parola");
    EXPECT_EQ(text("sonuc"), "Şifren güncellendi.");
    stepSeconds(4);
    // The label is back at its waiting text, ready for the next change.
    EXPECT_EQ(text("sonuc"), "Güncelleniyor...");
    // The passwords ilk-parola, yeni-parola and baska-parola all contain this word, so one search
    // covers them.
    EXPECT_FALSE(logged.contains("parola"));
    EXPECT_THAT(http().requests("kullaniciguncelle.php").back(),
                HasSubstr("&eski=ilk-parola&yeni1=yeni-parola&yeni2=yeni-parola"));

    load("login");
    step(2);
    type("userIDBox", "Selin77");
    type("passwordBox", "yeni-parola");
    tap("girisBtn");
    EXPECT_TRUE(reaches(*this, "AnaProfil", 5));
}

// Unlike an answer from the server, a failed request leaves what was typed in place. The refusal
// still stands at the second tap, so seeing the message again shows that the button works after a
// failure.
TEST_F(AccountSettingsTest, FailedChangeKeepsTheFields) {
    signIn();
    open("ayarlar");
    step(2);
    http().refuse("kullaniciguncelle.php");
    change("a", "b", "b");
    EXPECT_EQ(text("sonuc"), "Bir hata oluştu. Lütfen tekrar dene.");
    stepSeconds(4);
    EXPECT_FALSE(visible("sonuc"));
    EXPECT_EQ(text("eskisifreBox"), "a");
    tap("kaydet");
    step(2);
    EXPECT_EQ(text("sonuc"), "Bir hata oluştu. Lütfen tekrar dene.");
}

TEST_F(AccountSettingsTest, GuestOrOfflineCannotChangeOrDelete) {
    signIn();
    // Each pass has just one reason to block the buttons: first a guest (sayi 0) who is online,
    // then a member (sayi 5) who is offline. That way each hint is checked without the other.
    for (const bool guest : {true, false}) {
        behaviour<DontDestroy>().sayi = guest ? 0 : 5;
        device().setOnline(guest);
        load("ayarlar");
        step(2);
        EXPECT_FALSE(enabled("kaydet"));
        EXPECT_FALSE(enabled("sil"));
        EXPECT_EQ(visible("GuestHint"), guest);
        EXPECT_EQ(visible("OfflineHint"), !guest);
        tap("geriDon");
        step(2);
        EXPECT_EQ(scene().name(), "AnaProfil");
    }
}

TEST_F(AccountSettingsTest, LeadsToTheOtherAccountScreens) {
    for (const auto& [button, scene] : {std::pair{"sil", "HesabimiSil"}, {"reklamAyari", "AdsSettings"}}) {
        open("ayarlar");
        step(2);
        tap(button);
        step(2);
        // The loop's own scene hides the fixture's method of that name, hence this->.
        EXPECT_EQ(this->scene().name(), scene);
    }
}

}  // namespace
}  // namespace tembarol
