#pragma once

#include <string>

namespace tembarol {

struct Platform;

/// Who the device is. The app itself names the device only by `Custom_ID`, which the sign-in sends.
struct MobileDeviceHelper {
    enum class DevicePlatforms { Android = 0 };

    /// Whether the app runs on a phone; the desktop build never does.
    static bool IsMobilePlatform();
    static DevicePlatforms DevicePlatform() { return DevicePlatforms::Android; }
    /// The system's own identifier of the device where it has one; elsewhere the same as `Custom_ID`.
    static std::string Android_ID(const Platform& platform);
    /// The identifier that is the same on every launch on this device.
    static std::string Custom_ID(const Platform& platform);
};

/// The second name under which the same helper is known.
using MobileDeviceHelper2 = MobileDeviceHelper;

}  // namespace tembarol
