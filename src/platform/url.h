#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tembarol {

/// The parts of a web address.
struct Url {
    bool secure = true;  ///< https, as against http.
    std::string host;    ///< In lower case; an IPv6 address keeps its brackets.
    int port = 0;        ///< 0 for the scheme's own.
    std::string rest;    ///< Path, query and fragment.

    /// Nothing unless it is an http or https address with a host and no user name, blank or control character.
    static std::optional<Url> parse(std::string_view address);

    /// Whether the host is this machine: "localhost", 127.x.x.x or [::1].
    bool loopback() const;
};

}  // namespace tembarol
