/*
 * Checks the ranking scene and the daily scores scene, from scores uploaded to the test server to
 * the labels on screen. Prepared replies cover what the server's own data would hardly give:
 * hidden characters, refused requests, short replies and a reply whose fields name their own
 * position. Several tests load the same scene again after changing the replies, so every load has
 * to start from blank labels.
 */
#include "account/social/leaderboards.h"
#include "account_fixture.h"
#include "core/text.h"
#include "shell/adverts/ad_caller.h"

namespace tembarol {
namespace {

using account::DailyGameScoresScreen;

struct LeaderboardTest : AppTest {
    void upload(std::string_view pairs) {
        Request sent = request(engine().platform, Server::Second, "t1a2/vg3.php")
                           .with("id", behaviour<DontDestroy>().sayi)
                           .with("tarih", "02.03.2026");
        // Turns `birdk=1&birdskor=57` into two parameters of one request. Every pair needs its
        // `=`, since both halves are read without a check.
        for (const std::string& pair : tembarol::text::split(pairs, '&')) {
            const auto parts = tembarol::text::split(pair, '=');
            sent.with(parts[0], parts[1]);
        }
        ask(*this, sent);
    }
};

TEST_F(LeaderboardTest, RankingComesFromTheUploads) {
    signIn();
    registerMember(*this, "Zirve Oyuncu", "parola99", "zirve@example.com");
    upload("birdk=5000&birdskor=90");
    open("liderler");
    step(2);
    tap("skorTablosu");
    step(4);
    ASSERT_EQ(scene().name(), "liderTablosu");
    EXPECT_EQ(text("bir"), "1. Zirve Oyuncu");
    EXPECT_TRUE(text("birskor").ends_with(" Puan"));
    // The uploaded score puts this player first, so the own score equals that of the first place.
    EXPECT_EQ(text("seninSkor"), text("birskor"));
    // The two lower lists begin at places 4 and 11, after the three places with labels of their
    // own.
    EXPECT_THAT(text("adsiralama"), testing::StartsWith("4. "));
    EXPECT_THAT(text("adsiralama2"), testing::StartsWith("11. "));
    EXPECT_EQ(text("t4"), "Oyuncu");
    EXPECT_EQ(behaviour<aDCaller>().reklamsayisi, 1);
}

TEST_F(LeaderboardTest, NamesShowWithoutTheirHiddenCharacters) {
    signIn();
    // The direction mark, the control character and the zero-width space must disappear from the
    // names. Names and scores alternate for three places, and the last field, here the thirteenth,
    // is the player's own score. The `t` after `\x01` is no hex digit, so the escape ends there.
    http().answer("skorgoster.php", "xAl\u202Efa~900~Be\x01ta~850~Ga\u200Bma~800~~~~~~~120");
    // All names come before the `~` and all scores after it, one per line. Cleaning must keep the
    // line breaks, which separate the players.
    http().answer("altsiralama.php", "xDel\u2067ta\nEp\u00ADsilon~700\n600");
    open("liderTablosu");
    step(4);
    EXPECT_EQ(text("bir"), "1. Alfa");
    EXPECT_EQ(text("iki"), "2. Beta");
    EXPECT_EQ(text("uc"), "3. Gama");
    EXPECT_EQ(text("adsiralama"), "Delta\nEpsilon");
}

TEST_F(LeaderboardTest, TopThreeAndTheFailures) {
    signIn();
    http().answer("skorgoster.php", "xAlfa~900~Beta~850~Gama~800~~~~~~~120");
    open("liderTablosu");
    step(4);
    EXPECT_EQ(text("bir"), "1. Alfa");
    EXPECT_EQ(text("ikiskor"), "850 Puan");
    EXPECT_EQ(text("uc"), "3. Gama");
    EXPECT_EQ(text("seninSkor"), "120 Puan");

    // With this reply refused, the first lower list is still filled, but the top three and the own
    // score stay blank.
    http().refuse("altsiralama2.php");
    load("liderTablosu");
    step(4);
    EXPECT_THAT(text("adsiralama"), testing::StartsWith("4. "));
    EXPECT_EQ(text("adsiralama2"), "");
    EXPECT_EQ(text("bir"), "");
    EXPECT_EQ(text("seninSkor"), "");

    // Drops the earlier refusal, so that only `skorgoster.php` fails in the next load.
    http().forgetAnswers();
    http().refuse("skorgoster.php");
    load("liderTablosu");
    step(4);
    EXPECT_EQ(text("seninSkor"), "Bir hata oluştu. Lütfen tekrar dene.");

    device().setOnline(false);
    load("liderTablosu");
    step(4);
    for (const std::string_view place : {"bir", "iki", "uc"}) EXPECT_EQ(text(place), "İnternet yok");
    key(KeyCode::Escape);
    step(2);
    EXPECT_EQ(scene().name(), "AnaProfil");
}

TEST_F(LeaderboardTest, DailyScoresShowEachGameWithItsOwnFields) {
    signIn();
    upload("birdk=1&birdskor=57");
    open("lGunlukPuanlar");
    step(4);
    EXPECT_EQ(text("baslik"), "Bilgi Arenası");
    tap("goster11");
    EXPECT_EQ(text("baslik"), "Beyin Göçü");
    EXPECT_EQ(text("puan"), "Senin Puanın: 57");
    EXPECT_NE(text("siralama"), "-");

    std::string reply = "x";
    // Builds `xf0~f1~...~f49`, so a label's text tells which field it was read from. Game 16 reads
    // 34 and 35, but game 17 reads 32 and 33: the fields do not follow the order of the games.
    for (int field = 0; field < 50; ++field) reply += (field ? "~f" : "f") + std::to_string(field);
    http().answer("gunlukskorlar.php", reply);
    load("lGunlukPuanlar");
    step(4);
    struct Case {
        int n;
        std::string title, score, rank;
    };
    for (const Case& one : {Case{16, "Atom", "f34", "f35"}, Case{17, "Bombadan Kaç", "f32", "f33"},
                            Case{18, "Gök Kule", "f30", "f31"}, Case{25, "Tıstıs", "f48", "f49"}}) {
        tap("goster" + std::to_string(one.n));
        EXPECT_EQ(text("puan"), "Senin Puanın: " + one.score) << one.n;
        EXPECT_EQ(text("siralama"), one.rank) << one.n;
    }
    auto& screen = behaviour<DailyGameScoresScreen>();
    // Just below and above the range of games. Both calls must leave game 25 on screen, whose rank
    // is `f49`.
    for (const int outside : {0, 26}) {
        screen.goster(outside);
        EXPECT_EQ(text("siralama"), "f49");
    }

    // Three fields are too few for the games, so the title and the score stay blank instead of
    // failing.
    http().answer("gunlukskorlar.php", "x1~2~3");
    load("lGunlukPuanlar");
    step(4);
    EXPECT_EQ(text("baslik"), "");
    tap("goster2");
    EXPECT_EQ(text("puan"), "Senin Puanın: ");
}

}  // namespace
}  // namespace tembarol
