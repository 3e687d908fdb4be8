#include "menu_fixture.h"
#include "shell/keys.h"

namespace tembarol {
namespace {

using testing::ElementsAre;

class FriendsScoresTest : public MenuTest {
protected:
    /// What a game's score button does.
    void askFor(std::string overlayKey) {
        settings().set(key::aktifoyun, overlayKey);
        settings().set(key::skorcek, 1);
        step(3);
    }
};

TEST_F(FriendsScoresTest, FetchesAndShowsTheFriendsBestScoresOverAnyScreen) {
    behaviour<DontDestroy>().sayi = playerId;
    load("MiniOyunlar");
    EXPECT_FALSE(visible("yuksekskor"));
    http().answer("yuksekskor.php", "Ayşe`Can~120`80");
    askFor("yilan");

    EXPECT_TRUE(visible("yuksekskor"));
    EXPECT_EQ(text("oyuncular"), "Ayşe\nCan");
    EXPECT_EQ(text("puanlar"), "120\n80");
    EXPECT_EQ(text("baslik"), "Yılan Oyununda\nEn Yüksek Sporu Yapan Arkadaşların");
    EXPECT_FALSE(visible("yuksekskor/Card/Liste/Not"));
    EXPECT_EQ(settings().get(key::skorcek), 0);
    EXPECT_EQ(settings().get(key::skorgoster), 1);
    EXPECT_THAT(http().requests("yuksekskor.php"), ElementsAre(testing::EndsWith("yuksekskor.php?id=7&oyun=yilan")));

    // It stays open across a scene load, and its close button shuts it on whatever screen is showing.
    load("AnaProfil");
    EXPECT_TRUE(visible("yuksekskor"));
    tap("yuksekskor/Card/kapat");
    EXPECT_EQ(settings().get(key::skorgoster), 0);
    step();
    EXPECT_FALSE(visible("yuksekskor"));
}

TEST_F(FriendsScoresTest, AReplyWithoutTwoListsStillOpensTheOverlay) {
    http().answer("yuksekskor.php", "");
    askFor("kopru");
    EXPECT_TRUE(logged.contains("Veri beklenen formatta değil!"));
    EXPECT_TRUE(visible("yuksekskor"));
    EXPECT_EQ(text("baslik"), "Köprü Oyununda\nEn Yüksek Sporu Yapan Arkadaşların");
    EXPECT_TRUE(visible("yuksekskor/Card/Liste/Not"));
}

TEST_F(FriendsScoresTest, AFailedFetchShowsNoOtherGamesLists) {
    http().answer("yuksekskor.php", "Ayşe~120");
    askFor("yilan");

    // The same game again: the lists of its last fetch stand.
    http().refuse("yuksekskor.php");
    askFor("yilan");
    EXPECT_TRUE(logged.contains("Hata: "));
    EXPECT_EQ(text("oyuncular"), "Ayşe");

    // Another game: its title, and none of the snake's scores under it.
    http().drop("yuksekskor.php");
    askFor("kostebek");
    EXPECT_EQ(text("baslik"), "Köstebek Oyununda\nEn Yüksek Sporu Yapan Arkadaşların");
    EXPECT_EQ(text("oyuncular"), "");
    EXPECT_EQ(text("puanlar"), "");
    EXPECT_TRUE(visible("yuksekskor/Card/Liste/Not"));
    EXPECT_TRUE(visible("yuksekskor"));
}

TEST_F(FriendsScoresTest, OnlyAConnectionOrStatusErrorIsLoggedAsAFailureAnUndecodedReplyIsRead) {
    const HttpResponse undecoded{
        .outcome = HttpOutcome::DataProcessingError, .body = "Ayşe`Can~120`80", .error = "Bad content encoding"};
    http().answer("yuksekskor.php", undecoded);
    askFor("yilan");
    EXPECT_FALSE(logged.contains("Hata: "));
    EXPECT_EQ(text("oyuncular"), "Ayşe\nCan");
    EXPECT_EQ(text("puanlar"), "120\n80");

    // Without a body it is a reply too short for two lists, not a failed fetch.
    http().answer("yuksekskor.php", HttpResponse{.outcome = HttpOutcome::DataProcessingError, .error = "Too large"});
    askFor("yilan");
    EXPECT_FALSE(logged.contains("Hata: "));
    EXPECT_TRUE(logged.contains("Veri beklenen formatta değil!"));
    EXPECT_EQ(text("oyuncular"), "Ayşe\nCan");

    // An error page is never read as lists.
    http().answer("yuksekskor.php",
                  HttpResponse{.outcome = HttpOutcome::ProtocolError, .body = "Can~5", .error = "HTTP 500"});
    askFor("yilan");
    EXPECT_TRUE(logged.contains("Hata: HTTP 500"));
    EXPECT_EQ(text("oyuncular"), "Ayşe\nCan");
}

TEST_F(FriendsScoresTest, AnUnknownGameKeepsTheLastTitle) {
    http().answer("yuksekskor.php", "Ayşe~120");
    askFor("2048");
    askFor("yokboyleoyun");
    EXPECT_EQ(text("baslik"), "2048 Oyununda\nEn Yüksek Sporu Yapan Arkadaşların");
}

TEST_F(FriendsScoresTest, AnOverlayLeftOpenOpensAgainAtTheNextLaunch) {
    settings().set(key::skorgoster, 1);
    settings().flush();
    TestApp next({.dataFolder = folder.path()});
    next.step(2);
    EXPECT_TRUE(next.visible("yuksekskor"));
    next.tap("yuksekskor/Card/kapat");
    next.step();
    EXPECT_FALSE(next.visible("yuksekskor"));
}

}  // namespace
}  // namespace tembarol

namespace tembarol {
namespace {

// Against the local server: a new player's own account, and the made-up friends that it starts with.
TEST(MenuWithTheLocalServer, ShowsTheNewAccountAndItsFriendsScores) {
    TestApp app;
    app.signIn();
    EXPECT_EQ(app.scene().name(), "AnaProfil");
    EXPECT_EQ(app.text("bakiye"), "25.00");
    EXPECT_EQ(app.text("jeton"), "10");
    EXPECT_TRUE(app.visible("zil"));
    EXPECT_TRUE(app.visible("r1"));

    app.settings().set(key::aktifoyun, "yilan");
    app.settings().set(key::skorcek, 1);
    app.step(3);
    EXPECT_TRUE(app.visible("yuksekskor"));
    const std::string names = app.text("oyuncular"), scores = app.text("puanlar");
    EXPECT_FALSE(names.empty());
    EXPECT_EQ(std::ranges::count(names, '\n'), std::ranges::count(scores, '\n'));
}

}  // namespace
}  // namespace tembarol
