/*
 * Builds the desktop services from one set of options and joins them into a single `Platform`,
 * which refers to them and does not own them.
 */
#include "platform/desktop/desktop_platform.h"

#include "platform/desktop/curl_http.h"
#include "platform/desktop/curl_realtime_database.h"

namespace tembarol {

// Members are made in the order the class declares them, which matters here: `settings_` needs
// `files_`, `database_` needs `addresses_`, and `platform_` dereferences both network clients.
DesktopPlatform::DesktopPlatform(Options options)
    : addresses_(std::move(options.addresses)),
      files_(std::move(options.dataFolder), std::move(options.contentFolder)),
      settings_(files_),
      notifications_(options.clock, options.device),
      push_(options.device),
      http_(options.wrapHttp ? options.wrapHttp(makeCurlHttp({}, options.network)) : makeCurlHttp({}, options.network)),
      database_(makeCurlRealtimeDatabase(addresses_.realtime_database, options.network)),
      platform_{settings_, files_,   *http_,    options.clock, options.device, notifications_,
                push_,     adverts_, webViews_, addresses_,    *database_} {}

void DesktopPlatform::poll(float realSeconds) {
    http_->poll();
    database_->poll();
    push_.poll();
    notifications_.poll();
    adverts_.poll(realSeconds);
    webViews_.poll();
    // Last, so that settings changed by a handler earlier in this poll are already in place.
    settings_.poll(realSeconds);
}

void DesktopPlatform::settle(int milliseconds) {
    http_->wait(milliseconds);
    database_->wait(milliseconds);
}

}  // namespace tembarol
