#pragma once

#include <functional>

#include "platform/desktop/desktop_files.h"
#include "platform/desktop/desktop_web_views.h"
#include "platform/desktop/local_notifications.h"
#include "platform/desktop/local_push.h"
#include "platform/desktop/placeholder_adverts.h"
#include "platform/platform.h"

namespace tembarol {

/// Owns one of each service, as Linux serves it. It must outlive the app that uses it.
class DesktopPlatform {
public:
    struct Options {
        std::filesystem::path dataFolder;  ///< See `defaultDataFolder`.
        Addresses addresses;
        /// The caller's own; both must outlive the platform.
        Device& device;
        Clock& clock;
        /// Lets a test watch or replace the HTTP client.
        std::function<std::unique_ptr<Http>(std::unique_ptr<Http>)> wrapHttp = {};
        std::filesystem::path contentFolder = defaultContentFolder();
        /// Shorter in tests, which cannot wait for a phone's.
        NetworkLimits network = {};
    };

    explicit DesktopPlatform(Options options);
    DesktopPlatform(const DesktopPlatform&) = delete;

    Platform& platform() { return platform_; }
    /// Once a frame: delivers replies and events, and writes the settings when they are due.
    void poll(float realSeconds);
    /// Waits for the replies under way, which the next `poll` delivers.
    void settle(int milliseconds);

    PlaceholderAdverts& adverts() { return adverts_; }
    LocalNotifications& notifications() { return notifications_; }
    LocalPush& push() { return push_; }

private:
    Addresses addresses_;
    DesktopFiles files_;
    Settings settings_;
    LocalNotifications notifications_;
    LocalPush push_;
    PlaceholderAdverts adverts_;
    DesktopWebViews webViews_;
    // Last, because what waits for a reply may hold on to any of the others.
    std::unique_ptr<Http> http_;
    std::unique_ptr<RealtimeDatabase> database_;
    Platform platform_;
};

}  // namespace tembarol
