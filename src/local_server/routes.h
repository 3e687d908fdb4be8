#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace tembarol::server {

struct Request {
    std::string method;
    std::string path;
    /// The pairs of the query and of a posted form, decoded.
    std::map<std::string, std::string, std::less<>> pairs;
    std::string body;
    /// The server's own address, for links back to it.
    std::string origin;

    /// A pair's value as valid UTF-8; empty when the pair is absent.
    std::string text(std::string_view key) const;
    std::optional<int> number(std::string_view key) const;
};

enum class Status { Ok = 200, BadRequest = 400, NotFound = 404, Conflict = 409, Failed = 500, Busy = 503 };

struct Reply {
    /// Sends one piece of a stream; false once the client has gone.
    using Send = std::function<bool(std::string_view)>;

    std::string body;
    std::string type = "text/plain; charset=utf-8";
    Status status = Status::Ok;
    /// In place of `body`: runs on the connection's own thread for as long as it has something to send. It must
    /// return once a stop is requested.
    std::function<void(const Send&, std::stop_token)> stream;
};

/// Which handler answers which request. It is filled before the server starts and only read afterwards.
class Routes {
public:
    /// Handlers run side by side, each on its connection's thread.
    using Handler = std::function<Reply(const Request&)>;

    /// A path that ends in "*" takes every path that starts with the rest; the longest such path wins.
    void add(std::string method, std::string path, Handler handler);
    /// A handler that throws is logged under its route, never with the request's own text, and answers 500.
    Reply answer(const Request& request) const;

private:
    std::map<std::pair<std::string, std::string>, Handler, std::greater<>> handlers_;
};

}  // namespace tembarol::server
