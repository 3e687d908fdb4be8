// Every reader of outside input meets the same hostile shapes: JSON nested far too deep, a text far too large, bytes
// that never end, a server that never answers or drips a byte at a time, and a header that lies about what follows.
// Each reader must end in time with the input refused, without a crash, and go on working afterwards.

#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

#include "app/app.h"
#include "core/json_limits.h"
#include "core/picture_header.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/curl_realtime_database.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Short enough for a test: a phone's network stack waits about half a minute.
constexpr NetworkLimits testLimits{.connectSeconds = 1, .slowSeconds = 1, .slowestBytesPerSecond = 64};

enum class Shape { Deep, Huge, Endless, Silent, Dripping, LyingHeader, LargeAndMoving };

std::string deepJson(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

std::string deepObject(int depth) {
    std::string text;
    for (int level = 0; level < depth; ++level) text += "{\"a\":";
    return text + "1" + std::string(depth, '}');
}

/// A JSON text over the clients' 16 MB.
std::string hugeJson() {
    return "\"" + std::string(17 << 20, 'a') + "\"";
}

std::string head(std::size_t length) {
    return fmt::format(
        "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: close\r\n\r\n", length);
}

std::string answer(std::string_view body) {
    return head(body.size()) + std::string(body);
}

/// One connection to the shape server, as its handler sees it.
class Peer {
public:
    Peer(int socket, const std::atomic<bool>& stopping) : socket_(socket), stopping_(stopping) { readRequest(); }
    ~Peer() { close(socket_); }

    const std::string& request() const { return request_; }
    bool wanted(std::string_view piece) const { return request_.find(piece) != std::string::npos; }
    /// False once the client has gone.
    bool send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }
    /// Waits, saying nothing, up to `time` or until the client hangs up; false when it did.
    bool hold(std::chrono::milliseconds time) {
        for (const auto end = Clock::now() + time; Clock::now() < end && !stopping_;) {
            pollfd waiting{.fd = socket_, .events = POLLIN, .revents = 0};
            if (poll(&waiting, 1, 20) > 0) {
                char byte;
                if (recv(socket_, &byte, 1, MSG_DONTWAIT) <= 0) return false;
            }
        }
        return !stopping_;
    }

private:
    void readRequest() {
        char buffer[4096];
        std::size_t wantedLength = std::string::npos;
        while (!stopping_) {
            pollfd waiting{.fd = socket_, .events = POLLIN, .revents = 0};
            if (poll(&waiting, 1, 20) <= 0) continue;
            const ssize_t got = recv(socket_, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            request_.append(buffer, static_cast<std::size_t>(got));
            const auto end = request_.find("\r\n\r\n");
            if (end == std::string::npos) continue;
            if (wantedLength == std::string::npos) {
                const auto at = request_.find("Content-Length: ");
                wantedLength = end + 4 + (at < end ? std::stoul(request_.substr(at + 16)) : 0);
            }
            if (request_.size() >= wantedLength) return;
        }
    }

    int socket_;
    const std::atomic<bool>& stopping_;
    std::string request_;
};

/// A loopback server that treats each connection as its handler says, each on a thread of its own.
class ShapeServer {
public:
    explicit ShapeServer(std::function<void(Peer&)> handler) : handler_(std::move(handler)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0 || listen(listener_, 64) != 0)
            throw std::runtime_error("cannot open a loopback port");
        port_ = ntohs(address.sin_port);
        accepting_ = std::thread([this] { accept(); });
    }
    ~ShapeServer() {
        stopping_ = true;
        accepting_.join();
        const std::scoped_lock lock(mutex_);
        peers_.clear();
        close(listener_);
    }

    std::string address() const { return fmt::format("http://127.0.0.1:{}", port_); }

private:
    void accept() {
        while (!stopping_) {
            pollfd waiting{.fd = listener_, .events = POLLIN, .revents = 0};
            if (poll(&waiting, 1, 20) <= 0) continue;
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            const std::scoped_lock lock(mutex_);
            peers_.emplace_back([this, connection] {
                Peer peer(connection, stopping_);
                handler_(peer);
            });
        }
    }

    std::function<void(Peer&)> handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::mutex mutex_;
    std::vector<std::jthread> peers_;
    std::thread accepting_;
};

/// Serves `body` in the way the shape says. `Deep` and `Huge` are in the body already.
void serve(Shape shape, Peer& peer, const std::string& body) {
    switch (shape) {
        case Shape::Silent: peer.hold(60s); return;
        case Shape::Dripping:
            peer.send(head(body.size()));
            for (const char byte : body)
                if (!peer.send({&byte, 1}) || !peer.hold(500ms)) return;
            peer.hold(60s);
            return;
        case Shape::Endless: {
            peer.send("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n");
            const std::string piece(1 << 16, '[');
            while (peer.send(piece)) {
            }
            return;
        }
        case Shape::LyingHeader:
            // Claims a gigabyte, then falls silent.
            peer.send(head(1 << 30) + body.substr(0, 10));
            peer.hold(60s);
            return;
        case Shape::LargeAndMoving: {
            // 3 MB over about three seconds: slower than a test's limits in all, but always moving.
            const std::string large(3 << 20, 'a');
            peer.send(head(large.size()));
            for (std::size_t at = 0; at < large.size(); at += 32 << 10) {
                if (!peer.send(std::string_view(large).substr(at, 32 << 10))) return;
                std::this_thread::sleep_for(30ms);
            }
            return;
        }
        case Shape::Deep:
        case Shape::Huge: peer.send(answer(body)); return;
    }
}

/// What a reader made of one shape: empty when it held.
using Verdict = std::string;

template <class Done>
bool runUntil(Done done, const std::function<void()>& poll, std::chrono::seconds most) {
    for (const auto end = Clock::now() + most; !done(); std::this_thread::sleep_for(5ms)) {
        if (Clock::now() > end) return false;
        poll();
    }
    return true;
}

std::string jsonFor(Shape shape) {
    return shape == Shape::Huge ? hugeJson() : deepJson(400'000);
}

// The readers, each meeting one shape.

Verdict httpClient(Shape shape) {
    ShapeServer server([shape](Peer& peer) { serve(shape, peer, jsonFor(shape)); });
    const auto http = makeCurlHttp({}, testLimits);
    std::optional<HttpResponse> response;
    http->get({server.address() + "/reply"}).then([&](HttpResponse got) { response = std::move(got); });
    if (!runUntil([&] { return response.has_value(); }, [&] { http->poll(); }, 15s)) return "the request never ended";
    if (shape == Shape::LargeAndMoving) {
        if (!response->ok()) return "a large reply that kept moving was cut: " + response->error;
        return response->body.size() == 3u << 20 ? "" : "the large reply came incomplete";
    }
    return response->ok() ? "the reply was taken as it was" : "";
}

Verdict realtimeAnswer(Shape shape) {
    const std::string value = jsonFor(shape);
    ShapeServer server([&](Peer& peer) {
        serve(shape, peer, fmt::format(R"({{"results":[{{"ok":true,"value":{}}}],"mark":0}})", value));
    });
    const auto database = makeCurlRealtimeDatabase(server.address(), testLimits);
    std::optional<DatabaseRead> read;
    database->read("odalar/1").then([&](DatabaseRead got) { read = std::move(got); });
    if (!runUntil([&] { return read.has_value(); }, [&] { database->poll(); }, 15s)) return "the read never ended";
    return read->ok ? "the answer was taken as it was" : "";
}

/// The stream gives the shape first and then one good event, which the listener must hear.
Verdict realtimeEvent(Shape shape) {
    ShapeServer server([shape](Peer& peer) {
        if (!peer.wanted("/.realtime/events")) return serve(Shape::Deep, peer, R"({"results":[{"ok":true}],"mark":0})");
        peer.send("HTTP/1.1 200 OK\r\nContent-Type: application/x-ndjson\r\nConnection: close\r\n\r\n");
        const std::string good = "{\"n\":2,\"l\":1,\"v\":\"good\"}\n";
        if (shape == Shape::Deep) peer.send("{\"n\":1,\"l\":1,\"v\":" + deepJson(400'000) + "}\n");
        if (shape == Shape::Endless) {
            // Far more than any line may hold, and never a line break until the end.
            const std::string piece(16 << 10, 'a');
            for (int count = 0; count < (40 << 20) / static_cast<int>(piece.size()); ++count)
                if (!peer.send(piece)) return;
            peer.send("\n");
        }
        // Fields that lie about their types.
        if (shape == Shape::LyingHeader) peer.send("{\"n\":\"7\",\"l\":[1],\"v\":\"x\"}\n{\"n\":-3,\"l\":1.5}\n");
        if (shape == Shape::Dripping)
            for (const char byte : std::string_view("{\"n\":1,\"l\":1,\"v\":\"x"))
                if (!peer.send({&byte, 1}) || !peer.hold(100ms)) return;
        if (shape == Shape::Dripping) peer.send("\n");
        peer.send(good);
        peer.hold(60s);
    });
    const auto database = makeCurlRealtimeDatabase(server.address(), testLimits);
    std::vector<std::string> heard;
    database->attach("odalar/1", [&](const DataSnapshot& value) { heard.push_back(value.text()); });
    const bool ended = runUntil([&] { return !heard.empty(); }, [&] { database->poll(); }, 20s);
    if (!ended) return "the good event after it was never heard";
    return heard.front() == "good" ? "" : "the listener heard " + heard.front().substr(0, 40);
}

/// A raw POST, since any local process may send one; the status line of the reply.
std::string post(const std::string& address, std::string_view path, std::string_view body) {
    const int port = std::stoi(address.substr(address.rfind(':') + 1));
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{.sin_family = AF_INET,
                   .sin_port = htons(static_cast<std::uint16_t>(port)),
                   .sin_addr = {htonl(INADDR_LOOPBACK)},
                   .sin_zero = {}};
    std::string reply;
    if (connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) {
        const std::string request = fmt::format(
            "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
            "Connection: close\r\n\r\n",
            path, body.size());
        [[maybe_unused]] const auto sent = ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        for (std::string_view rest = body; !rest.empty();) {
            const ssize_t part = ::send(socket, rest.data(), rest.size(), MSG_NOSIGNAL);
            if (part <= 0) break;
            rest.remove_prefix(static_cast<std::size_t>(part));
        }
        char buffer[4096];
        for (ssize_t got; (got = recv(socket, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, got);
    }
    close(socket);
    return reply.substr(0, reply.find("\r\n"));
}

/// The app's own local server, which listens on the loopback while the app runs.
Verdict localServer(Shape shape) {
    TestApp app;
    app.step();
    const std::string address = app.engine().platform.addresses.realtime_database;
    // Objects, which the server walks by recursion as it stores them.
    const std::string value = shape == Shape::Huge ? "\"" + std::string(2 << 20, 'a') + "\"" : deepObject(30'000);
    const std::string status =
        post(address, "/.realtime/ops?client=x", R"([{"op":"set","path":"odalar/1","value":)" + value + "}]");
    if (status.find(" 200 ") != std::string::npos) return "the value was taken: " + status;
    const std::string after =
        post(address, "/.realtime/ops?client=x", R"([{"op":"set","path":"odalar/1","value":"good"}])");
    return after.find(" 200 ") != std::string::npos ? "" : "the server stopped answering: " + after;
}

/// The app starts on a data folder that holds the file in the shape, and signs in: it must set the file aside.
Verdict dataFile(std::string_view name, Shape shape) {
    TestSurroundings surroundings;
    const fs::path file = surroundings.folder.path() / name;
    std::ofstream(file) << (shape == Shape::Huge ? "{\"a\":" + hugeJson() + "}" : deepJson(400'000));
    TestApp app({.dataFolder = surroundings.folder.path()});
    app.stepSeconds(2);
    const bool taken = !fs::exists(fs::path(file) += ".damaged");
    app.logged.clear();
    return taken ? "the file was taken as it was" : "";
}

Verdict configuration(Shape shape) {
    TempFolder folder;
    fs::path file = folder.path() / "config.json";
    if (shape == Shape::Endless) file = "/dev/zero";
    if (shape == Shape::Deep) std::ofstream(file) << deepJson(400'000);
    if (shape == Shape::Huge) std::ofstream(file) << "{\"" << std::string(900 << 10, 'k') << "\": 1}";
    try {
        readConfiguration(file);
    } catch (const ConfigError& error) {
        const std::string_view message = error.what();
        return message.size() < 300 ? "" : fmt::format("the error is {} bytes long", message.size());
    }
    return "the configuration was taken";
}

/// The largest the process has been, in MB.
long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

/// The app's own advert picture, from the alternate address of the main server, claiming a huge size.
Verdict advertPicture(Shape shape) {
    const std::string claimed = [] {
        std::string png = "\x89PNG\r\n\x1a\n";
        png += std::string("\0\0\0\x0dIHDR", 8);
        for (const int side : {60000, 60000})
            for (const int shift : {24, 16, 8, 0}) png += static_cast<char>(side >> shift & 0xFF);
        return png + std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0') + std::string(200, '\0');
    }();
    std::atomic<int> pictures = 0;
    ShapeServer server([&](Peer& peer) {
        if (peer.wanted("link.php")) return serve(Shape::Deep, peer, "xhttps://example.org~resim.png");
        if (!peer.wanted("resim.png")) return serve(Shape::Deep, peer, "");
        ++pictures;
        // The lying header is the picture's own; the huge one is a picture over the download's limit.
        serve(Shape::Deep, peer, shape == Shape::LyingHeader ? claimed : std::string(9 << 20, '\0'));
    });
    if (declaredPictureSize(claimed)->width != 60000) return "the test's picture is wrong";
    Addresses addresses;
    addresses.main_server_alternate = server.address();
    const long before = peakMegabytes();
    TestApp app({.addresses = addresses, .network = testLimits});
    app.stepSeconds(3);
    app.logged.clear();
    if (pictures == 0) return "the picture was never asked for";
    const long grown = peakMegabytes() - before;
    return grown < 300 ? "" : fmt::format("the app grew by {} MB", grown);
}

/// The start-up's sign-in against a main server that never answers, or drips: it goes on as a failed one does.
Verdict signIn(Shape shape) {
    ShapeServer server([shape](Peer& peer) { serve(shape, peer, "1~2~3~4~5~6~7~8~9~0"); });
    Addresses addresses;
    addresses.main_server = server.address();
    TestApp app({.addresses = addresses, .network = testLimits});
    app.waitsForReplies = false;
    const bool ended = runUntil([&] { return app.scene().name() != "anaekran" || app.visible("NoAccount/Register"); },
                                [&] { app.step(); }, 15s);
    const std::string shown = ended ? "" : app.text("SigningIn/Text");
    app.logged.clear();
    return ended ? "" : "the start stayed on " + shown;
}

struct Row {
    std::string_view reader;
    Shape shape;
    std::function<Verdict(Shape)> run;
};

const Row rows[] = {
    {"http", Shape::Huge, httpClient},
    {"http", Shape::Endless, httpClient},
    {"http", Shape::Silent, httpClient},
    {"http", Shape::Dripping, httpClient},
    {"http", Shape::LyingHeader, httpClient},
    {"http", Shape::LargeAndMoving, httpClient},
    {"sign_in", Shape::Silent, signIn},
    {"sign_in", Shape::Dripping, signIn},
    {"realtime_answer", Shape::Deep, realtimeAnswer},
    {"realtime_answer", Shape::Huge, realtimeAnswer},
    {"realtime_answer", Shape::Endless, realtimeAnswer},
    {"realtime_answer", Shape::Silent, realtimeAnswer},
    {"realtime_answer", Shape::Dripping, realtimeAnswer},
    {"realtime_answer", Shape::LyingHeader, realtimeAnswer},
    {"realtime_event", Shape::Deep, realtimeEvent},
    {"realtime_event", Shape::Endless, realtimeEvent},
    {"realtime_event", Shape::Dripping, realtimeEvent},
    {"realtime_event", Shape::LyingHeader, realtimeEvent},
    {"local_server", Shape::Deep, localServer},
    {"local_server", Shape::Huge, localServer},
    {"settings_file", Shape::Deep, [](Shape shape) { return dataFile("settings.json", shape); }},
    {"settings_file", Shape::Huge, [](Shape shape) { return dataFile("settings.json", shape); }},
    {"player_file", Shape::Deep, [](Shape shape) { return dataFile("prefab.json", shape); }},
    {"player_file", Shape::Huge, [](Shape shape) { return dataFile("prefab.json", shape); }},
    {"configuration", Shape::Deep, configuration},
    {"configuration", Shape::Huge, configuration},
    {"configuration", Shape::Endless, configuration},
    {"advert_picture", Shape::LyingHeader, advertPicture},
    {"advert_picture", Shape::Huge, advertPicture},
};

std::string_view nameOf(Shape shape) {
    constexpr std::string_view names[] = {"deep",     "huge",         "endless",         "silent",
                                          "dripping", "lying_header", "large_and_moving"};
    return names[static_cast<int>(shape)];
}

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.reader << " meeting " << nameOf(row.shape);
}

class HostileShapes : public testing::TestWithParam<Row> {};

TEST_P(HostileShapes, EndInTimeRefusedAndHarmless) {
    const Row& row = GetParam();
    const auto start = Clock::now();
    const Verdict verdict = row.run(row.shape);
    EXPECT_EQ(verdict, "") << row.reader << " meeting " << nameOf(row.shape);
    EXPECT_LT(Clock::now() - start, 30s) << row.reader << " meeting " << nameOf(row.shape);
}

INSTANTIATE_TEST_SUITE_P(App, HostileShapes, testing::ValuesIn(rows), [](const testing::TestParamInfo<Row>& info) {
    return fmt::format("{}_{}", info.param.reader, nameOf(info.param.shape));
});

}  // namespace
}  // namespace tembarol
