#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tembarol {

/// What is wrong with a configuration, as one line for the user.
struct ConfigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Every address the app knows. Each field is named as its key in the configuration file; empty means not configured.
struct Addresses {
    /// The signs of the zodiac, from Aries to Pisces.
    static constexpr std::array<std::string_view, 12> signs{"koc",    "boga",  "ikizler", "yengec", "aslan", "basak",
                                                            "terazi", "akrep", "yay",     "oglak",  "kova",  "balik"};

    // Base addresses, without a slash at the end.
    std::string main_server;
    std::string main_server_alternate;  ///< The main server under its second host name.
    std::string second_server;
    std::string realtime_database;

    // Outside pages, and where on the main server each is unless configured.
    std::string web_site;       ///< The root.
    std::string support_page;   ///< `whatsapp.html`
    std::string download_page;  ///< `android/`
    std::string referral_page;  ///< `r.php`; the link is this, "?r=" and the code.
    std::string support_chat;   ///< `sayfa/destek`: the chat with support in a messaging app.
    std::string privacy_page;   ///< `sayfa/gizlilik`
    std::string races_page;     ///< `sayfa/yarislar`
    std::string social_page;    ///< `sayfa/sosyal`: the profile on a photo-sharing network.
    std::string group_page;     ///< `sayfa/grup`: the discussion group.
    std::string channel_page;   ///< `sayfa/kanal`: the announcement channel.
    std::string ip_echo;        ///< `ip.php`, over plain HTTP.
    /// `burc/1` to `burc/12`, in the order of `signs`. Their keys are "horoscope_koc" and so on.
    std::array<std::string, signs.size()> horoscopes;

    /// The largest configuration file that is read; a real one is a few kilobytes.
    static constexpr std::size_t maxFileBytes = 1 << 20;
    /// How much of an unknown key an error quotes.
    static constexpr std::size_t maxQuotedBytes = 64;

    /// Reads a configuration file's text: one JSON object of addresses. Throws `ConfigError` for anything else, for
    /// an unknown key, and for an address that is not https (loopback and `ip_echo` may be http).
    static Addresses parse(std::string_view json);

    /// Whether `filledFrom` would use its `base`.
    bool lacksServer() const;
    /// With nothing left empty: `base` stands in for a missing server, and the alternate address and the outside
    /// pages default to the main server.
    Addresses filledFrom(std::string_view base) const;
};

/// The same host and path over plain HTTP, for the few calls that go that way by design. An https address loses its
/// port, where only TLS is spoken; an http address stays as it is.
std::string overPlainHttp(std::string_view address);

}  // namespace tembarol
