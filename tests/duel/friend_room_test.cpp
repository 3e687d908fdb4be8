/*
 * Plays online duels with two whole apps that share one server, and checks the ways into a room.
 * The host brings up the server and the guest is built from its addresses, so what one app writes
 * the other finds in the realtime database. The tests step both apps by hand, frame by frame,
 * until a condition holds or its time limit runs out. A duel has to be met, started and played in
 * that order, since each stage waits for what the one before leads to.
 */
#include <fmt/format.h>

#include "duel/lobbies.h"
#include "duel/room_duel.h"
#include "platform/platform.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using duel::RoomQuizDuel;

/// Two apps on two devices, the guest's pointed at the host's server, so that they meet over real sockets.
class FriendRoomTest : public testing::Test {
protected:
    void SetUp() override {
        host.signIn();
        const Addresses& served = host.engine().platform.addresses;
        guest.emplace(Harness::Options{.addresses = {.main_server = served.main_server,
                                                     .second_server = served.second_server,
                                                     .realtime_database = served.realtime_database},
                                       .seed = 7,
                                       .deviceId = "guest-device"});
        guest->signIn();
    }

    /// Steps both apps, a frame each in turn.
    bool both(const std::function<bool()>& condition, float seconds = 20) {
        // The condition is checked before each frame and once more after the last, so a change
        // made by the final step still counts. A condition that is never true turns this into a
        // plain wait, which the tests use to let database writes arrive.
        for (int frame = 0; frame < static_cast<int>(seconds / Harness::frameSeconds); ++frame) {
            if (condition()) return true;
            host.step();
            guest->step();
        }
        return condition();
    }

    bool at(std::string_view sceneName) {
        return host.scene().name() == sceneName && guest->scene().name() == sceneName;
    }

    /// The host makes a room, the guest joins it by number, and the host starts.
    void meet() {
        host.open("onlineGiris");
        host.tap("Canvas/odakur");
        ASSERT_TRUE(
            both([&] { return host.text("Canvas/OdaKart/odano").find_first_of("0123456789") != std::string::npos; }));
        // The wait above looks for a digit because the label has one only when the room has its
        // number. The prefix is then cut by its length in bytes, not letters, as ı takes two bytes
        // in UTF-8.
        room = host.text("Canvas/OdaKart/odano").substr(std::string("Oda numarası : ").size());

        guest->open("onlineGiris");
        guest->tap("Canvas/odayagir");
        guest->type("odaNo", room);
        guest->tap("Canvas/odasayfasi/Card/gir");
        ASSERT_TRUE(both([&] { return guest->scene().name() == "onlineOdaClient"; }));
        startDuel();
    }

    void startDuel() {
        ASSERT_TRUE(both([&] { return host.visible("Canvas/katil"); }));
        EXPECT_EQ(host.text("Durum/araniyor"), "Oyun hazır başlatabilirsiniz.");
        EXPECT_FALSE(host.visible("Canvas/iptal"));
        host.tap("Canvas/katil");
        ASSERT_TRUE(both([&] { return at("onlineArkadas"); }, 5));
    }

    /// Plays every question: the host answers right, the guest wrong from question `guestMissesFrom` on. A question
    /// that its file does not have is answered A, which is wrong. Gives the host's score.
    int play(int guestMissesFrom) {
        // Number of the last question each app has answered, host first. It stops a second tap on
        // the same question, as the condition below runs on each frame.
        std::array<int, 2> answered{};
        int hostScore = 0;
        const auto answerIn = [&](TestApp& app, std::size_t who, bool right) {
            const RoomQuizDuel& duel = app.behaviour<RoomQuizDuel>();
            if (duel.durumkontrol || duel.cevapCheck || duel.eskisoru != duel.oda.soru) return;
            if (duel.oda.sure < 1 || duel.oda.sure > 9 || answered[who] >= duel.oda.soru) return;
            // A wrong answer is the option after the right one, wrapping round: with D right,
            // index 3, (3 + 1) % 4 gives 0, so A is tapped.
            const int option = duel.current ? (*duel.current->rightOption() + (right ? 0 : 1)) % 4 : 0;
            // Only a question with a file adds to the expected score, so the total depends on
            // which files are present.
            if (who == 0 && duel.current) hostScore += duel::duelPoints(duel.oda.soru);
            const char letter = "ABCD"[option];
            app.tap(fmt::format("Canvas/{0}secenegi/{0}secenegiBtn", letter));
            answered[who] = duel.oda.soru;
        };
        EXPECT_TRUE(both(
            [&] {
                answerIn(host, 0, true);
                // The question about to be answered is one above the last. With play(1) the first
                // question gives 0 + 1 < 1, false, so the guest misses from the start; with
                // play(11) the tenth gives 9 + 1 < 11, true, so it never misses on purpose.
                answerIn(*guest, 1, answered[1] + 1 < guestMissesFrom);
                return host.behaviour<RoomQuizDuel>().durumkontrol && guest->behaviour<RoomQuizDuel>().durumkontrol;
            },
            200));
        // Both must have come as far as question 10. The checks here are not fatal ones, because
        // ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(answered, (std::array<int, 2>{10, 10}));
        return hostScore;
    }

    DataSnapshot stored(const std::string& path) {
        DatabaseRef ref = host.engine().platform.database.root();
        for (std::size_t start = 0; start < path.size();) {
            // Without a further slash find() gives npos, and the minimum turns that into the end
            // of the path. For "odalar2/123" the segments run from 0 to 7 and from 8 to 11; start
            // then becomes 12 and the loop ends.
            const auto slash = std::min(path.find('/', start), path.size());
            ref = ref.child(path.substr(start, slash - start));
            start = slash + 1;
        }
        const Pending<DatabaseRead> read = ref.read();
        EXPECT_TRUE(both([&] { return read.ready(); }, 5));
        return read.value().snapshot;
    }

    TestApp host;
    // Optional because it can only be built in SetUp, from the host's addresses. Declared after
    // the host, it is destroyed first.
    std::optional<TestApp> guest;
    std::string room;
};

TEST_F(FriendRoomTest, TwoAppsMeetPlayTenQuestionsAndPlayAgain) {
    const PlayerData hostBefore = host.player(), guestBefore = guest->player();
    meet();
    // A failed ASSERT inside meet() returns only from meet(), so the test has to ask and stop
    // itself.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(host.settings().get(TextKey{"server"}), "yes");
    EXPECT_EQ(guest->settings().get(TextKey{"server"}), "no");

    const int score = play(1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GE(score, 70);  // At least the easier questions, whose files are in.
    const RoomQuizDuel& hostDuel = host.behaviour<RoomQuizDuel>();
    // The host has seat 1 and the guest seat 2, and both boards keep that order, so puan1 is the
    // host's score on either device.
    EXPECT_EQ(hostDuel.gercekoyuncu, 1);
    EXPECT_EQ(guest->behaviour<RoomQuizDuel>().gercekoyuncu, 2);
    EXPECT_EQ(host.text("SkorTablosu/puan1"), std::to_string(score));
    EXPECT_EQ(guest->text("SkorTablosu/puan1"), std::to_string(score));
    EXPECT_EQ(guest->text("SkorTablosu/puan2"), "0");
    EXPECT_EQ(host.text("SkorTablosu/oyunbasliyor"), "Tebrikler kazandın!");
    EXPECT_EQ(host.text("SkorTablosu/SkorBaslik"), "25 Puan Kazandın!");
    EXPECT_EQ(guest->text("SkorTablosu/oyunbasliyor"), "Kaybettin!");
    EXPECT_EQ(host.text("Canvas/kacinciSoru"), "10/10");
    EXPECT_TRUE(host.visible("SkorTablosu/birinci"));
    EXPECT_TRUE(guest->visible("SkorTablosu/birinci"));

    // Only the winner's duel is counted.
    EXPECT_EQ(host.player().onlinei, hostBefore.onlinei + 1);
    EXPECT_EQ(host.player().bespuanSkor, hostBefore.bespuanSkor + 25);
    EXPECT_EQ(guest->player().onlinei, guestBefore.onlinei);

    // The room stays for a rematch, cleared.
    both([] { return false; }, 1);
    const DataSnapshot after = stored("odalar2/" + room);
    EXPECT_EQ(after.child("durum").json(), "2");
    EXPECT_EQ(after.child("oyuncu2").json(), R"("")");
    for (const DataSnapshot& player : stored("oynayanlar2/" + room).children()) {
        EXPECT_EQ(player.child("cevap").text(), "boş");
        EXPECT_EQ(player.child("puan").json(), "0");
    }

    host.tap("SkorTablosu/yenioyun");
    guest->tap("SkorTablosu/yenioyun");
    // The two go back by different scenes, the host to the one for a rematch and the guest to the
    // one it first joined through.
    EXPECT_EQ(host.scene().name(), "onlineOdaYeniOyun");
    EXPECT_EQ(guest->scene().name(), "onlineOdaClient");
    startDuel();
    ASSERT_FALSE(HasFatalFailure());
    play(11);  // The guest answers everything right this time: a draw.
    EXPECT_EQ(host.text("SkorTablosu/oyunbasliyor"), "Berabere!");
    EXPECT_EQ(guest->text("SkorTablosu/oyunbasliyor"), "Berabere!");
    EXPECT_EQ(guest->player().onlinei, guestBefore.onlinei + 1);
    // A draw counts as a duel and brings 12 points against the winner's 25. The comparison is
    // still with the state before the first duel, so the lost one must have added nothing.
    EXPECT_EQ(guest->player().bespuanSkor, guestBefore.bespuanSkor + 12);
}

TEST_F(FriendRoomTest, UnansweredQuestionsComeEveryFifteenSecondsOfTheHostsClock) {
    meet();
    ASSERT_FALSE(HasFatalFailure());
    const auto question = [&](TestApp& app) { return app.behaviour<RoomQuizDuel>().eskisoru; };
    ASSERT_TRUE(both([&] { return question(host) == 1 && question(*guest) == 1; }, 10));
    // The condition runs once per frame, so it doubles as the frame counter. Counting starts when
    // both apps show question 1, and the margin of 0.3 seconds takes up the few frames between
    // them.
    int frames = 0;
    ASSERT_TRUE(both(
        [&] {
            ++frames;
            return question(host) == 2;
        },
        20));
    EXPECT_NEAR(frames * Harness::frameSeconds, 15, 0.3);
    EXPECT_TRUE(both([&] { return question(*guest) == 2; }, 1));
    EXPECT_EQ(guest->text("Canvas/kacinciSoru"), "2/10");
}

TEST_F(FriendRoomTest, AJoinIsRefusedForAWrongOrFullRoom) {
    guest->open("onlineGiris");
    guest->tap("Canvas/odayagir");
    for (const char* typed : {"00582", "12a", "", "1/2"}) {
        guest->type("odaNo", typed);
        guest->tap("Canvas/odasayfasi/Card/gir");
        ASSERT_TRUE(both([&] { return guest->text("girisuyari") == "Yanlış oda numarası!"; }, 3)) << typed;
        both([&] { return !guest->visible("girisuyari"); }, 4);
    }

    host.open("onlineOda");
    ASSERT_TRUE(
        both([&] { return host.text("Canvas/OdaKart/odano").find_first_of("0123456789") != std::string::npos; }));
    room = host.text("Canvas/OdaKart/odano").substr(std::string("Oda numarası : ").size());
    const int number = std::stoi(room);
    EXPECT_GE(number, 100);
    EXPECT_LE(number, 99998);
    // Fills the second seat directly in the database, so the number typed is right and only the
    // full room can stop the guest.
    host.engine().platform.database.root().child("odalar2").child(room).child("oyuncu2").setValue("999");
    guest->type("odaNo", room);
    guest->tap("Canvas/odasayfasi/Card/gir");
    ASSERT_TRUE(both([&] { return guest->text("girisuyari") == "Oda DOLU!"; }, 3));
    EXPECT_EQ(guest->scene().name(), "onlineGiris");
}

TEST_F(FriendRoomTest, TheRandomRoomOperationWaitsWithARoomOrTakesTheFirstWaitingPlayer) {
    host.open("onlineGiris");
    guest->open("onlineGiris");
    auto& first = host.behaviour<duel::OnlineQuizEntryLobby>();
    // The operation is run directly instead of through a button. It has to finish before the
    // guest's run starts, or the guest would find nobody waiting.
    first.run(first.GetWaitingPlayerId());
    both([] { return false; }, 1);
    const std::string room = host.settings().get(TextKey{"oda"});
    const std::string firstId = first.gelenDegisken;
    ASSERT_FALSE(room.empty());
    EXPECT_EQ(room.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(stored("bekleyenler/" + firstId).child("odanumarasi").text(), room);
    EXPECT_EQ(stored("odalar/" + room).child("oyuncu1").text(), firstId);

    auto& second = guest->behaviour<duel::OnlineQuizEntryLobby>();
    second.run(second.GetWaitingPlayerId());
    both([] { return false; }, 1);
    EXPECT_EQ(guest->settings().get(TextKey{"oda"}), room);
    EXPECT_FALSE(stored("bekleyenler").exists());
    const DataSnapshot made = stored("odalar/" + room);
    EXPECT_EQ(made.child("durum").json(), "1");
    EXPECT_EQ(made.child("oyuncu2").text(), second.gelenDegisken);
    EXPECT_EQ(stored("oynayanlar/" + room).children().size(), 2u);
}

}  // namespace
}  // namespace tembarol
