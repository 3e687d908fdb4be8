/*
 * Pins down how the duel's records are written to and read from JSON, and the rules for avatars,
 * ranks, seats, draws and points. Written records are compared as whole texts, so a field that is
 * renamed, moved or given another default fails the test. The functions are called directly,
 * without an app or a server.
 */
#include <gmock/gmock.h>

#include "core/random.h"
#include "duel/records.h"

namespace tembarol::duel {
namespace {

TEST(DuelRecords, WriteTheirFieldsInDeclarationOrder) {
    Oda2 room;
    room.oyuncu1 = "27";
    room.sorular = {"412", "9", "3", "4", "5", "6", "7", "8", "1", "88"};
    EXPECT_EQ(room.json(),
              R"({"sure":2,"durum":0,"soru":0,"cevaplar":0,"oyuncu1":"27","oyuncu2":"","soru1":"412","soru2":"9",)"
              R"("soru3":"3","soru4":"4","soru5":"5","soru6":"6","soru7":"7","soru8":"8","soru9":"1","soru10":"88"})");
    EXPECT_EQ((User22{"", "27", "Oyuncu", "582", 0, "3", "12"}.json()),
              R"({"cevap":"","id":"27","kullanici":"Oyuncu","odanumarasi":"582","puan":0,"rutbe":"3","avatar":"12"})");
    EXPECT_EQ((User{"5", "Ali \"Can\"", "1", 0, "", "0", "2"}.json()),
              R"({"id":"5","kullanici":"Ali \"Can\"","rutbe":"1","puan":0,"odanumarasi":"","cevap":"0","avatar":"2"})");
    EXPECT_EQ((Oda{}.json()), R"({"sure":7,"durum":0,"soru":0})");
}

TEST(DuelRecords, ReadIntegersAsNumbersOrStringsAndMissingFieldsAsEmpty) {
    // A number sent as text is accepted and a text that is no number counts as 0: "10" becomes 10,
    // "x" becomes 0, and the negative -2 is kept as it is.
    const auto room = Oda2::read(DataSnapshot::fromJson("7", R"({"sure":"10","cevaplar":"1","soru":-2,"durum":"x"})"));
    ASSERT_TRUE(room);
    EXPECT_EQ(room->sure, 10);
    EXPECT_EQ(room->cevaplar, 1);
    EXPECT_EQ(room->soru, -2);
    EXPECT_EQ(room->durum, 0);
    EXPECT_EQ(room->oyuncu2, "");
    const auto player = User22::read(DataSnapshot::fromJson("27", R"({"puan":"45","id":27,"kullanici":{"b":1}})"));
    ASSERT_TRUE(player);
    EXPECT_EQ(player->puan, 45);
    EXPECT_EQ(player->id, "27");
    EXPECT_EQ(player->kullanici, "");
    for (const char* notARecord : {"null", "5", R"("text")"})
        EXPECT_FALSE(User22::read(DataSnapshot::fromJson("x", notARecord))) << notARecord;
}

TEST(DuelRecords, PeerValuesAreCheckedBeforeUse) {
    const std::pair<const char*, std::optional<std::string>> avatars[]{
        {"1", "avatar/1"},    {"35", "avatar/35"},    {"36", std::nullopt}, {"0", std::nullopt},
        {"07", std::nullopt}, {"../x", std::nullopt}, {"", std::nullopt}};
    for (const auto& [avatar, picture] : avatars) EXPECT_EQ(avatarPicture(avatar), picture) << avatar;
    // Ranks count from 1 in the record and from 0 in the result, so "5" gives 4. "12" must not
    // pass on the strength of its first digit.
    EXPECT_EQ(rankIndex("5"), 4);
    EXPECT_EQ(rankIndex("6"), std::nullopt);
    EXPECT_EQ(rankIndex("12"), std::nullopt);

    // With false the seat is taken only when it is free; with true it is kept only by the player
    // already in it. Otherwise no value comes back, so there is nothing to write.
    const TransactionFunction join = takeSeat("31", false), again = takeSeat("31", true);
    const DataSnapshot free = DataSnapshot::fromJson("oyuncu2", R"("")");
    const DataSnapshot mine = DataSnapshot::fromJson("oyuncu2", R"("31")");
    const DataSnapshot theirs = DataSnapshot::fromJson("oyuncu2", R"("27")");
    EXPECT_EQ(join(free), R"("31")");
    EXPECT_EQ(join(mine), std::nullopt);
    EXPECT_EQ(again(mine), R"("31")");
    EXPECT_EQ(again(theirs), std::nullopt);
    EXPECT_EQ(again(DataSnapshot()), std::nullopt);
}

TEST(DuelRecords, DrawsStayWithinTheirBounds) {
    Random random(5);
    for (int draw = 0; draw < 2000; ++draw) {
        const int host = std::stoi(drawHostRoom(random)), guest = std::stoi(drawGuestRoom(random));
        EXPECT_TRUE(host >= 100 && host <= 99998) << host;
        EXPECT_TRUE(guest >= 100 && guest <= 9998) << guest;
        const auto lines = drawQuestions(random);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int line = std::stoi(lines[i]);
            // Levels count from 1, hence the minus one. A drawn line has to lie within the line
            // count of the level at its own position, the last line included.
            EXPECT_TRUE(line >= 1 && line <= questionLines[static_cast<std::size_t>(questionLevel[i] - 1)]);
        }
    }
    EXPECT_EQ(duelPoints(2), 15);
    EXPECT_EQ(duelPoints(11), 0);
}

}  // namespace
}  // namespace tembarol::duel
