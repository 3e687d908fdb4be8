#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tembarol {

/// A reading of the local calendar and clock, with no time zone.
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    static DateTime fromSeconds(std::int64_t since1970);
    /// Reads "2026-03-02T10:00:00".
    static std::optional<DateTime> parse(std::string_view iso);

    std::int64_t seconds() const;
    DateTime plusSeconds(std::int64_t amount) const { return fromSeconds(seconds() + amount); }
    /// "2026-03-02T10:00:00".
    std::string iso() const;
    /// "dd.MM.yyyy".
    std::string date() const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace tembarol
