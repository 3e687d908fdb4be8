/*
 * Builds the address of one GET piece by piece and hands it to the HTTP layer. The request
 * functions join a server's base address and a script, and the chained calls then change that same
 * request in place. Text is appended at the end of the address, so segments must come before the
 * first query pair. What send returns yields a Reply once the response arrives.
 */
#include "shell/net/request.h"

#include <fmt/format.h>

#include "core/text.h"
#include "platform/platform.h"

namespace tembarol {
namespace {

const std::string& baseAddress(const Addresses& addresses, Server server) {
    switch (server) {
        case Server::Alternate: return addresses.main_server_alternate;
        case Server::Second: return addresses.second_server;
        case Server::Main: break;
    }
    return addresses.main_server;
}

}  // namespace

Request& Request::with(std::string_view key, std::string_view value) {
    // The first pair opens the query and later ones extend it: "a.php" with id 5 and no 2 becomes
    // "a.php?id=5&no=2". The key goes in unencoded, so it must need no escaping.
    const char lead = text::contains(request_.url, "?") ? '&' : '?';
    request_.url += fmt::format("{}{}={}", lead, key, text::percentEncode(value));
    return *this;
}

Request& Request::segment(std::string_view name) {
    // "." and ".." would step through the path even when encoded; they name nothing.
    const bool steps = name == "." || name == "..";
    request_.url += '/' + (steps ? "_" : text::percentEncode(name));
    return *this;
}

Request& Request::header(std::string name, std::string value) {
    request_.headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

Request& Request::plainHttp() {
    request_.url = overPlainHttp(request_.url);
    return *this;
}

Pending<Reply> Request::send() const {
    return http_.get(request_).map([](const HttpResponse& response) { return Reply(response); });
}

Request request(const Platform& platform, Server server, std::string_view script) {
    return Request(platform.http, fmt::format("{}/{}", baseAddress(platform.addresses, server), script));
}

Request request(const Behaviour& sender, Server server, std::string_view script) {
    return request(sender.platform(), server, script);
}

Request request(const Behaviour& sender, std::string address) {
    return Request(sender.platform().http, std::move(address));
}

bool online(const Behaviour& asker) {
    return asker.platform().device.online();
}

}  // namespace tembarol
