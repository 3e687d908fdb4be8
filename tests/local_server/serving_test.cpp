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

TEST_F(ServerTest, StateOutlivesTheServer) {
    const auto id = signIn("phone");
    ask("binpuan", {{"id", id}});
    restart();
    EXPECT_EQ(signIn("phone"), id);
    EXPECT_EQ(record(id, Points), "1250");
}

TEST_F(ServerTest, DamagedDatabaseIsSetAside) {
    server.reset();
    const std::string rubbish(5000, 'x');
    std::ofstream(folder / "server.sqlite") << rubbish;
    restart();
    EXPECT_EQ(signIn("phone"), "1001");
    EXPECT_EQ(std::filesystem::file_size(folder / "server.sqlite.damaged"), rubbish.size());
}

TEST_F(ServerTest, ListensOnOneLoopbackAddressAndSharesItWithNobody) {
    const int port = portOf(server->address());
    EXPECT_EQ(httpGet("http://127.0.0.2:" + std::to_string(port), "/t1a2/puanlar.php").status, 0);
    EXPECT_THROW(LocalServer({.port = port}), std::runtime_error);
    server.reset();
    EXPECT_EQ(httpGet(LocalServer({.port = port}).address(), "/t1a2/puanlar.php").status, 200);
}

TEST_F(ServerTest, RequestsAtTheSameTimeLoseNothing) {
    const auto id = signIn("phone");
    std::vector<std::future<Fields>> replies;
    for (int i = 0; i < 24; ++i)
        replies.push_back(std::async(std::launch::async, [&] { return ask("binpuan", {{"id", id}}); }));
    for (auto& reply : replies) EXPECT_THAT(reply.get(), ElementsAre(" 1"));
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
    EXPECT_EQ(httpGet(http.address(), "/a/b/secret", {{"sifre", "secret"}}).status, 500);
    EXPECT_THAT(recorder.lines(), ElementsAre("Local server: /a/b/* failed: broken"));
}

TEST(HttpServer, OpenStreamsAndSilentClientsHoldUpNeitherRequestsNorTheStop) {
    constexpr int streamCount = 20;
    std::latch allOpen(streamCount);
    server::Routes routes;
    routes.add("GET", "/ping", [](const auto&) { return server::Reply{"pong"}; });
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
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(portOf(http->address())), {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(silent, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    allOpen.wait();
    EXPECT_EQ(httpGet(http->address(), "/ping").body, "pong");

    http.reset();
    close(silent);
}

}  // namespace
}  // namespace tembarol
