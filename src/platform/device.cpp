/*
 * Number formatting and the check of a page's address are done here for every device, while the
 * separator and the opening itself come from virtual functions.
 */
#include "platform/device.h"

#include <algorithm>

#include "core/log.h"
#include "platform/url.h"

namespace tembarol {

std::string Device::formatNumber(float value) const {
    std::string digits = fmt::format("{:.7G}", value == 0 ? 0.f : value);  // Never "-0".
    std::ranges::replace(digits, '.', decimalSeparator());
    return digits;
}

bool Device::openBrowser(std::string_view url) {
    if (Url::parse(url)) return openPage(std::string(url));
    log::warning("Only http and https pages are opened in the browser.");
    return false;
}

}  // namespace tembarol
