/*
 * Keeps the handlers in a map sorted downwards by method and path, and answers a request with the
 * first one that takes it. A handler's exception ends here as a 500 reply, and a request that no
 * route takes gets a 404.
 */
#include "local_server/routes.h"

#include "core/log.h"
#include "core/text.h"

namespace tembarol::server {
namespace {

bool takes(std::string_view route, std::string_view path) {
    return route.ends_with('*') ? path.starts_with(route.substr(0, route.size() - 1)) : path == route;
}

}  // namespace

std::string Request::text(std::string_view key) const {
    const auto pair = pairs.find(key);
    return pair == pairs.end() ? "" : text::sanitized(pair->second);
}

std::optional<int> Request::number(std::string_view key) const {
    return text::toInt(text(key));
}

void Routes::add(std::string method, std::string path, Handler handler) {
    // The first handler added for a method and path stays; emplace ignores a second one.
    handlers_.emplace(std::pair(std::move(method), std::move(path)), std::move(handler));
}

Reply Routes::answer(const Request& request) const {
    // In descending order a path comes before the shorter ones that would take it too.
    for (const auto& [route, handler] : handlers_) {
        const auto& [method, path] = route;
        if (method != request.method || !takes(path, request.path)) continue;
        try {
            return handler(request);
        } catch (const std::exception& error) {
            log::error("Local server: {} failed: {}", path, error.what());
            return {.body = "Sunucu hatası.", .status = Status::Failed};
        }
    }
    return {.body = "Sayfa bulunamadı.", .status = Status::NotFound};
}

}  // namespace tembarol::server
