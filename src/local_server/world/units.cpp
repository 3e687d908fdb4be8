/*
 * Converts between numbers and text for days, times and money, and folds names so that they can be
 * compared.
 */
#include "local_server/world/units.h"

#include <fmt/format.h>

#include "core/text.h"

namespace tembarol::server {

std::optional<Number> parseDay(std::string_view date) {
    const auto parts = text::split(date, '.');
    if (parts.size() != 3) return std::nullopt;
    // The parts are turned round for the parser: "05.03.2024" becomes 2024-03-05T00:00:00. A text
    // that it rejects gives no day.
    const auto midnight = DateTime::parse(fmt::format("{}-{}-{}T00:00:00", parts[2], parts[1], parts[0]));
    return midnight ? std::optional(dayOf(*midnight)) : std::nullopt;
}

std::string timeText(Number seconds) {
    const auto time = DateTime::fromSeconds(seconds);
    return fmt::format("{} {:02}:{:02}", time.date(), time.hour, time.minute);
}

std::string moneyText(Number hundredths) {
    return fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
}

std::string folded(std::string_view typed) {
    // Each marked letter shares its index with its plain form. Lowering comes first, since only
    // small letters are listed: "Ayşegül" becomes "aysegul". The players table stores this result,
    // so names saved earlier would not match after a change here.
    constexpr std::u32string_view marked = U"çğıöşü", plain = U"cgiosu";
    auto letters = text::decode(text::lower(text::trim(typed)));
    for (char32_t& letter : letters)
        if (const auto at = marked.find(letter); at != marked.npos) letter = plain[at];
    return text::encode(letters);
}

}  // namespace tembarol::server
