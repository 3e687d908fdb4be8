/*
 * Drives the local server over real loopback HTTP and checks both its replies and what it leaves
 * on disk. The fixture tests share one data folder, so a test can stop the server with reset,
 * alter the files while nothing has them open, and start again with restart. The last two tests
 * build an HttpServer directly from a route table, to pin down route choice, logging and a stop
 * while connections are still open.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <future>
#include <latch>

#include <httplib.h>

#include "core/log.h"
#include "local_server/http_server.h"
#include "local_server/server_fixture.h"

namespace tembarol {
namespace {

int portOf(const std::string& address) {
    return std::stoi(address.substr(address.rfind(':') + 1));
}

// One binpuan request is worth 1000 points here and a new player starts with 250, hence 1250. The
// same id on the second sign-in shows that the player was found again and not created anew.
TEST_F(ServerTest, StateOutlivesTheServer) {
    const auto id = signIn("phone");
    ask("binpuan", {{"id", id}});
    restart();
    EXPECT_EQ(signIn("phone"), id);
    EXPECT_EQ(record(id, Points), "1250");
}

TEST_F(ServerTest, DamagedDatabaseIsSetAside) {
    server.reset();
    // The size is compared again at the end, to show that the file set aside is this one and not
    // the new database.
    const std::string rubbish(5000, 'x');
    std::ofstream(folder / "server.sqlite") << rubbish;
    restart();
    EXPECT_EQ(signIn("phone"), "1001");
    EXPECT_EQ(std::filesystem::file_size(folder / "server.sqlite.damaged"), rubbish.size());
}

TEST_F(ServerTest, DatabaseIsPrivateToItsUser) {
    namespace fs = std::filesystem;
    // The mask covers the set-id and sticky bits as well as the nine ordinary ones, so an equal
    // result also means that none of those is set.
    const auto rights = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; };
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    const auto readable = ownerOnly | fs::perms::group_read | fs::perms::others_read;
    // A folder and a database that an earlier run left readable to all.
    signIn("phone");
    server.reset();
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    // SQLite normally deletes the -wal and -shm files when the last connection closes, so after
    // the reset they may be absent.
    for (const char* file : {"server.sqlite", "server.sqlite-wal", "server.sqlite-shm"})
        if (fs::exists(folder / file)) fs::permissions(folder / file, readable);
    restart();
    EXPECT_EQ(signIn("phone"), "1001");
    EXPECT_EQ(rights(folder), fs::perms::owner_all);
    EXPECT_EQ(rights(folder / "server.sqlite"), ownerOnly);

    const fs::path fresh = folder / "fresh";
    const LocalServer other({.dataFolder = fresh});
    // The request makes the server use its database, and the server stays alive to the end of the
    // test, since its side files may vanish once it closes.
    EXPECT_EQ(httpGet(other.address(), "/t1a2/giriskontrol.php", {{"uid", "phone"}}).status, 200);
    EXPECT_EQ(rights(fresh), fs::perms::owner_all);
    for (const char* file : {"server.sqlite", "server.sqlite-wal", "server.sqlite-shm"}) {
        ASSERT_TRUE(fs::exists(fresh / file)) << file;
        EXPECT_EQ(rights(fresh / file), ownerOnly) << file;
    }
}

TEST_F(ServerTest, AFolderThatCannotHoldTheDatabaseStopsTheServerOnItsOwnButNotTheApp) {
    const auto file = folder / "a file";
    std::ofstream(file) << "x";
    // Two ways to the same system error: the data folder is itself a plain file, or it would lie
    // below one.
    for (const auto& path : {file, file / "below"}) {
        try {
            // With diskOnly the constructor must throw. Reaching the next line means that it did
            // not.
            LocalServer({.dataFolder = path, .diskOnly = true});
            ADD_FAILURE() << "started in " << path;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), "cannot keep its database in " + path.string() + " (Not a directory)");
        }
        // The app's own server starts all the same, and says that nothing will be kept.
        const log::Recorder recorder;
        // The temporary server lives until the end of the full expression, so it is still running
        // while the request is answered. The recorder is new in each pass, so exactly one line is
        // expected each time.
        EXPECT_EQ(httpGet(LocalServer({.dataFolder = path}).address(), "/t1a2/puanlar.php").status, 200);
        EXPECT_THAT(recorder.lines(), ElementsAre(HasSubstr("nothing it keeps outlasts this run")));
    }
}

TEST_F(ServerTest, ListensOnOneLoopbackAddressAndSharesItWithNobody) {
    const int port = portOf(server->address());
    EXPECT_EQ(httpGet("http://127.0.0.2:" + std::to_string(port), "/t1a2/puanlar.php").status, 0);
    EXPECT_THROW(LocalServer({.port = port}), std::runtime_error);
    // The port must be given up first; the same constructor call threw while this server held it.
    server.reset();
    EXPECT_EQ(httpGet(LocalServer({.port = port}).address(), "/t1a2/puanlar.php").status, 200);
}

TEST_F(ServerTest, RequestsAtTheSameTimeLoseNothing) {
    const auto id = signIn("phone");
    std::vector<std::future<Fields>> replies;
    // The explicit async policy gives each request its own thread. A deferred one would only run
    // inside get, one after the other, and would test nothing.
    for (int i = 0; i < 24; ++i)
        replies.push_back(std::async(std::launch::async, [&] { return ask("binpuan", {{"id", id}}); }));
    for (auto& reply : replies) EXPECT_THAT(reply.get(), ElementsAre(" 1"));
    // 250 to start with plus 24 times 1000. Two requests that read the same old total would leave
    // a smaller sum.
    EXPECT_EQ(record(id, Points), "24250");
}

TEST(HttpServer, LongestRouteWinsAndAFailureIsLoggedWithoutTheRequest) {
    server::Routes routes;
    routes.add("GET", "/a/*", [](const auto&) { return server::Reply{"short"}; });
    routes.add("GET", "/a/b/*", [](const auto&) -> server::Reply { throw std::runtime_error("broken"); });
    const server::HttpServer http(routes, 0);
    const log::Recorder recorder;

    EXPECT_EQ(httpGet(http.address(), "/a/c").body, "short");
    EXPECT_EQ(httpGet(http.address(), "/b", {{"sifre", "secret"}}).status, 404);
    // Both patterns match this path, and the longer wins although it was added second. The log
    // then names the pattern, not the path, so neither the path's last part nor the query value
    // shows up in it.
    EXPECT_EQ(httpGet(http.address(), "/a/b/secret", {{"sifre", "secret"}}).status, 500);
    EXPECT_THAT(recorder.lines(), ElementsAre("Local server: /a/b/* failed: broken"));
}

TEST(HttpServer, OpenStreamsAndSilentClientsHoldUpNeitherRequestsNorTheStop) {
    constexpr int streamCount = 20;
    std::latch allOpen(streamCount);
    server::Routes routes;
    routes.add("GET", "/ping", [](const auto&) { return server::Reply{"pong"}; });
    // The handler sends one event and then blocks. Its predicate is constantly false, so only a
    // stop request ends the wait.
    routes.add("GET", "/events", [&](const auto&) {
        return server::Reply{.stream = [&](const server::Reply::Send& send, std::stop_token stop) {
            send("event");
            std::mutex mutex;
            std::unique_lock lock(mutex);
            std::condition_variable_any().wait(lock, stop, [] { return false; });
        }};
    });
    std::optional<server::HttpServer> http(std::in_place, routes, 0);

    std::vector<std::jthread> listeners;
    for (int i = 0; i < streamCount; ++i)
        listeners.emplace_back([&allOpen, address = http->address()] {
            httplib::Client(address).Get("/events", [&](const char* piece, std::size_t size) {
                EXPECT_EQ(std::string(piece, size), "event");
                allOpen.count_down();
                return true;
            });
        });
    // This client connects and never sends a byte, so the server has a connection with no request
    // to read.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(portOf(http->address())), {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(silent, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Each listener counts down on its event, so from here on all 20 streams are open at once.
    allOpen.wait();
    EXPECT_EQ(httpGet(http->address(), "/ping").body, "pong");

    // Must return despite the open streams. It also has to come before the end of the scope, where
    // the listeners are joined: their Get calls return only once the streams end.
    http.reset();
    close(silent);
}

}  // namespace
}  // namespace tembarol
