#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/date_time.h"
#include "local_server/database.h"

/// How the server counts and writes days, money and names.
namespace tembarol::server {

constexpr Number secondsPerHour = 60 * 60;
constexpr Number secondsPerDay = 24 * secondsPerHour;

/// Days since 1970.
inline Number dayOf(const DateTime& time) {
    return time.seconds() / secondsPerDay;
}
/// The day that "dd.MM.yyyy" names.
std::optional<Number> parseDay(std::string_view date);
/// "dd.MM.yyyy HH:mm" for seconds since 1970.
std::string timeText(Number seconds);

/// "12.50" for 1250 hundredths.
std::string moneyText(Number hundredths);
inline std::string flag(bool set) {
    return set ? "1" : "0";
}

/// The form in which names and codes are compared: trimmed, in lower case and without the Turkish marks.
std::string folded(std::string_view typed);

}  // namespace tembarol::server
