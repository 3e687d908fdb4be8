/*
 * Scans raw JSON text once for size and nesting, without building anything.
 */
#include "core/json_limits.h"

#include <fmt/format.h>

namespace tembarol {

std::optional<std::string> jsonRefusal(std::string_view text, JsonLimits limits) {
    if (text.size() > limits.maxBytes) return fmt::format("larger than {} bytes", limits.maxBytes);
    int depth = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so \" does not end the string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With the default limit, 512 open levels pass and the next is refused. Unmatched
            // closing brackets are ignored below, so the depth never goes negative.
            if (++depth > limits.maxDepth) return fmt::format("nested deeper than {} levels", limits.maxDepth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

}  // namespace tembarol
