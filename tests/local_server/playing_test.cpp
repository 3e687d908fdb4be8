/*
 * Calls the server's scripts over HTTP and checks the fields of their replies, mostly for one
 * fresh guest account. A test signs a device in, sends requests under the id it gets, and reads
 * the effect back through record(). Days pass only through pass(), which starts from Monday 2
 * March 2026. Most replies go through ask(), which drops the first character; the tests of raw
 * replies use get() instead.
 */
#include <map>

#include "core/text.h"
#include "local_server/server_fixture.h"

namespace tembarol {
namespace {

TEST_F(ServerTest, UnknownDeviceGetsAGuestAccountOnce) {
    // The quote and the SQL in this name must be stored as plain text: the same string finds
    // account 1001 again below.
    const std::string device = "a'); DROP TABLE players; --";
    EXPECT_THAT(ask("giriskontrol", {{"uid", device}}),
                ElementsAre("1001", "Misafir1001", "1", "10", "25.00", "1", "0.00", "25.00", "1"));
    EXPECT_EQ(signIn("other"), "1002");
    EXPECT_EQ(signIn(device), "1001");
    EXPECT_EQ(ask("giriskontrol", {{"uid", ""}})[2], "0");
    EXPECT_THAT(ask("istatistikguncelle", {{"id", "1001"}, {"sayfa", "anasayfa"}}), ElementsAre("250"));
    // The positions are those of Record, for example 6 for the 10 tokens and 24 for the 250
    // points. The whole list is compared, so an added field fails too.
    EXPECT_THAT(ask("kullanicivericek2", {{"id", "1001"}}),
                ElementsAre("Misafir1001", "", "", "", "25.00", "", "10", "3", "TMB1001", "1", "25.00", "0.00", "2",
                            "0", "1", "1", "", "", "5", "", "", "0", "0.00", "250000", "250", "1", "50", "50", "0"));
}

TEST_F(ServerTest, BundlesShowInTheRecordAndRaiseTheLevel) {
    const auto id = signIn("phone");
    // ask() has already cut one character, so with islem the reply carries a blank of its own
    // before the 1.
    EXPECT_THAT(ask("binpuan", {{"id", id}, {"islem", "odullureklam"}}), ElementsAre(" 1"));
    EXPECT_THAT(ask("binpuan2", {{"id", id}}), ElementsAre("1"));
    ask("puanekle", {{"id", id}});
    // The three calls together add 2025 points, 2 tokens and 2000 farm points to the starting 250,
    // 10 and 250000.
    EXPECT_EQ(record(id, Points), "2275");
    EXPECT_EQ(record(id, Tokens), "12");
    EXPECT_EQ(record(id, FarmPoints), "252000");
    for (int i = 0; i < 8; ++i) ask("binpuan", {{"id", id}});
    EXPECT_EQ(record(id, Level), "2");
    // "1001 OR 1" begins with the number of a real account but must match none, so an id counts
    // only as a whole.
    for (const auto* nobody : {"0", "", "9999", "1001 OR 1"})
        EXPECT_THAT(ask("binpuan", {{"id", nobody}}), ElementsAre("0"));
    EXPECT_EQ(ask("puanlar").size(), 10u);
}

TEST_F(ServerTest, TaskPaysOnceADay) {
    const auto id = signIn("phone");
    const Pairs task{{"id", id}, {"gorev", "giyotin40"}};
    EXPECT_THAT(ask("gorev", task), ElementsAre("1"));
    // gorev and gorev2 share one payment a day: "1" pays, "2" means already paid, "0" an unknown
    // task. Two paid days take the tokens from 10 to 12.
    EXPECT_THAT(ask("gorev2", task), ElementsAre("2"));
    EXPECT_THAT(ask("gorev2", {{"id", id}, {"gorev", "uydurma"}}), ElementsAre("0"));
    pass(day);
    EXPECT_THAT(ask("gorev2", task), ElementsAre("1"));
    EXPECT_EQ(record(id, Tokens), "12");
}

TEST_F(ServerTest, EventsFollowTheWeekAndTheirGiftComesWithTheFirstBundle) {
    const auto id = signIn("phone");
    EXPECT_EQ(ask("etkinlikkontrol", {{"no", "0"}})[0], "yok");
    EXPECT_THAT(ask("takvim")[0], HasSubstr("06.03.2026 Cuma - Jeton Yağmuru"));
    // Four days after Monday is Friday 6 March, the day the calendar above gives for this event.
    pass(4 * day);
    EXPECT_THAT(ask("etkinlikkontrol", {{"no", id}}), ElementsAre("onjeton", "+10 Jeton", "+10 Jeton"));
    EXPECT_THAT(ask("etkinlikler", {{"id", id}, {"islem", "kontrol"}}).at(1), HasSubstr("Bugün Jeton Yağmuru"));
    ask("binpuan", {{"id", id}});
    ask("binpuan", {{"id", id}});
    // 10 at the start, 10 as the gift and 1 for each of the two bundles; the gift does not come
    // twice.
    EXPECT_EQ(record(id, Tokens), "22");
}

TEST_F(ServerTest, UploadsMakeTheRankingsAndANewDayAnswersZero) {
    const auto id = signIn("phone");
    const Pairs upload{{"id", id},        {"tarih", "02.03.2026"}, {"yilanskor", "500"},
                       {"dinizork", "2"}, {"bilgik", "3000"},      {"birdk", "-4"}};
    EXPECT_THAT(ask("vg3", upload), ElementsAre("1"));
    // Sending the same upload again is accepted but adds nothing: the 3000 and 500 below are not
    // doubled.
    EXPECT_THAT(ask("vg3", upload), ElementsAre("1"));
    const auto daily = ask("gunlukskorlar", {{"id", id}});
    ASSERT_EQ(daily.size(), 50u);
    EXPECT_THAT((Fields{daily[0], daily[1], daily[2], daily[3], daily[48], daily[49]}),
                ElementsAre("3000", "1", "0", "-", "500", "1"));
    EXPECT_THAT(ask("skorgoster", {{"id", id}}), ElementsAre("Misafir1001", "60290", "Elif", "48250", "KaptanMert",
                                                             "41900", "", "", "", "", "", "", "60290"));
    EXPECT_THAT(ask("altsiralama"),
                ElementsAre(testing::StartsWith("4. Zeynep35\n5. "), testing::StartsWith("36480\n")));
    EXPECT_THAT(ask("altsiralama2")[0], testing::StartsWith("11. GeceKuşu\n"));
    EXPECT_THAT(ask("vg3", {{"id", "0"}, {"tarih", "02.03.2026"}}), ElementsAre("2"));

    pass(day);
    // The upload still carries yesterday's date and is now refused, as is a date that cannot be
    // read. The day's score is back to 0, while the points stay.
    EXPECT_THAT(ask("vg3", upload), ElementsAre("0"));
    EXPECT_THAT(ask("vg3", {{"id", id}, {"tarih", "dün"}}), ElementsAre("0"));
    EXPECT_EQ(ask("gunlukskorlar", {{"id", id}})[48], "0");
    EXPECT_EQ(record(id, Points), "60290");
}

TEST_F(ServerTest, FriendsBestScoresHaveNoLeadingCharacter) {
    const auto id = signIn("phone");
    for (const auto* game : {"yilan", "2048", "renkyagmuru", "buzkupu", "kupleripatlat", "9blok"}) {
        const auto lists = text::split(get("/t1a2/yuksekskor.php", {{"id", id}, {"oyun", game}}).body, '~');
        ASSERT_EQ(lists.size(), 2u) << game;
        // The names may come in any order, as each game ranks them differently; the scores must
        // not rise from the first to the fourth.
        EXPECT_THAT(text::split(lists[0], '`'), testing::UnorderedElementsAre("Elif", "Deniz", "Emre06", "Selin"));
        const auto scores = text::split(lists[1], '`');
        EXPECT_GE(std::stoi(scores.at(0)), std::stoi(scores.at(3)));
    }
    // No user gives two empty lists, still with the separator between them.
    EXPECT_EQ(get("/t1a2/yuksekskor.php", {{"id", "0"}, {"oyun", "yilan"}}).body, "~");
}

TEST_F(ServerTest, OwnAdvertNamesAPictureThatExists) {
    const auto link = text::split(get("/reklam/tr/link.php").body.substr(1), '~');
    ASSERT_EQ(link.size(), 2u);
    EXPECT_THAT(link[0], testing::StartsWith(server->address()));
    std::map<std::string, std::string> pictures;
    for (const auto& path : {"/reklam/tr/" + link[1], std::string("/reklam/de/reklam.jpg"), "/reklam/us/" + link[1],
                             std::string("/reklam/us/reklam.jpg")}) {
        const auto picture = get(path);
        EXPECT_EQ(picture.type, "image/jpeg") << path;
        // A JPEG starts with the bytes FF D8 and ends with FF D9, so a picture cut short fails
        // here.
        EXPECT_TRUE(picture.body.starts_with("\xff\xd8") && picture.body.ends_with("\xff\xd9")) << path;
        pictures[path] = picture.body;
    }
    // English players see the pictures with English words on them.
    EXPECT_NE(pictures["/reklam/us/" + link[1]], pictures["/reklam/tr/" + link[1]]);
    EXPECT_NE(pictures["/reklam/us/reklam.jpg"], pictures["/reklam/de/reklam.jpg"]);
    // httpGet sends the path as written, so the server itself has to deal with the %2F.
    EXPECT_EQ(get("/reklam/tr/..%2F..%2Fserver.sqlite").status, 404);
}

}  // namespace
}  // namespace tembarol
