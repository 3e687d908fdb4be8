#include "shell/device_helper.h"

#include "platform/platform.h"

namespace tembarol {

bool MobileDeviceHelper::IsMobilePlatform() {
#if defined(__ANDROID__) || (defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE)
    return true;
#else
    return false;
#endif
}

std::string MobileDeviceHelper::Android_ID(const Platform& platform) {
    // The desktop has no secure settings; its device identifier stands in.
    return Custom_ID(platform);
}

std::string MobileDeviceHelper::Custom_ID(const Platform& platform) {
    return platform.device.id();
}

}  // namespace tembarol
