/*
 * Converts between UTF-8 bytes and code points, and builds name cleaning, Turkish casing and small
 * string helpers on top. Validity is judged in one place, popCodePoint, which decode calls until
 * its input is used up. Length, sanitizing, casing and name cleaning go through decode, so they
 * agree on what a broken byte counts as. Splitting, trimming, searching, replacing and
 * percent-encoding work on the bytes as they are and replace nothing invalid.
 */
#include "core/text.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace tembarol::text {
namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr std::u32string_view smallLetters = U"abcçdefgğhıijklmnoöpqrsştuüvwxyzâîû";
constexpr std::u32string_view capitalLetters = U"ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZÂÎÛ";

// Letters that `from` lacks, such as digits and signs, stay as they are.
std::string translate(std::string_view utf8, std::u32string_view from, std::u32string_view to) {
    std::u32string letters = decode(utf8);
    for (char32_t& letter : letters)
        if (const auto at = from.find(letter); at != from.npos) letter = to[at];
    return encode(letters);
}

template <class Number>
std::optional<Number> parse(std::string_view digits) {
    digits = trim(digits);
    // from_chars refuses a leading plus, so one is dropped here. "+-5" keeps its plus and
    // therefore fails instead of being read as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value);
    // The end check refuses trailing characters, as in "12a". Empty input and numbers out of range
    // come back as an error code, and isfinite stops the "inf" and "nan" that from_chars reads as
    // floats.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

// On failure only the lead byte is gone from `rest`, so the bytes after it are judged afresh: E2
// 82 41 gives two replacements, then "A".
char32_t popCodePoint(std::string_view& rest) {
    const auto lead = static_cast<unsigned char>(rest.front());
    rest.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC2 || lead > 0xF4 || rest.size() < following) return replacement;
    // Keeps the payload bits of the lead byte: five, four or three for one, two or three following
    // bytes. "ç" is C3 A7: 3, then 3 << 6 | 0x27 = 0xE7.
    char32_t value = lead & (0x3F >> following);
    for (const char byte : rest.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return replacement;
        value = value << 6 | (byte & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses a value written in more bytes than it needs (E0 80 80 would be 0), surrogates, and
    // values past the end of Unicode.
    if (value < smallest[following] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return replacement;
    rest.remove_prefix(following);
    return value;
}

std::u32string decode(std::string_view utf8) {
    std::u32string codePoints;
    while (!utf8.empty()) codePoints += popCodePoint(utf8);
    return codePoints;
}

std::string encode(char32_t codePoint) {
    if (codePoint < 0x80) return std::string(1, static_cast<char>(codePoint));
    const int following = codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    // The low byte of the shifted 0xFF80 is the lead's length mark: C0, E0 or F0. For 0xE7 that is
    // C0 | 3 = C3, and the loop adds A7.
    std::string bytes(1, static_cast<char>(0xFF80 >> following | codePoint >> 6 * following));
    for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3F));
    return bytes;
}

std::string encode(std::u32string_view codePoints) {
    std::string utf8;
    for (const char32_t codePoint : codePoints) utf8 += encode(codePoint);
    return utf8;
}

int length(std::string_view utf8) {
    return static_cast<int>(decode(utf8).size());
}

std::string sanitized(std::string_view utf8) {
    return encode(decode(utf8));
}

bool isHidden(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD || c == 0x061C || c == 0x180E ||
           (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
}

std::string shownName(std::string_view utf8) {
    std::u32string codePoints = decode(utf8);
    std::erase_if(codePoints, isHidden);
    return encode(codePoints);
}

std::string shownNames(std::string_view oneALine) {
    // Split first: a line feed is itself a hidden character, so shownName on the whole list would
    // run the names together.
    std::vector<std::string> names = split(oneALine, '\n');
    for (std::string& name : names) name = shownName(name);
    return join(names, "\n");
}

std::string upper(std::string_view utf8) {
    return translate(utf8, smallLetters, capitalLetters);
}

std::string lower(std::string_view utf8) {
    return translate(utf8, capitalLetters, smallLetters);
}

std::vector<std::string> split(std::string_view whole, char separator) {
    std::vector<std::string> pieces;
    // Each pass takes one piece and its separator off the front; what is left is the last piece,
    // even when empty. "a,,b" gives "a", "" and "b".
    for (std::size_t at; (at = whole.find(separator)) != whole.npos; whole.remove_prefix(at + 1))
        pieces.emplace_back(whole.substr(0, at));
    pieces.emplace_back(whole);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string replaceAll(std::string_view whole, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, so it ends the loop at once. Inserted text is
    // not searched again: "aaa" with "aa" to "b" gives "ba".
    for (std::size_t at; !from.empty() && (at = whole.find(from)) != whole.npos; whole.remove_prefix(at + from.size()))
        result.append(whole.substr(0, at)).append(to);
    return result.append(whole);
}

// The result points into the caller's bytes and must not outlive them.
std::string_view trim(std::string_view whole) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const auto first = whole.find_first_not_of(blanks);
    return first == whole.npos ? whole.substr(0, 0) : whole.substr(first, whole.find_last_not_of(blanks) - first + 1);
}

bool contains(std::string_view whole, std::string_view piece) {
    return whole.find(piece) != whole.npos;
}

std::optional<int> toInt(std::string_view digits) {
    return parse<int>(digits);
}

std::optional<float> toFloat(std::string_view digits) {
    return parse<float>(digits);
}

std::string percentEncode(std::string_view value) {
    constexpr std::string_view marks = "-._~";
    std::string encoded;
    for (const unsigned char byte : value) {
        // isalnum is asked about ASCII only, so the locale cannot let a byte of a longer character
        // through: "ç" becomes "%C3%A7".
        const bool unreserved = (byte < 0x80 && std::isalnum(byte)) || marks.find(byte) != marks.npos;
        encoded += unreserved ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace tembarol::text
