#pragma once

#include <memory>
#include <string>

#include "local_server/routes.h"

namespace tembarol::server {

/// Serves routes on loopback for as long as it lives. Each connection carries one request and has a thread of its
/// own, so no number of open streams holds up another request.
class HttpServer {
public:
    /// Port 0 takes any free one. Throws `std::runtime_error` when the port cannot be had.
    HttpServer(const Routes& routes, int port);
    /// Ends the streams and lets the handlers finish; it does not wait for a client that says nothing.
    ~HttpServer();

    std::string address() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace tembarol::server
