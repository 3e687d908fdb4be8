#include <nlohmann/json.hpp>

#include <httplib.h>

#include "local_server/server_fixture.h"

namespace tembarol {
namespace {

using Json = nlohmann::json;

/// The realtime database of the local server, met as a client that never opens its stream.
class RealtimeTreeTest : public ServerTest {
protected:
    Json ops(const std::string& client, const Json& batch) {
        const auto reply = httplib::Client(server->address())
                               .Post("/.realtime/ops?client=" + client, batch.dump(), "application/json");
        EXPECT_TRUE(reply && reply->status == 200);
        return reply ? Json::parse(reply->body) : Json();
    }
    Json one(const std::string& client, const Json& op) { return ops(client, Json::array({op}))["results"][0]; }
    /// How many events the server holds for the client; 0 once it has forgotten it.
    std::uint64_t mark(const std::string& client) { return ops(client, Json::array())["mark"]; }

    static Json listen(const std::string& path, int id = 1) { return {{"op", "listen"}, {"path", path}, {"id", id}}; }
    static Json set(const std::string& path, const Json& value) {
        return {{"op", "set"}, {"path", path}, {"value", value}};
    }
};

TEST_F(RealtimeTreeTest, AClientWithNoStreamIsForgottenOnceItFallsSilent) {
    one("ghost", listen("odalar2/5"));
    one("host", set("odalar2/5/durum", 1));
    EXPECT_EQ(mark("ghost"), 2u);
    pass(50);
    EXPECT_EQ(mark("ghost"), 2u);  // Being heard from keeps it.
    pass(50);
    EXPECT_EQ(mark("ghost"), 2u);
    pass(61);
    mark("host");
    EXPECT_EQ(mark("ghost"), 0u);
}

TEST_F(RealtimeTreeTest, AClientThatFallsFarBehindIsDroppedWithItsBacklog) {
    const std::string record(60'000, 'x');
    for (int i = 0; i < 50; ++i) one("host", set("odalar2/" + std::to_string(i), record));
    one("ghost", listen("odalar2"));
    one("reader", listen("odalar2/1"));
    EXPECT_EQ(mark("ghost"), 1u);
    // Each change would queue the 3 MB room list again for the ghost.
    one("host", set("odalar2/1", "y"));
    EXPECT_EQ(mark("ghost"), 0u);
    EXPECT_EQ(mark("reader"), 2u);
}

TEST_F(RealtimeTreeTest, BoundsWhatAnyCallerCanStore) {
    EXPECT_EQ(one("host", set("big", std::string(70'000, 'x')))["error"], "The value is too large");
    EXPECT_TRUE(one("host", {{"op", "get"}, {"path", "big"}})["value"].is_null());

    const std::string record(60'000, 'x');
    int stored = 0;
    while (stored < 1000 && one("host", set("rooms/" + std::to_string(stored), record))["ok"] == true) ++stored;
    EXPECT_GT(stored, 200);
    EXPECT_LT(stored, 300);
    EXPECT_EQ(one("host", set("rooms/last", record))["error"], "The database is full");
    // What is removed makes room again, and small writes of the app go on.
    one("host", set("rooms/0", nullptr));
    EXPECT_EQ(one("host", set("rooms/last", record))["ok"], true);
    EXPECT_EQ(one("host", set("rooms/1", "short"))["ok"], true);

    // A batch of reads of the whole tree is cut short instead of being answered whole.
    const Json reads = ops("reader", Json::array({{{"op", "get"}, {"path", ""}},
                                                  {{"op", "get"}, {"path", ""}},
                                                  {{"op", "get"}, {"path", ""}}}))["results"];
    ASSERT_EQ(reads.size(), 3u);
    EXPECT_EQ(reads[0]["ok"], true);
    EXPECT_EQ(reads[2]["error"], "Too much to read");
}

TEST_F(RealtimeTreeTest, BoundsTheClientsAndTheirListeners) {
    one("ghost0", listen("odalar2/7"));
    pass(1);
    Json many = Json::array();
    for (int id = 1; id <= 257; ++id) many.push_back(listen("odalar2/7", id));
    const Json results = ops("busy", many)["results"];
    EXPECT_EQ(results[255]["ok"], true);
    EXPECT_EQ(results[256]["error"], "Too many listeners");

    // When there are too many clients, the one unheard from for longest makes way.
    for (int i = 1; i < 999; ++i) one("ghost" + std::to_string(i), listen("odalar2/7"));
    one("newcomer", listen("odalar2/7"));
    EXPECT_EQ(mark("newcomer"), 1u);
    EXPECT_EQ(mark("ghost1"), 1u);
    EXPECT_EQ(mark("ghost0"), 0u);
}

}  // namespace
}  // namespace tembarol
