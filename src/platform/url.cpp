/*
 * Takes a web address apart and tells whether its host is this machine. Url::parse works from left
 * to right: scheme, then authority with its port, then host, and gives up at the first part that
 * does not fit.
 */
#include "platform/url.h"

#include <algorithm>
#include <cctype>

#include "core/text.h"

namespace tembarol {
namespace {

constexpr int highestPort = 65535;

std::string asciiLower(std::string_view mixed) {
    std::string lower(mixed);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    return lower;
}

/// A number of plain digits up to `highest`.
std::optional<int> number(std::string_view digits, int highest) {
    // Refuses a sign before text::toInt sees it, so "+80" is no port.
    if (digits.find_first_not_of("0123456789") != digits.npos) return std::nullopt;
    const auto value = text::toInt(digits);
    return value && *value <= highest ? value : std::nullopt;
}

bool validHost(std::string_view host) {
    // The search starts after the opening bracket, so in "[::1]" the first foreign character must
    // be the closing one, at index 4.
    if (host.size() > 2 && host.starts_with('[') && host.ends_with(']'))
        return host.find_first_not_of("0123456789abcdef:.", 1) == host.size() - 1;
    return !host.empty() && std::ranges::all_of(host, [](unsigned char c) {
        // Bytes from 0x80 up pass, which lets UTF-8 names through. An '@' fails, and with it a
        // user name.
        return c >= 0x80 || std::isalnum(c) || c == '.' || c == '-' || c == '_';
    });
}

}  // namespace

std::optional<Url> Url::parse(std::string_view address) {
    if (std::ranges::any_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return std::nullopt;
    const auto schemeEnd = address.find("://");
    const std::string scheme = asciiLower(address.substr(0, schemeEnd));
    if (schemeEnd == address.npos || (scheme != "http" && scheme != "https")) return std::nullopt;
    address.remove_prefix(schemeEnd + 3);

    std::string_view authority = address.substr(0, address.find_first_of("/?#"));
    Url url{.secure = scheme == "https", .rest = std::string(address.substr(authority.size()))};
    // The last colon starts a port unless the authority ends in a bracket: "[::1]" has none,
    // "[::1]:8080" gives 8080.
    if (const auto colon = authority.rfind(':'); colon != authority.npos && !authority.ends_with(']')) {
        url.port = number(authority.substr(colon + 1), highestPort).value_or(0);
        if (url.port == 0) return std::nullopt;
        authority = authority.substr(0, colon);
    }
    url.host = asciiLower(authority);
    return validHost(url.host) ? std::optional(url) : std::nullopt;
}

bool Url::loopback() const {
    if (host == "localhost" || host == "[::1]") return true;
    const auto octets = text::split(host, '.');
    return octets.size() == 4 && octets[0] == "127" &&
           std::ranges::all_of(octets, [](const std::string& octet) { return number(octet, 255).has_value(); });
}

}  // namespace tembarol
