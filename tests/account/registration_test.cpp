/*
 * Fills in the registration form and checks what the player sees for a refused, an accepted, a
 * failed and an unexpected reply, and which of these leave the send button enabled. The password
 * is followed further: through the request, the log and the eye button that uncovers it. The
 * fixture types into the three fields and sends them as separate steps, so a test can script the
 * server's reply beforehand.
 */
#include "account/registration_screen.h"
#include "account_fixture.h"
#include "engine/ui/input_field.h"

namespace tembarol {
namespace {

using testing::HasSubstr;

struct RegistrationTest : AppTest {
    void fill(std::string_view name, std::string_view password, std::string_view email) {
        type("useridbox", name);
        type("passwordbox", password);
        type("emailbox", email);
    }
    void send() {
        tap("kayitBtn");
        stepSeconds(1.5f);
    }
    bool sendEnabled() { return object("kayitBtn").get<ui::Button>()->interactable; }
};

TEST_F(RegistrationTest, ServerRefusalsShowTheirLinesAndKeepTheButton) {
    // Another device already holds the name "Ayşe" and her address.
    TestApp other({.addresses = engine().platform.addresses, .deviceId = "other-device"});
    // This second app uses the same server addresses under its own device id, so the names it
    // registers are already taken for the app under test.
    other.signIn();
    registerMember(other, "Ayşe", "parola99", "ayse@example.com");

    struct Case {
        std::string name, password, email, message;
    };
    // The lookups are loose: "ayse" collides with "Ayşe" despite the capital and the ş, and the
    // address collides in capitals too. A name with markup gets the same line as a bad password.
    const Case cases[] = {
        {"", "parola99", "a@b.co", "Lütfen boş alan bırakma."},
        {"ayse", "parola99", "yeni@example.com", "Bu kullanıcı adı alınmış. Başka bir ad dene."},
        {"Kuzey Tan", "parola99", "AYSE@example.com", "Bu e-posta adresi zaten kayıtlı."},
        {"Kuzey Tan", "parola99", "adres-yok", "Geçerli bir e-posta adresi yaz."},
        {"Kuzey Tan", "kısa", "burak@example.com", "Kullanıcı adı veya şifre geçersiz."},
        {"<b>Kuzey</b>", "parola99", "burak@example.com", "Kullanıcı adı veya şifre geçersiz."},
    };
    open("YeniKayit");
    EXPECT_EQ(behaviour<DontDestroy>().bannerdurumu, "1");
    for (const Case& one : cases) {
        fill(one.name, one.password, one.email);
        send();
        EXPECT_EQ(text("kontrolText"), one.message) << one.name;
        EXPECT_TRUE(sendEnabled());
        stepSeconds(5);
        EXPECT_EQ(text("kontrolText"), one.message) << "messages stay";
    }
    EXPECT_EQ(scene().name(), "YeniKayit");
}

TEST_F(RegistrationTest, SuccessOpensTheLoginWhereTheNewAccountSignsIn) {
    open("kayit");
    fill("Can Ö", "yeni-parola", "can@example.com");
    send();
    EXPECT_EQ(text("kontrolText"), "Hesabın hazır! Giriş ekranına geçiyorsun...");
    EXPECT_FALSE(sendEnabled());
    // The new name is handed over in DontDestroy2 while the page is still open.
    EXPECT_EQ(behaviour<DontDestroy2>().oyuncuAdi, "Can Ö");
    stepSeconds(6.5f);
    // With the time spent in send(), eight seconds have passed since the tap and the message is
    // still up; the login follows within the next wait.
    EXPECT_EQ(scene().name(), "kayit");
    ASSERT_TRUE(reaches(*this, "login", 1));

    // Signing in ignores case, for the Ö as well, and the player gets the name back as it was
    // registered.
    type("userIDBox", "can ö");
    type("passwordBox", "yeni-parola");
    tap("girisBtn");
    ASSERT_TRUE(reaches(*this, "AnaProfil", 5));
    EXPECT_EQ(player().oyuncuAdi, "Can Ö");
    EXPECT_GT(player().oj, 0) << "the guest's gift stays with the account";
    EXPECT_FALSE(logged.contains("yeni-parola"));
    // The space becomes %20, and Ö becomes its two UTF-8 bytes, %C3%96.
    EXPECT_THAT(
        http().requests("kayitislem.php")[0],
        HasSubstr("?id=Can%20%C3%96&sifre=yeni-parola&email=can%40example.com&platform=android&uid=test-device"));
}

// After a refusal by the server the button can be used again; after a failed request it stays
// disabled.
TEST_F(RegistrationTest, FailedRequestKeepsTheButtonDisabled) {
    open("YeniKayit");
    http().refuse("kayitislem.php");
    fill("Deniz", "parola99", "d@example.com");
    send();
    EXPECT_EQ(text("kontrolText"), "Bir hata oluştu. Lütfen tekrar dene.");
    EXPECT_FALSE(sendEnabled());
}

TEST_F(RegistrationTest, AReplyThatEchoesTheRequestIsNotLogged) {
    open("YeniKayit");
    // A server that answers with what it was sent.
    http().answer("kayitislem.php", "\xEF\xBB\xBF?id=Deniz&sifre=gizli-parola-77&email=d%40example.com");
    // The reply starts with a UTF-8 byte order mark and matches no known answer, so the page stays
    // open. The password must stay out of the log even when it comes in from the server.
    fill("Deniz", "gizli-parola-77", "d@example.com");
    send();
    EXPECT_FALSE(logged.contains("gizli-parola-77"));
    EXPECT_EQ(scene().name(), "YeniKayit");
}

TEST_F(RegistrationTest, EyeShowsThePasswordThenHidesItAgainAtOnce) {
    open("YeniKayit");
    type("passwordbox", "abc");
    const Ref<ui::InputField> field = object("passwordbox").get<ui::InputField>();
    // Reads the drawn label each time, not the typed value, so it sees the bullets while the
    // password is hidden.
    const auto shown = [&] { return field->label->text; };
    EXPECT_EQ(shown(), "•••");
    tap("goz");
    EXPECT_EQ(shown(), "abc");
    // Tapping the eye leaves the focus in the field, so typing can go on.
    EXPECT_TRUE(field->focused());
    tap("goz");
    EXPECT_EQ(shown(), "•••");

    // Shown first, typed into, then hidden twice over.
    tap("goz");
    type("passwordbox", "abcd");
    // Typing replaces the old "abc" rather than adding to it, and the text stays readable while
    // the eye is open. Hiding it then gives four bullets.
    EXPECT_EQ(shown(), "abcd");
    tap("goz");
    EXPECT_EQ(shown(), "••••");
    tap("goz");
    EXPECT_EQ(shown(), "abcd");
}

TEST_F(RegistrationTest, BackKeyLeavesBothPages) {
    open("YeniKayit");
    step(2);
    key(KeyCode::Escape);
    step(2);
    EXPECT_EQ(scene().name(), "login");
    load("CanliDestek");
    step(2);
    tap("whatsapp");
    // The chat opens as an outside page and the app stays on its screen, so the back key still has
    // a screen to leave.
    EXPECT_EQ(device().openedPages().back(), engine().platform.addresses.support_chat);
    key(KeyCode::Escape);
    step(2);
    EXPECT_EQ(scene().name(), "giris");
}

}  // namespace
}  // namespace tembarol
