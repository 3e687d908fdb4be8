/*
 * Cuts a reply's body into text, fields or pairs. The stripped forms share strippedText and its
 * exception on an empty body; the raw forms start from the whole body.
 */
#include "shell/net/reply.h"

#include "core/text.h"
#include "engine/scene/sequence.h"

namespace tembarol {
namespace {

constexpr char separator = '~';
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string Reply::strippedText() const {
    std::string_view rest = body();
    if (rest.empty()) throw SequenceEnd("The reply is empty.");
    // Removes a whole code point, not a byte, as the leading character may take several bytes: a
    // byte order mark before "1~2" goes here in one step.
    text::popCodePoint(rest);
    while (rest.starts_with(byteOrderMark)) rest.remove_prefix(byteOrderMark.size());
    while (rest.ends_with(byteOrderMark)) rest.remove_suffix(byteOrderMark.size());
    return std::string(rest);
}

Fields Reply::strippedList() const {
    return Fields(text::split(strippedText(), separator));
}

Fields Reply::rawList() const {
    return Fields(text::split(body(), separator));
}

std::vector<std::pair<std::string, std::string>> Reply::rawLines() const {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& line : text::split(body(), '\n')) {
        const auto parts = text::split(line, separator);
        // "a~b" is kept; "a" and "a~b~c" are skipped without an error.
        if (parts.size() == 2) pairs.emplace_back(text::trim(parts[0]), text::trim(parts[1]));
    }
    return pairs;
}

}  // namespace tembarol
