/*
 * Turns Unix seconds into local time by adding the zone's offset, such as 10800 at UTC+3.
 */
#include "platform/clock.h"

#include <ctime>

namespace tembarol {

DateTime SystemClock::now() const {
    const std::time_t time = std::time(nullptr);
    std::tm local{};
    localtime_r(&time, &local);
    return DateTime::fromSeconds(time + local.tm_gmtoff);
}

}  // namespace tembarol
