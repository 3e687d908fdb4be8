/*
 * Converts between calendar fields, seconds since 1970 and text, using the UTC functions
 * throughout so that the machine's time zone never shifts a reading.
 */
#include "core/date_time.h"

#include <cstdio>
#include <ctime>

#include <fmt/format.h>

namespace tembarol {

DateTime DateTime::fromSeconds(std::int64_t since1970) {
    const std::time_t time = since1970;
    std::tm t{};
    gmtime_r(&time, &t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

std::optional<DateTime> DateTime::parse(std::string_view iso) {
    DateTime t;
    // The copy supplies the terminating zero that sscanf needs and a string_view may lack.
    const int fields = std::sscanf(std::string(iso).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &t.year, &t.month, &t.day,
                                   &t.hour, &t.minute, &t.second);
    // The round trip refuses 31 February and anything that trails.
    if (fields != 6 || fromSeconds(t.seconds()).iso() != iso) return std::nullopt;
    return t;
}

std::int64_t DateTime::seconds() const {
    std::tm t{.tm_sec = second,
              .tm_min = minute,
              .tm_hour = hour,
              .tm_mday = day,
              .tm_mon = month - 1,
              .tm_year = year - 1900};
    // timegm carries fields that are out of range: 31 February 2026 becomes 3 March, which is how
    // parse() notices it.
    return timegm(&t);
}

std::string DateTime::iso() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

std::string DateTime::date() const {
    return fmt::format("{:02}.{:02}.{:04}", day, month, year);
}

}  // namespace tembarol
