/*
 * Checks friend requests, the friend list and the name search, once against the test server with
 * two apps and otherwise with prepared replies. In the two-app test each app has its own signed-in
 * account, and a change made in one shows in the other after its scene is loaded again. The
 * prepared replies pin down how the list and search texts are read and which values go back to the
 * server. Rows are found by the name they show, since their object names are built from ids.
 */
#include "account/social/friends.h"
#include "account_fixture.h"

namespace tembarol {
namespace {

using account::AddFriendScreen;
using testing::ElementsAre;
using testing::HasSubstr;

/// The names in the list now shown, top to bottom.
std::vector<std::string> rowNames(TestApp& app) {
    std::vector<std::string> names;
    for (Object* row : app.object("Liste").find("Content")->children())
        if (row->name.starts_with("Row")) names.push_back(ui::Widget(row).find("Name").text());
    return names;
}

/// Taps a button of the row that shows `name`.
void tapInRow(TestApp& app, std::string_view name, std::string_view button) {
    // The path is built from the row's own object name, for example `Row17/Actions/sil`. With two
    // rows of the same name the first one gets the tap, and a missing name throws, so the test
    // stops there instead of passing silently.
    for (Object* row : app.object("Liste").find("Content")->children())
        if (row->name.starts_with("Row") && ui::Widget(row).find("Name").text() == name)
            return app.tap(row->name + "/Actions/" + std::string(button));
    throw std::runtime_error("no such row");
}

struct FriendsTest : AppTest {};

TEST_F(FriendsTest, TwoAccountsBecomeFriendsAndSeeEachOthersScores) {
    signIn();
    registerMember(*this, "Ada Deniz", "parola99", "ada@example.com");
    // The second app shares the server addresses but has its own device id, so both accounts stay
    // signed in side by side.
    TestApp bora({.addresses = engine().platform.addresses, .deviceId = "bora-phone"});
    bora.signIn();
    registerMember(bora, "Bora", "parola99", "bora@example.com");

    bora.open("FriendAdd");
    bora.step(2);
    bora.type("adi", "Kimse Yok Böyle");
    bora.tap("ara");
    bora.step(2);
    EXPECT_EQ(bora.text("sonuc"), "Bu isimde bir oyuncu bulunamadı.");
    EXPECT_FALSE(bora.visible("ekle"));
    // The search ignores case: the lower-case entry finds the account, and the label shows the
    // registered spelling.
    bora.type("adi", "ada deniz");
    bora.tap("ara");
    bora.step(2);
    EXPECT_EQ(bora.text("nick"), "Ada Deniz");
    EXPECT_EQ(bora.text("adi"), "");
    ASSERT_TRUE(bora.visible("ekle"));
    bora.tap("ekle");
    EXPECT_EQ(bora.text("sonuc"), AddFriendScreen::pleaseWait);
    // The waiting line must still stand after 0.9 seconds and be replaced by the server's answer
    // 0.5 seconds later.
    bora.stepSeconds(0.9f);
    EXPECT_EQ(bora.text("sonuc"), AddFriendScreen::pleaseWait);
    bora.stepSeconds(0.5f);
    EXPECT_EQ(bora.text("sonuc"), "Ada Deniz adlı oyuncuya arkadaşlık isteği gönderildi.");
    EXPECT_FALSE(bora.visible("ekle"));

    open("Friends");
    step(2);
    // Read before leaving the scene, because the number is compared with the rows of the next one.
    const std::string waiting = text("istekSayisi");
    tap("arkadasistek");
    step(2);
    ASSERT_EQ(scene().name(), "Friendistek");
    const auto requests = rowNames(*this);
    EXPECT_EQ(waiting, std::to_string(requests.size()));
    ASSERT_FALSE(requests.empty());
    EXPECT_THAT(requests, testing::Contains("Bora"));
    tapInRow(*this, "Bora", "kabulet");
    step(3);
    EXPECT_EQ(rowNames(*this).size(), requests.size() - 1);
    tap("geri");
    step(3);
    EXPECT_THAT(rowNames(*this), testing::Contains("Bora"));

    bora.load("Friends");
    bora.step(3);
    EXPECT_THAT(rowNames(bora), testing::Contains("Ada Deniz"));

    const int boraId = bora.behaviour<DontDestroy>().sayi;
    // Uploads a score of 57 under Bora's id through the second server. The high score list asked
    // for below, with the first player's id, must then hold it, which shows that friendship opens
    // the scores.
    ask(bora, request(bora.engine().platform, Server::Second, "t1a2/vg3.php")
                  .with("id", boraId)
                  .with("tarih", "02.03.2026")
                  .with("birdk", 1)
                  .with("birdskor", 57));
    const Pending<Reply> best = request(engine().platform, Server::Main, "t1a2/yuksekskor.php")
                                    .with("id", behaviour<DontDestroy>().sayi)
                                    .with("oyun", "bird")
                                    .send();
    ASSERT_TRUE(stepUntil([&] { return best.ready(); }));
    EXPECT_THAT(best.value().body(), HasSubstr("Bora"));
    EXPECT_THAT(best.value().body(), HasSubstr("57"));

    // Removing the friend ends it for both.
    const auto before = rowNames(*this).size();
    tapInRow(*this, "Bora", "sil");
    step(3);
    EXPECT_EQ(rowNames(*this).size(), before - 1);
    bora.load("Friends");
    bora.step(3);
    EXPECT_THAT(rowNames(bora), testing::Not(testing::Contains("Ada Deniz")));
}

TEST_F(FriendsTest, ListKeepsOnlyTwoFieldLinesReadFromTheFirstCharacter) {
    signIn();
    // Only lines with exactly two fields become rows: `Alfa~17~x` has three, `Alfa` one, and both
    // are dropped like the blank line. Spaces and the carriage return around a field are trimmed,
    // and markup stays as plain text. No leading character is skipped here, unlike in the search
    // replies.
    http().answer("arkadasListele.php", "Alfa~17\nAlfa~17~x\nAlfa\n  Beta Gün ~ 9 \r\n\n<b>Kalın</b>~4\n");
    open("arkadasSayfasi");
    step(2);
    EXPECT_THAT(rowNames(*this), ElementsAre("Alfa", "Beta Gün", "<b>Kalın</b>"));
    EXPECT_FALSE(visible("Liste/Content/Empty"));

    // Offline, the tap sends nothing and the row stays. The row's object name holds the id 17 from
    // its line, the same id the request carries once the device is online.
    device().setOnline(false);
    tap("Row17/Actions/sil");
    step(3);
    EXPECT_TRUE(http().requests("arkadasistekSil.php").empty());
    EXPECT_EQ(rowNames(*this).size(), 3u);

    device().setOnline(true);
    tap("Row17/Actions/sil");
    step(3);
    EXPECT_THAT(http().requests("arkadasistekSil.php"), ElementsAre(HasSubstr("&oyuncu=17")));
}

TEST_F(FriendsTest, EmptyOrFailedListShowsTheEmptyText) {
    signIn();
    http().answer("arkadasistekListele.php", "\n\n");
    open("Friendistek");
    step(2);
    EXPECT_TRUE(rowNames(*this).empty());
    EXPECT_TRUE(visible("Liste/Content/Empty"));
    http().refuse("arkadasListele.php");
    load("Friends");
    step(2);
    EXPECT_TRUE(rowNames(*this).empty());
    EXPECT_TRUE(logged.contains("Diller getirilirken hata oluştu: "));
    logged.clear();
}

TEST_F(FriendsTest, SearchSendsTheFoundValuesBack) {
    signIn();
    open("FriendAdd");
    step(2);
    // The first character is skipped. Of the fields after it, Alfa is shown, while 42, 5 and 9
    // return unchanged as `user2`, `islem` and `no` when the friend is added.
    http().answer("arkadasAra.php", "xvar~42~Alfa~5~9");
    type("adi", "Al & fa");
    tap("ara");
    step(2);
    // The `&` in the typed name must be escaped, or it would end the parameter early.
    EXPECT_THAT(http().requests("arkadasAra.php").back(), HasSubstr("&user2=Al%20%26%20fa"));
    EXPECT_EQ(text("nick"), "Alfa");
    http().answer("arkadasistek.php", "xTamam");
    tap("ekle");
    // Long enough for the waiting line to give way to the reply, which is shown without its first
    // character.
    stepSeconds(1.5f);
    EXPECT_THAT(http().requests("arkadasistek.php").back(), HasSubstr("&user2=42&islem=5&no=9"));
    EXPECT_EQ(text("sonuc"), "Tamam");

    device().setOnline(false);
    tap("ara");
    step();
    EXPECT_EQ(text("sonuc"), AddFriendScreen::noNetwork);
}

}  // namespace
}  // namespace tembarol
