/*
 * Tests the realtime database client with two clients on one in-process server, so that what one
 * writes can be read or heard through the other. Writes, reads and transactions return pending
 * results that only advance when the clients are polled, which the helpers settle, until and
 * result take care of. The tests cover value types and key order, listeners, competing
 * transactions, refused input and a lost connection.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "local_server/local_server.h"
#include "platform/desktop/curl_realtime_database.h"

namespace tembarol {
namespace {

using testing::ElementsAre;

/// Two devices on one local server, each with its own client.
class RealtimeDatabaseTest : public testing::Test {
protected:
    // Gives both clients several turns, since what one sends in its poll may be news for the other
    // to receive in a later round.
    void settle() {
        for (int round = 0; round < 3; ++round)
            for (auto* client : {first.get(), second.get()}) {
                client->wait(5000);
                client->poll();
            }
    }

    /// Polls both clients until the condition holds.
    bool until(const std::function<bool()>& condition) {
        // The steady clock is not moved by changes to the system time. The limit turns an event
        // that never comes into a failed test instead of a hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            for (auto* client : {first.get(), second.get()}) {
                // The short wait keeps the loop from spinning, and neither client holds up the
                // other for long.
                client->wait(20);
                client->poll();
            }
        }
        return true;
    }

    template <class T>
    T result(const Pending<T>& pending) {
        // Uses EXPECT because the fatal ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(until([&] { return pending.ready(); }));
        return pending.value();
    }

    // Declared before the clients, so it is there to give them its address and is destroyed after
    // them.
    std::unique_ptr<LocalServer> server = std::make_unique<LocalServer>(LocalServer::Options{});
    std::unique_ptr<RealtimeDatabase> first = makeCurlRealtimeDatabase(server->address());
    std::unique_ptr<RealtimeDatabase> second = makeCurlRealtimeDatabase(server->address());
    const Tracked owner;  ///< Of the listeners, which it outlives.
};

TEST_F(RealtimeDatabaseTest, KeepsNumbersAndStringsApartAndSortsDigitKeysByNumber) {
    const DatabaseRef room = first->root().child("odalar2").child("582");
    room.setJson(R"({"sure":2,"cevaplar":"1","oyuncu2":""})");
    room.child("soru").setValue(std::int64_t{7});
    room.child("durum").setValue("2");
    // Written out of order on purpose: as text, "10" and "100" would sort before "9". Keys of
    // digits come first, by number, and the others follow by text.
    for (const char* key : {"10", "9", "100", "b", "a"}) room.child("liste").child(key).setValue(key);

    const DataSnapshot read = result(second->root().child("odalar2").child("582").read()).snapshot;
    ASSERT_TRUE(read.exists());
    EXPECT_EQ(read.key(), "582");
    EXPECT_TRUE(read.child("sure").isNumber());
    EXPECT_TRUE(read.child("cevaplar").isText());
    // A text of digits can still be read as an integer, though it keeps its own type, as the
    // quotes in the JSON of durum show.
    EXPECT_EQ(read.child("cevaplar").integer(), 1);
    EXPECT_EQ(read.child("soru").json(), "7");
    EXPECT_EQ(read.child("durum").json(), R"("2")");
    EXPECT_EQ(read.child("oyuncu2").text(), "");
    std::vector<std::string> keys;
    for (const DataSnapshot& child : read.child("liste").children()) keys.push_back(child.key());
    EXPECT_THAT(keys, ElementsAre("9", "10", "100", "a", "b"));

    // A copied value is stored as it was read; a removed one is gone, with its emptied parents.
    result(second->root().child("kopya").setValue(read.child("sure")));
    room.remove();
    // The value sure was the number 2, so its copy has no quotes. The branch odalar2 is gone
    // because its only room was removed.
    EXPECT_EQ(result(first->root().read()).snapshot.json(), R"({"kopya":2})");
}

TEST_F(RealtimeDatabaseTest, ListenersHearEveryChangeOnceInCommitOrder) {
    const DatabaseRef room = second->root().child("odalar2").child("7");
    std::vector<std::string> heard;
    const DatabaseListener whole = first->root().child("odalar2").child("7").listen(
        owner, [&](const DataSnapshot& value) { heard.push_back("room " + value.child("cevaplar").json()); });
    const DatabaseListener count =
        first->root().child("odalar2").child("7").child("cevaplar").listen(owner, [&](const DataSnapshot& value) {
            heard.push_back("count " + value.json());
        });
    // Lets both listeners hear their first value, null, before the burst starts. Otherwise that
    // value could already include some of the writes.
    settle();

    // Issued in a burst, as a screen does just before a scene load: none may be merged or reordered.
    room.setJson(R"({"cevaplar":0,"sure":2})");
    room.child("cevaplar").setJson(R"("1")");
    room.child("cevaplar").setJson(R"("0")");
    // Changes only a sibling of cevaplar, so the room listener alone hears it and reports the same
    // "0" again.
    room.child("sure").setValue(std::int64_t{1});
    room.child("sure").setValue(std::int64_t{1});  // No change, so nothing is heard.
    room.remove();
    // Two first values, two calls for each of the three changes to cevaplar, one for sure, none
    // for its repeat and two for the removal: 2 + 6 + 1 + 0 + 2 = 11.
    ASSERT_TRUE(until([&] { return heard.size() == 11; })) << testing::PrintToString(heard);
    EXPECT_THAT(heard, ElementsAre("room null", "count null", "room 0", "count 0", "room \"1\"", "count \"1\"",
                                   "room \"0\"", "count \"0\"", "room \"0\"", "room null", "count null"));
}

TEST_F(RealtimeDatabaseTest, TransactionsOfTwoClientsNeverCollapse) {
    // Works purely from the value it is handed, so it gives a right answer for whatever value is
    // current. Returning nothing abandons the transaction.
    const auto increment = [](const DataSnapshot& current) -> std::optional<std::string> {
        if (!current.integer()) return std::nullopt;
        return std::to_string(*current.integer() + 1);
    };
    result(first->root().child("soru").setValue(std::int64_t{0}));
    std::vector<Pending<DatabaseTransaction>> runs;
    for (int i = 0; i < 10; ++i)
        for (auto* client : {first.get(), second.get()})
            runs.push_back(client->root().child("soru").transaction(increment));
    for (const auto& run : runs) EXPECT_TRUE(result(run).committed);
    // Two clients with ten increments each. If two of them had built on the same value, the sum
    // would be below 20.
    EXPECT_EQ(result(second->root().child("soru").read()).snapshot.json(), "20");

    // The seat is taken only while it is free.
    const auto takeSeat = [](std::string id) {
        // The id is captured by value, because the returned function is used after takeSeat has
        // ended.
        return [id](const DataSnapshot& seat) -> std::optional<std::string> {
            // The seat has to exist, and be either empty or already held by the same id.
            if (!seat.exists() || (seat.text() != "" && seat.text() != id)) return std::nullopt;
            return jsonText(id);
        };
    };
    result(first->root().child("oyuncu2").setValue(""));
    const auto mine = first->root().child("oyuncu2").transaction(takeSeat("27"));
    const auto theirs = second->root().child("oyuncu2").transaction(takeSeat("31"));
    // Either client may win, so the test only demands that the two results differ: exactly one
    // seat was taken.
    EXPECT_NE(result(mine).committed, result(theirs).committed);
    // There is no value at this place, so increment finds no integer and abandons.
    EXPECT_FALSE(result(first->root().child("yok").transaction(increment)).committed);
}

TEST_F(RealtimeDatabaseTest, RefusesForbiddenSegments) {
    for (const char* segment : {"", "a/b", "a.b", "#", "$x", "[0]", "\n"}) {
        const DatabaseRef ref = first->root().child("oynayanlar2").child(segment);
        EXPECT_FALSE(ref.valid()) << segment;
        // An invalid reference can still be used, and its operations resolve as failed instead of
        // leaving the caller waiting.
        EXPECT_FALSE(result(ref.setValue("x")).ok) << segment;
        EXPECT_FALSE(result(ref.read()).ok) << segment;
    }
    EXPECT_FALSE(result(first->root().child("x").setJson("{not json")).ok);
    // Nothing may have reached the server under some altered name, so the whole tree is still
    // empty.
    EXPECT_FALSE(result(first->root().read()).snapshot.exists());
}

TEST_F(RealtimeDatabaseTest, AValueThatIsNoJsonOrTooDeepFailsAloneAndSpoilsNoOtherWrite) {
    const auto before = first->root().read();  // Holds the next writes back, so that they go out in one batch.
    const auto broken = first->root().child("x").setJson("{not json");
    // The brackets are balanced, so this is well-formed JSON that fails only for its depth of 600.
    const auto deep = first->root().child("y").setJson(std::string(600, '[') + std::string(600, ']'));
    const auto good = first->root().child("z").setValue("kept");
    EXPECT_TRUE(result(before).ok);
    EXPECT_FALSE(result(broken).ok);
    EXPECT_FALSE(result(deep).ok);
    EXPECT_TRUE(result(good).ok);
    // Read through the other client, so the value must have come from the server.
    EXPECT_EQ(result(second->root().child("z").read()).snapshot.text(), "kept");
}

TEST_F(RealtimeDatabaseTest, ListenersHearTheCurrentValueAfterALostConnection) {
    std::vector<std::string> heard;
    const DatabaseListener listener =
        first->root().child("sure").listen(owner, [&](const DataSnapshot& value) { heard.push_back(value.json()); });
    // The listener has heard null by the end of this exchange, and then 3.
    result(second->root().child("sure").setValue(std::int64_t{3}));
    ASSERT_TRUE(until([&] { return heard.size() == 2; }));

    // The same address again, with a fresh, empty tree.
    const std::string address = server->address();
    // The port has to be read before the server is gone. The clients keep the address they were
    // made with, so the new server must listen on the same port.
    const int port = std::stoi(address.substr(address.rfind(':') + 1));
    server.reset();
    // Polls while nothing is listening there.
    for (int i = 0; i < 5; ++i) first->poll();
    server = std::make_unique<LocalServer>(LocalServer::Options{.port = port});
    // The new tree has no sure, so the listener that last heard 3 now hears null, without having
    // been registered again. The write of 9 then shows that it goes on listening.
    ASSERT_TRUE(until([&] { return heard.size() == 3; }));
    result(second->root().child("sure").setValue(std::int64_t{9}));
    ASSERT_TRUE(until([&] { return heard.size() == 4; }));
    EXPECT_THAT(heard, ElementsAre("null", "3", "null", "9"));
}

TEST(RealtimeDatabaseWithoutAddress, FailsEverything) {
    const auto database = makeCurlRealtimeDatabase("");
    const auto written = database->root().child("x").setValue("1");
    // One poll without any wait is enough, as there is no server to hear from.
    database->poll();
    ASSERT_TRUE(written.ready());
    EXPECT_FALSE(written.value().ok);
}

}  // namespace
}  // namespace tembarol
