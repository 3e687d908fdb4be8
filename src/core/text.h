#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// UTF-8 text. Every function takes any bytes; a byte that is not valid UTF-8 counts as one U+FFFD.
namespace tembarol::text {

/// Takes the first code point off `rest`, which must not be empty.
char32_t popCodePoint(std::string_view& rest);
std::u32string decode(std::string_view utf8);
std::string encode(char32_t codePoint);
std::string encode(std::u32string_view codePoints);
/// The number of code points.
int length(std::string_view utf8);
/// The same text with invalid bytes replaced.
std::string sanitized(std::string_view utf8);

/// A control character (NUL among them), a mark that sets or turns the writing direction, or a character of no width.
/// None of them shows, and in a name they can make one pass for another.
bool isHidden(char32_t codePoint);
/// A name from outside as it is shown: without its hidden characters.
std::string shownName(std::string_view utf8);
/// The same for a list of one name a line, whose line feeds stay.
std::string shownNames(std::string_view oneALine);

/// Turkish casing: i pairs with İ, and ı with I.
std::string upper(std::string_view utf8);
std::string lower(std::string_view utf8);

/// Empty pieces stay, so n separators give n + 1 pieces.
std::vector<std::string> split(std::string_view whole, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view whole, std::string_view from, std::string_view to);
/// Without ASCII white space at either end.
std::string_view trim(std::string_view whole);
bool contains(std::string_view whole, std::string_view piece);

/// A decimal 32-bit integer with an optional sign; white space around it is allowed.
std::optional<int> toInt(std::string_view digits);
/// A finite decimal number with a point as its separator.
std::optional<float> toFloat(std::string_view digits);

/// Every byte outside the unreserved characters of RFC 3986 becomes "%" and two hex digits.
std::string percentEncode(std::string_view value);

}  // namespace tembarol::text
