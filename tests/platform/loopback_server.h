#pragma once

#include <thread>

#include <httplib.h>

namespace tembarol {

/// Runs a server on a free loopback port for as long as it lives. Give the server its routes first.
class LoopbackServer {
public:
    explicit LoopbackServer(httplib::Server& server, const std::string& scheme = "http")
        : server_(server),
          base_(scheme + "://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"))),
          thread_([&server] { server.set_keep_alive_max_count(1).listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() { server_.stop(); }

    std::string url(const std::string& path) const { return base_ + path; }

private:
    httplib::Server& server_;
    std::string base_;
    std::jthread thread_;
};

/// Nothing listens there.
inline constexpr const char* deadAddress = "http://127.0.0.1:2/?password=secret";

}  // namespace tembarol
