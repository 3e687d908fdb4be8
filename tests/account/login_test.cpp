/*
 * Takes the login screen through its possible outcomes: success, refusal, each status the server
 * can send, an empty reply with its retries, and entry without a network. A login first waits for
 * the server's check, then for a further request, and only then rebuilds the player file and opens
 * the menu. Some tests hold one of these requests open to act in the middle of that path. Others
 * replace the reply, whose first character is skipped and whose second one is the status.
 */
#include "account/login_screen.h"
#include "account_fixture.h"
#include "shell/keys.h"
#include "shell/player_file.h"

namespace tembarol {
namespace {

using testing::HasSubstr;
using testing::Not;

struct LoginTest : AppTest {
    // Returns right after the tap, with the check still running, so that a test can look at the
    // waiting state. Callers step on by themselves.
    void logIn(std::string_view name, std::string_view password) {
        open("login");
        step();
        type("userIDBox", name);
        type("passwordBox", password);
        tap("girisBtn");
    }
    bool loginEnabled() { return object("girisBtn").get<ui::Button>()->interactable; }
};

TEST_F(LoginTest, RightPasswordRebuildsThePlayerFileAndOpensTheMenu) {
    signIn();
    registerMember(*this, "Deniz Yıldız", "gizli&parola", "deniz@example.com");
    // These three values are not part of the login reply. They must come out of the old file when
    // it is rebuilt.
    editPlayer([](PlayerData& player) {
        player.bird25 = 7;
        player.tarih = "01.03.2026";
        player.guncelleme = 1;
    });
    const std::string avatarSetting = settings().get(key::avatar);

    logIn("deniz yıldız", "gizli&parola");
    EXPECT_EQ(text("sonuc"), "Kontrol ediliyor...");
    EXPECT_FALSE(loginEnabled());
    stepSeconds(1.5f);
    EXPECT_EQ(text("sonuc"), "Giriş başarılı, hoş geldin!");
    ASSERT_TRUE(reaches(*this, "AnaProfil", 3));

    // `this->` is needed because the new variable already hides the method of the same name in its
    // own initializer.
    const PlayerData player = this->player();
    EXPECT_EQ(player.oyuncuAdi, "Deniz Yıldız");  // the server's spelling
    EXPECT_EQ(player.bird25, 7);
    EXPECT_EQ(player.tarih, "01.03.2026");
    EXPECT_EQ(player.guncelleme, 1);
    EXPECT_GT(player.oj, 0);
    EXPECT_EQ(behaviour<DontDestroy2>().oyuncuAdi, "deniz yıldız");  // as typed
    EXPECT_GT(behaviour<DontDestroy>().sayi, 0);
    EXPECT_EQ(behaviour<DontDestroy3>().zor1, 1191);
    EXPECT_EQ(settings().get(key::avatar), avatarSetting);

    const auto sent = http().requests("loginislem.php");
    ASSERT_EQ(sent.size(), 1u);
    // The password's `&` is sent as `%26`; left bare, it would cut the password short and start a
    // new parameter.
    EXPECT_THAT(sent[0], HasSubstr("?id=deniz%20y%C4%B1ld%C4%B1z&sifre=gizli%26parola&v=5&uid=test-device"
                                   "&platform=android&lg=tr"));
    EXPECT_FALSE(logged.contains("gizli"));
}

TEST_F(LoginTest, WrongPasswordIsRefusedAndChangesNothing) {
    signIn();
    registerMember(*this, "Ece", "dogru-parola", "ece@example.com");
    const int before = behaviour<DontDestroy>().sayi;
    const std::string name = player().oyuncuAdi;

    logIn("Ece", "yanlis-parola");
    stepSeconds(1.5f);
    EXPECT_EQ(text("sonuc"), "Kullanıcı adı veya şifre yanlış.");
    EXPECT_TRUE(loginEnabled());
    EXPECT_EQ(behaviour<DontDestroy>().sayi, before);
    EXPECT_EQ(player().oyuncuAdi, name);
    // The refusal clears itself, and the screen stays open for another try.
    stepSeconds(4);
    EXPECT_EQ(text("sonuc"), "");
    EXPECT_EQ(scene().name(), "login");
}

TEST_F(LoginTest, EachStatusShowsItsLine) {
    struct Case {
        std::string reply, message;
        bool enabled;
    };
    // A success reply has ten fields. The sixth case has a word where the tokens, the fifth field,
    // should be, and the last has only nine fields; both end in the general error. An unknown
    // status leaves the waiting text and the locked button.
    const Case cases[] = {
        {"x0", "Lütfen boş alan bırakma.", true},
        {"x4", "Hesabın engellendi. Destek ekibine ulaş.", true},
        {"x7", "Bakımdayız. Biraz sonra tekrar dene.", true},
        {"x8", "Bu hesap başka bir cihaza bağlı.", true},
        {"x6", "Kontrol ediliyor...", false},                                       // unknown: the check stays
        {"x2~7~Ad~0~kaç~0~1~0~0~1", "Bir hata oluştu. Lütfen tekrar dene.", true},  // tokens not a number
        {"x3~7~Ad~0~5~0~1~0~0", "Bir hata oluştu. Lütfen tekrar dene.", true},      // too short
    };
    signIn();
    for (const Case& one : cases) {
        http().answer("loginislem.php", one.reply);
        // Opens the scene again for each case, so the button locked by one reply does not carry
        // over to the next.
        logIn("Biri", "parola");
        stepSeconds(1.5f);
        EXPECT_EQ(text("sonuc"), one.message) << one.reply;
        EXPECT_EQ(loginEnabled(), one.enabled) << one.reply;
        EXPECT_EQ(scene().name(), "login");
    }
    // The two broken replies name the id 7. It must not be taken over before the whole reply has
    // proved readable.
    EXPECT_NE(behaviour<DontDestroy>().sayi, 7);
}

TEST_F(LoginTest, UpdateStatusOpensTheDownloadPage) {
    signIn();
    http().answer("loginislem.php", "x5");
    logIn("Biri", "parola");
    stepSeconds(1.5f);
    EXPECT_EQ(text("sonuc"), "Giriş yapmak için uygulamayı güncelle.");
    EXPECT_TRUE(loginEnabled());
    // The message comes first: nothing is open after 1.5 seconds, and the page follows within the
    // next 2.1.
    EXPECT_TRUE(device().openedPages().empty());
    stepSeconds(2.1f);
    ASSERT_EQ(device().openedPages().size(), 1u);
    EXPECT_EQ(device().openedPages()[0], settings().get(key::link));
}

TEST_F(LoginTest, EmptyStatusRetriesFourTimesThenGivesUp) {
    signIn();
    http().answer("loginislem.php", "x");
    logIn("Biri", "parola");
    stepSeconds(1.5f);
    // The label counts the retries, one every 5 seconds. The first request and four retries make
    // the five expected below, and then the screen stops asking and keeps the button locked.
    for (const std::string shown : {"0", "1", "2", "3"}) {
        EXPECT_EQ(text("goster"), shown);
        stepSeconds(5);
    }
    EXPECT_EQ(text("sonuc"), "Sunucu yanıt vermiyor. Biraz sonra tekrar dene.");
    EXPECT_FALSE(loginEnabled());
    EXPECT_EQ(http().requests("loginislem.php").size(), 5u);
    stepSeconds(6);
    EXPECT_EQ(http().requests("loginislem.php").size(), 5u);
}

TEST_F(LoginTest, PlayerFileIsReadAfterTheLastWait) {
    signIn();
    registerMember(*this, "Mert", "parola123", "mert@example.com");
    // Holds the login between the password check and the reading of the player file. The edit
    // below falls into this gap, so its 4 survives only if the file is read after the reply is
    // released.
    http().hold("sorusayisi.php");
    logIn("Mert", "parola123");
    stepSeconds(1.5f);
    editPlayer([](PlayerData& player) { player.kostebek25 = 4; });
    http().release();
    ASSERT_TRUE(reaches(*this, "AnaProfil", 4));
    EXPECT_EQ(player().kostebek25, 4);
    EXPECT_EQ(player().oyuncuAdi, "Mert");
}

TEST_F(LoginTest, OfflineEntryLeavesAtOnceEvenDuringACheck) {
    signIn();
    // Keeps the check unanswered, so the offline button is tapped while a login is still under
    // way.
    http().hold("loginislem.php");
    logIn("Biri", "parola");
    stepSeconds(1.5f);
    tap("cevrimdisi");
    step();
    EXPECT_EQ(scene().name(), "AnaProfil");
    // Offline play uses the guest id 0 and built-in values, without asking the server for question
    // counts.
    EXPECT_EQ(behaviour<DontDestroy>().sayi, 0);
    EXPECT_EQ(behaviour<DontDestroy>().bannerdurumu, "1");
    EXPECT_EQ(behaviour<DontDestroy2>().oyuncuAdi, "Çevrimdışı");
    EXPECT_EQ(behaviour<DontDestroy3>().kolay1, 885);
    EXPECT_TRUE(http().requests("sorusayisi.php").empty());
}

}  // namespace
}  // namespace tembarol

namespace tembarol {
namespace {

TEST_F(LoginTest, StatusThreeWithoutAPlayerFileBuildsANewOne) {
    signIn();
    // Has to follow the sign-in, which needs a player file of its own.
    PlayerFile(engine().platform).remove();
    // After the status come the id 7, the name and a 0, then the values in the order checked
    // below: 42, 3.50, 2, 9.75, 1.25 and the avatar 7. The line break at the end must not stick to
    // the avatar. The amounts are kept as text, so `3.50` does not lose its zero.
    http().answer("loginislem.php", "x3~7~Yeni Ad~0~42~3.50~2~9.75~1.25~7\n");
    logIn("yeni ad", "parola");
    ASSERT_TRUE(reaches(*this, "AnaProfil", 4));
    logged.clear();  // the adverts found no player file to count in before the login
    const PlayerData player = this->player();
    EXPECT_EQ(player.oyuncuAdi, "Yeni Ad");
    EXPECT_EQ(player.oj, 42);
    EXPECT_EQ(player.ot, "3.50");
    EXPECT_EQ(player.os, 2);
    EXPECT_EQ(player.bakiye, "9.75");
    EXPECT_EQ(player.referanstl, "1.25");
    EXPECT_EQ(player.avatar, "7");
    // The date is not in the reply, and neither are the counters, which start at zero in a new
    // file.
    EXPECT_EQ(player.tarih, "02.03.2026");
    EXPECT_EQ(player.bird25, 0);
    EXPECT_EQ(player.sonfal, "");
    EXPECT_EQ(behaviour<DontDestroy>().sayi, 7);
}

}  // namespace
}  // namespace tembarol
