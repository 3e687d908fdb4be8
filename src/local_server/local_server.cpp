/*
 * Fills in the options that were left out, lets each area register its scripts on the site, and
 * only then opens the port, since the routes are read without a lock once requests arrive.
 * Shutdown runs the other way: the site is told to stop first, then the HTTP server joins its
 * handlers, then the site and routes go.
 */
#include "local_server/local_server.h"

#include <ctime>
#include <random>

#include "local_server/areas/areas.h"
#include "local_server/http_server.h"
#include "local_server/site.h"

namespace tembarol {
namespace {

DateTime systemTime();

LocalServer::Options completed(LocalServer::Options options) {
    if (!options.now) options.now = systemTime;
    if (!options.seed) options.seed = std::random_device()();
    return options;
}

DateTime systemTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The zone's offset is added so that the seconds read as local time: at UTC+3, 1000 becomes
    // 11800.
    return DateTime::fromSeconds(now + local.tm_gmtoff);
}

}  // namespace

struct LocalServer::Running {
    explicit Running(Options options) : site(routes, completed(std::move(options))) {
        for (const auto addArea : server::areas) addArea(site);
        http.emplace(routes, site.options().port);
    }
    // Before the server waits for its handlers.
    ~Running() { site.stop(); }

    server::Routes routes;
    server::Site site;
    std::optional<server::HttpServer> http;  // Last, so that its threads end before what they use.
};

LocalServer::LocalServer(Options options) : running_(std::make_unique<Running>(options)) {}

LocalServer::~LocalServer() = default;

std::string LocalServer::address() const {
    return running_->http->address();
}

}  // namespace tembarol
