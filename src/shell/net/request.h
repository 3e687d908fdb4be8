#pragma once

#include "engine/scene/behaviour.h"
#include "shell/net/reply.h"

namespace tembarol {

enum class Server {
    Main,
    Alternate,  ///< The main server under its second host name.
    Second,
};

/// One GET, put together in a chain and awaited inside a sequence:
///
///     Reply reply = co_await request(*this, Server::Main, "t1a2/ciftlik.php").with("id", userId(*this)).send();
///     if (!reply.ok()) co_return;
///     int owned = reply.strippedList().integer(0);
///
/// Nothing is retried, cached or logged.
class Request {
public:
    Request(Http& http, std::string address) : http_(http), request_{std::move(address), {}} {}

    /// Adds a query pair, after those before it. The value is percent-encoded.
    Request& with(std::string_view key, std::string_view value);
    Request& with(std::string_view key, int value) { return with(key, std::to_string(value)); }
    /// A fraction has more than one written form: pass it as text.
    Request& with(std::string_view key, double value) = delete;
    /// Adds "/" and one percent-encoded segment to the path. It comes before any pair.
    Request& segment(std::string_view name);
    Request& header(std::string name, std::string value);
    /// A longer reply fails as a data processing error.
    Request& atMost(std::size_t bytes) {
        request_.maxBytes = bytes;
        return *this;
    }
    /// The same host over plain HTTP, for the few calls that go that way by design.
    Request& plainHttp();

    const std::string& address() const { return request_.url; }
    /// The request goes out even if nothing waits for the reply.
    Pending<Reply> send() const;

private:
    Http& http_;
    HttpRequest request_;
};

/// `script` is a path without a leading slash.
Request request(const Platform& platform, Server server, std::string_view script);
Request request(const Behaviour& sender, Server server, std::string_view script);
/// To an outside page, by its whole address from `Platform::addresses`.
Request request(const Behaviour& sender, std::string address);

/// Whether the device has any network. Sends nothing.
bool online(const Behaviour& asker);

}  // namespace tembarol
