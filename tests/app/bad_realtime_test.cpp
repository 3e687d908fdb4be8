// The realtime database of the duel, answered badly: every request to it gets the same broken reply from a small
// server on the loopback (nothing, an error page, too few fields, huge numbers, text that is not UTF-8, a reply cut
// off half-way) or finds no server at all. The duel's screens are played with random input, and afterwards each must
// still lead back to the main menu with no error logged and the player file whole.

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>

#include "app/random_player.h"

namespace tembarol {
namespace {

using random_input::RandomPlayer;

std::string reply(std::string_view status, std::string_view type, std::string_view body) {
    return fmt::format("HTTP/1.1 {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
                       type, body.size(), body);
}

constexpr std::string_view errorPage =
    "<!DOCTYPE html><html><head><title>500 Internal Server Error</title></head><body><h1>Error</h1></body></html>";

struct BadAnswer {
    std::string_view name;
    std::string bytes;  ///< What the server writes before it closes; empty for no server at all.
};

const BadAnswer badAnswers[] = {
    {"nothing", reply("200 OK", "application/json", "")},
    {"error_page_500", reply("500 Internal Server Error", "text/html", errorPage)},
    {"error_page_200", reply("200 OK", "text/html", errorPage)},
    {"too_few_fields", reply("200 OK", "application/json", R"({"id":"7"})")},
    {"huge_numbers",
     reply("200 OK", "application/json",
           R"({"id":99999999999999999999,"puan":-1e308,"odanumarasi":1e400,"rutbe":-99999999999999999999})")},
    {"invalid_utf8",
     reply("200 OK", "application/json", "{\"kullanici\":\"\xff\xfe\xc3\x28\",\"cevap\":\"\xed\xa0\x80\"}")},
    {"cut_off", "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 400\r\n\r\n{\"kullanici\":\"Eli"},
    {"no_server", ""},
};

/// Answers every connection on a loopback port with the same bytes, then closes it.
class BadServer {
public:
    explicit BadServer(std::string bytes) : bytes_(std::move(bytes)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("cannot open a loopback port");
        port_ = ntohs(address.sin_port);
        // With no server, the port stays bound but never listens, so that nothing else takes it meanwhile.
        if (bytes_.empty()) return;
        listen(listener_, 16);
        thread_ = std::thread([this] { serve(); });
    }

    ~BadServer() {
        stopping_ = true;
        if (thread_.joinable()) thread_.join();
        close(listener_);
    }

    std::string address() const { return fmt::format("http://127.0.0.1:{}", port_); }
    int connections() const { return connections_; }

private:
    void serve() {
        while (!stopping_) {
            pollfd waiting{.fd = listener_, .events = POLLIN, .revents = 0};
            if (poll(&waiting, 1, 50) <= 0) continue;
            const int connection = accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            ++connections_;
            // Reads what the request sends at once, so that closing does not reset it before it is answered.
            char request[4096];
            pollfd reading{.fd = connection, .events = POLLIN, .revents = 0};
            if (poll(&reading, 1, 200) > 0) [[maybe_unused]]
                const auto got = read(connection, request, sizeof request);
            [[maybe_unused]] const auto sent = write(connection, bytes_.data(), bytes_.size());
            close(connection);
        }
    }

    std::string bytes_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::atomic<int> connections_ = 0;
    std::thread thread_;
};

// The duel's ways into the realtime database: the screens that read or write it as they open, and a guest who
// types a room's number on the entry screen. The rest of the duel's screens are reached only through these.
struct Way {
    std::string_view name;
    std::string_view scene;
    std::function<void(TestApp&)> then = {};
};

const Way ways[] = {
    {"entry", "onlineGiris"},
    {"host_lobby", "onlineOda"},
    {"match_lobby", "onlineBekleme"},
    {"referee", "onlineHakem"},
    {"joining_a_room", "onlineGiris",
     [](TestApp& app) {
         app.tap("Canvas/odayagir");
         app.step(30);
         app.type("Canvas/odasayfasi/Card/odaNo", "29049");
         app.tap("Canvas/odasayfasi/Card/gir");
     }},
};

struct Row {
    const BadAnswer* answer;
    const Way* way;
};

std::vector<Row> everyRow() {
    std::vector<Row> rows;
    for (const BadAnswer& answer : badAnswers)
        for (const Way& way : ways) rows.push_back({&answer, &way});
    return rows;
}

std::string readable(const testing::TestParamInfo<Row>& info) {
    return fmt::format("{}_{}", info.param.answer->name, info.param.way->name);
}

class BadRealtimeAnswers : public testing::TestWithParam<Row> {};

TEST_P(BadRealtimeAnswers, LeaveTheDuelUsableAndNothingSavedLost) {
    const auto& [answer, way] = GetParam();
    BadServer server(answer->bytes);
    Addresses addresses;
    addresses.realtime_database = server.address();
    TestApp app({.addresses = addresses});
    app.signIn();
    const std::optional<PlayerData> before = PlayerFile(app.engine().platform).read();
    ASSERT_TRUE(before);

    // The database's replies come on their own threads, so the screen gets real time to hear them.
    const auto listen = [&app] {
        for (int frame = 0; frame < 40; ++frame) {
            app.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    app.load(way->scene);
    listen();
    if (way->then) way->then(app), listen();
    RandomPlayer player(app, std::string(way->scene), 1);
    const std::string row = fmt::format("{} for every realtime request of the {}", answer->name, way->name);
    const bool played = player.play(200);
    listen();
    if (!answer->bytes.empty()) {
        EXPECT_GT(server.connections(), 0) << row << ": the database was never asked";
    }
    if (!played) {
        ADD_FAILURE() << row << ": " << player.fault << player.trail();
        app.logged.clear();
        return;
    }
    EXPECT_TRUE(player.findMainMenu()) << row << ": stuck in " << app.scene().name() << player.trail();
    if (const auto error = player.firstError()) ADD_FAILURE() << row << ": error logged: " << *error << player.trail();
    app.logged.clear();

    const std::optional<PlayerData> after = PlayerFile(app.engine().platform).read();
    ASSERT_TRUE(after) << row;
    EXPECT_EQ(after->oyuncuAdi, before->oyuncuAdi) << row;
    app.logged.clear();
}

INSTANTIATE_TEST_SUITE_P(App, BadRealtimeAnswers, testing::ValuesIn(everyRow()), readable);

}  // namespace
}  // namespace tembarol
