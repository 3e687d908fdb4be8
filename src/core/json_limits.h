#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tembarol {

/// How large and how deeply nested a JSON text that comes from outside may be. Whatever walks a parsed value (a copy,
/// a comparison, writing it out) goes down it by recursion, so a deeper one would overflow the stack; a larger one
/// would only fill the memory.
struct JsonLimits {
    std::size_t maxBytes = 16 << 20;
    int maxDepth = 512;
};

/// Why the text is refused before it is parsed, or nothing when it keeps to the limits. Counts the arrays and objects
/// open at once, outside strings, so it costs one pass over the bytes and says nothing of whether the text is valid.
std::optional<std::string> jsonRefusal(std::string_view text, JsonLimits limits = {});

/// Parses text from outside as nlohmann's `Json` (which the caller includes): a discarded value when the text is
/// not JSON or is beyond the limits, so that it is refused whole. Never throws.
template <class Json>
Json parseBoundedJson(std::string_view text, JsonLimits limits = {}) {
    if (jsonRefusal(text, limits)) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, false);
}

}  // namespace tembarol
