/*
 * Feeds hand-written bodies to the reply parser, then checks on a signed-in app how the player
 * file is rebuilt, edited and read back. The reply tests need no app. The PlayerRecord tests sign
 * in first so that a player file exists, and look at it both as raw bytes, for order and quoting,
 * and as the parsed record. Some counters live in the settings instead, and rebuild keeps or
 * clears them depending on whether there was a file.
 */
#include "core/log.h"
#include "platform/desktop/desktop_files.h"
#include "shell/keys.h"
#include "shell/net/reply.h"
#include "shell/player_file.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

Reply replyOf(std::string body) {
    return Reply(HttpResponse{.body = std::move(body)});
}

TEST(Replies, FormsCutTheBodyAsTheServersWriteIt) {
    // The stripped form drops the x and then cuts at each tilde, while the raw form keeps it. The
    // empty field between two tildes stays in the list, so the 3 keeps its index.
    EXPECT_THAT(replyOf("x5~elma~~3").strippedList().all(), ElementsAre("5", "elma", "", "3"));
    EXPECT_THAT(replyOf("x5~elma~~3").rawList().all(), ElementsAre("x5", "elma", "", "3"));
    // A body of nothing but the leading character is one empty field, not an empty list.
    EXPECT_THAT(replyOf("x").strippedList().all(), ElementsAre(""));
    EXPECT_EQ(replyOf("x").strippedText(), "");
    // The first character is one code point, and the byte-order marks go only at the ends.
    EXPECT_EQ(replyOf("ü\xEF\xBB\xBF\xEF\xBB\xBF"
                      "1~a\xEF\xBB\xBF"
                      "b\xEF\xBB\xBF")
                  .strippedText(),
              "1~a\xEF\xBB\xBF"
              "b");
    // The blank line and the three-part armut line are left out, and the spaces around kiraz and 3
    // are trimmed.
    EXPECT_THAT(replyOf("elma~12\n\narmut~7~x\n kiraz ~ 3").rawLines(),
                ElementsAre(Pair("elma", "12"), Pair("kiraz", "3")));
    EXPECT_TRUE(replyOf("x 1").says(" 1"));
    // An empty body has no leading character to drop, so it does not even say the empty text.
    EXPECT_FALSE(replyOf("").says(""));
}

TEST(Replies, TooShortEndsTheSequence) {
    // A missing leading character, an index past the last field and a field that is no number all
    // end in the same exception, so a caller has one type to catch.
    EXPECT_THROW(replyOf("").strippedList(), SequenceEnd);
    EXPECT_THROW(replyOf("x1~2").strippedList()[2], SequenceEnd);
    EXPECT_THROW(replyOf("x1~zwei").strippedList().integer(1), SequenceEnd);
    EXPECT_EQ(replyOf("x-4~2").strippedList().integer(0), -4);
}

class PlayerRecord : public AppTest {
protected:
    PlayerFile file() { return PlayerFile(engine().platform); }
    // The file must exist when this is called, since the result is dereferenced unchecked.
    std::string bytes() { return *engine().platform.files.readData(PlayerFile::name); }
};

TEST_F(PlayerRecord, RebuildKeepsEveryCounterUnderItsOwnName) {
    signIn();
    // The counters get values that differ from one another, so one stored under a similar name,
    // such as yilank under yilany, shows up as a wrong number.
    editPlayer([](PlayerData& player) {
        player.yilank = 3;
        player.yilany = 4;
        player.adamasamca30 = 5;
        player.ozeltiklandi = 6;
        player.jpuan = 700;
        player.bespuanSkor = 80;
        player.guncelleme = 1;
        player.tarih = "01.03.2026";
    });
    settings().set(IntKey{"kamyoni"}, 9);
    ASSERT_TRUE(file().rebuild({.name = "Ayşe", .level = "4", .tokens = 12, .avatar = "7"}));
    // The order and the quotes count here: the level goes out as the text "4", while 700 and 12 go
    // out as numbers.
    EXPECT_THAT(bytes(), StartsWith(R"({"oyuncuAdi":"Ayşe","jpuan":700,"os":"4","oj":12,)"));
    const PlayerData player = this->player();
    EXPECT_EQ(player.os, 4);  // read from the text
    EXPECT_EQ(player.yilank, 3);
    EXPECT_EQ(player.yilany, 4);
    EXPECT_EQ(player.adamasamca30, 5);
    EXPECT_EQ(player.ozeltiklandi, 6);
    EXPECT_EQ(player.bespuanSkor, 80);
    EXPECT_EQ(player.guncelleme, 1);
    EXPECT_EQ(player.tarih, "01.03.2026");
    EXPECT_EQ(settings().get(IntKey{"kamyoni"}), 9);
}

TEST_F(PlayerRecord, RebuildWithoutAFileStartsTodayAndClearsTheArcadeCounters) {
    signIn();
    // With no old record to carry over, the date comes from the clock, an empty level becomes 1,
    // and the arcade counter in the settings drops from 9 to 0.
    ASSERT_TRUE(file().remove());
    settings().set(IntKey{"kuppatlaky"}, 9);
    ASSERT_TRUE(file().rebuild({.name = "Ayşe", .level = "", .tokens = 2, .balance = "3,10"}));
    const PlayerData player = this->player();
    EXPECT_EQ(player.os, 1);
    EXPECT_EQ(player.tarih, "02.03.2026");
    EXPECT_EQ(player.bakiye, "3,10");
    EXPECT_EQ(player.guncelleme, 0);
    EXPECT_EQ(player.yilani, 0);
    EXPECT_EQ(settings().get(IntKey{"kuppatlaky"}), 0);
}

TEST_F(PlayerRecord, CountersStayPutOfflineAndWithoutAFile) {
    signIn();
    const std::string before = bytes();
    device().setOnline(false);
    EXPECT_FALSE(file().changeOnline([](PlayerData& player) { player.count(&PlayerData::yilani); }));
    EXPECT_EQ(bytes(), before);

    device().setOnline(true);
    ASSERT_TRUE(file().remove());
    EXPECT_FALSE(file().changeOnline([](PlayerData& player) { player.count(&PlayerData::yilani); }));
    EXPECT_THAT(logged.errors(), ElementsAre(StartsWith("File not found: ")));
    EXPECT_THAT(logged.errors()[0], HasSubstr("prefab.json"));
    // An error still in the log when the app is destroyed fails the test, so expected ones are
    // cleared once checked.
    logged.clear();

    // Valid JSON, but not an object: read gives nothing and logs a different message from that for
    // a missing file.
    engine().platform.files.writeData(PlayerFile::name, "[]");
    EXPECT_FALSE(file().read());
    EXPECT_THAT(logged.errors(), ElementsAre("Player data is null."));
    logged.clear();
}

TEST_F(PlayerRecord, FileIsOneFlatObjectOfAllItsFields) {
    signIn();
    const std::string json = bytes();
    EXPECT_THAT(json, StartsWith(R"({"oyuncuAdi":")"));
    // One colon per field, so this counts the fields, as long as no value holds a colon itself.
    EXPECT_EQ(std::ranges::count(json, ':'), 194);
    // An edit that changes nothing still takes the file through PlayerData, which writes os as a
    // number where rebuild writes text.
    editPlayer([](PlayerData&) {});
    EXPECT_THAT(bytes(), HasSubstr(R"("os":1,)"));
    EXPECT_EQ(std::ranges::count(bytes(), ':'), 194);
}

}  // namespace
}  // namespace tembarol
