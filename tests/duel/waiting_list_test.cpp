/*
 * Checks the waiting list that a referee app serves: who may join, how two waiting players get a
 * room, and how a finished room is credited and removed. The player's app and the referee's share
 * one server and are stepped in turn. The second player exists only as a record written into the
 * database, and scores and clocks are written there too, so no duel has to be played out.
 */
#include "duel/records.h"
#include "engine/ui/controls.h"
#include "platform/platform.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

/// A waiting player's app and, on another device, the referee, on one server.
class WaitingListTest : public testing::Test {
protected:
    void SetUp() override {
        player.signIn();
        const Addresses& served = player.engine().platform.addresses;
        referee.emplace(Harness::Options{.addresses = {.main_server = served.main_server,
                                                       .second_server = served.second_server,
                                                       .realtime_database = served.realtime_database},
                                         .seed = 3,
                                         .deviceId = "referee-device"});
        referee->signIn();
    }

    // Sets the answers the player's app gets over HTTP, so it is called before the scene that
    // needs them is opened. The record is a name and 15 fields parted by ~, all 0 but the last,
    // which is 4; the points come in an answer of their own.
    void accountHolds(const std::string& points) {
        std::string record = " Oyuncu";
        for (int field = 1; field <= 15; ++field) record += "~" + std::to_string(field == 15 ? 4 : 0);
        player.http().answer("kullanicivericek.php", record);
        player.http().answer("istatistikguncelle.php?id", " " + points);
    }

    bool both(const std::function<bool()>& condition, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / Harness::frameSeconds); ++frame) {
            if (condition()) return true;
            player.step();
            referee->step();
        }
        return condition();
    }

    // Goes over the referee's connection, for the tests' writes as well as for read().
    DatabaseRef at(std::initializer_list<std::string> segments) {
        DatabaseRef ref = referee->engine().platform.database.root();
        for (const std::string& segment : segments) ref = ref.child(segment);
        return ref;
    }

    DataSnapshot read(std::initializer_list<std::string> segments) {
        const Pending<DatabaseRead> pending = at(segments).read();
        EXPECT_TRUE(both([&] { return pending.ready(); }, 5));
        return pending.value().snapshot;
    }

    TestApp player;
    std::optional<TestApp> referee;
};

TEST_F(WaitingListTest, FewerThanFiftyPointsKeepTheJoinSwitchedOff) {
    for (const auto& [points, open] : {std::pair{"49", false}, {"50", true}}) {
        accountHolds(points);
        player.open("onlineBekleme");
        player.step(5);
        EXPECT_EQ(player.visible("Canvas/aciklama"), !open) << points;
        // The button has to stay in the scene and merely stop responding, hence the look at its
        // component. 49 and 50 are the two sides of the limit.
        const auto* join = player.object("Canvas/katil").get<ui::Button>();
        ASSERT_NE(join, nullptr);
        EXPECT_EQ(join->interactable, open) << points;
    }
}

TEST_F(WaitingListTest, TheRefereeSeatsTwoWaitingPlayersRunsTheirRoomAndCreditsTheHigherScore) {
    accountHolds("120");
    player.open("onlineBekleme");
    player.step(5);
    player.tap("Canvas/katil");
    const duel::User other{"77", "Rakip", "2", 0, "", "0", "5"};
    at({"bekleyenler", "77"}).setJson(other.json());
    // The referee is opened last, when there are two to seat: the player, who joined by the
    // button, and 77, who is only a record.
    referee->open("onlineHakem");

    ASSERT_TRUE(both([&] { return player.scene().name() == "onlineBilgi"; }, 10));
    const DataSnapshot waiting = read({"bekleyenler"});
    EXPECT_FALSE(waiting.exists());
    // The room number is left under 77's own id, and this is how the test learns which room was
    // made.
    const DataSnapshot notice = read({"oynayanlar", "77", "77"});
    const std::string room = notice.child("odanumarasi").text();
    ASSERT_FALSE(room.empty());
    const DataSnapshot made = read({"odalar", room});
    EXPECT_EQ(made.child("oyuncular").children().size(), 2u);
    EXPECT_EQ(made.child("sorular").children().size(), 10u);

    // Scores in, and straight to the end of the tenth question.
    at({"odalar", room, "oyuncular", "77", "puan"}).setValue(std::int64_t{40});
    // The points are written before this because question 10 with no time left ends the room, and
    // the credit goes by the scores in it.
    at({"odalar", room, "bilgiler", "soru"}).setValue("10");
    at({"odalar", room, "bilgiler", "sure"}).setValue(std::int64_t{0});
    // Each check is itself a read that steps both apps, so more time can pass than the ten seconds
    // counted by the outer wait.
    ASSERT_TRUE(both([&] { return !read({"odalar", room}).exists(); }, 10));
    EXPECT_EQ(referee->http().requests("puanekle.php?id=77").size(), 1u);

    // A room where nobody scored goes without a credit.
    at({"odalar", "999", "bilgiler"}).setJson(R"({"sure":0,"durum":0,"soru":"10"})");
    for (const char* seated : {"5", "6"})
        at({"odalar", "999", "oyuncular", seated})
            .setJson(duel::User{seated, "Oyuncu", "1", 0, "999", "0", "1"}.json());
    ASSERT_TRUE(both([&] { return !read({"odalar", "999"}).exists(); }, 10));
    // This counts credits for any id, so the 1 is still the request from the first room.
    EXPECT_EQ(referee->http().requests("puanekle.php").size(), 1u);

    // The credit's outcome is not read: a room whose credit fails goes all the same.
    referee->http().refuse("puanekle.php");
    at({"odalar", "998", "bilgiler"}).setJson(R"({"sure":0,"durum":0,"soru":"10"})");
    for (const auto& [seated, points] : {std::pair{"5", 30}, {"6", 10}})
        at({"odalar", "998", "oyuncular", seated})
            .setJson(duel::User{seated, "Oyuncu", "1", points, "998", "0", "1"}.json());
    ASSERT_TRUE(both([&] { return !read({"odalar", "998"}).exists(); }, 10));
    // Player 5 leads by 30 to 10. The request is counted although it was refused, and a single one
    // is expected, without a retry.
    EXPECT_EQ(referee->http().requests("puanekle.php?id=5").size(), 1u);
}

}  // namespace
}  // namespace tembarol
