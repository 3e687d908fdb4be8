#include "local_server/http_server.h"

#include <future>
#include <list>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace tembarol::server {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr std::size_t largestBody = 1 << 20;

class ThreadPerConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        threads_.remove_if(
            [](auto& thread) { return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        threads_.push_back(std::async(std::launch::async, std::move(serve)));
    }
    void shutdown() override { threads_.clear(); }

private:
    std::list<std::future<void>> threads_;
};

// The library's own choice, SO_REUSEPORT, would let two servers share a port and split its requests between them.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// Every reply goes out whole and as it is: packing gains nothing on loopback, and would hold back a stream's pieces.
void askForPlainReply(httplib::Request& request) {
    request.headers.erase("Accept-Encoding");
    request.ranges.clear();
}

}  // namespace

class HttpServer::Listener : public httplib::Server {
public:
    Listener(const Routes& routes, int port) : routes_(routes) {
        new_task_queue = [] { return new ThreadPerConnection; };
        set_tcp_nodelay(true);
        set_socket_options(reuseAddressOnly);
        set_payload_max_length(largestBody);
        set_default_headers({{"Cache-Control", "no-store"}});
        const Handler handler = [this](const httplib::Request& from, httplib::Response& to) { answer(from, to); };
        Get(".*", handler).Post(".*", handler).Put(".*", handler).Delete(".*", handler);

        const int bound = port == 0 ? bind_to_any_port(loopback) : bind_to_port(loopback, port) ? port : -1;
        if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
        address = fmt::format("http://{}:{}", loopback, bound);
        // With the library's queue of five, the rest of a burst of requests would wait a second for a second try.
        ::listen(svr_sock_, SOMAXCONN);
        accepting_ = std::thread([this] { listen_after_bind(); });
    }

    // The library's stop() does nothing until the accepting thread has got going.
    ~Listener() override {
        const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
        ::shutdown(listening, SHUT_RDWR);
        stopping_.request_stop();
        accepting_.join();
        ::close(listening);
    }

    std::string address;

private:
    bool process_and_close_socket(socket_t socket) override {
        const bool served = serve(socket);
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return served;
    }

    bool serve(socket_t socket) {
        // What the client has sent can still be read after this; only the wait for more ends.
        const std::stop_callback onStop(stopping_.get_token(), [socket] { ::shutdown(socket, SHUT_RD); });
        return httplib::detail::process_client_socket(
            socket, read_timeout_sec_, 0, write_timeout_sec_, 0, [this](httplib::Stream& stream) {
                bool closed = false;
                return process_request(stream, true, closed, askForPlainReply);
            });
    }

    void answer(const httplib::Request& from, httplib::Response& to) {
        Reply reply =
            routes_.answer({from.method, from.path, {from.params.begin(), from.params.end()}, from.body, address});
        to.status = static_cast<int>(reply.status);
        if (!reply.stream) return to.set_content(reply.body, reply.type);
        to.set_chunked_content_provider(
            reply.type, [this, stream = reply.stream](std::size_t, httplib::DataSink& sink) {
                stream([&](std::string_view piece) { return sink.write(piece.data(), piece.size()); },
                       stopping_.get_token());
                sink.done();
                return true;
            });
    }

    const Routes& routes_;
    std::stop_source stopping_;
    std::thread accepting_;
};

HttpServer::HttpServer(const Routes& routes, int port) : listener_(std::make_unique<Listener>(routes, port)) {}

HttpServer::~HttpServer() = default;

std::string HttpServer::address() const {
    return listener_->address;
}

}  // namespace tembarol::server
