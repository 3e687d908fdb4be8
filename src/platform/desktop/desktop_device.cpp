/*
 * Answers the app's questions about the Linux machine it runs on, such as its id, network,
 * language and clipboard. The id and the decimal separator are settled once in the constructor,
 * while the network is looked at again as time passes. A copy or a page that fails ends in a log
 * line or a notice for the player, not in an exception.
 */
#include "platform/desktop/desktop_device.h"

#include <ifaddrs.h>
#include <langinfo.h>
#include <locale.h>
#include <net/if.h>
#include <algorithm>
#include <cstdlib>
#include <random>

#include <SDL.h>

#include "core/log.h"
#include "core/text.h"
#include "platform/desktop/desktop_files.h"

namespace tembarol {
namespace {

constexpr std::string_view idFile = "device-id";
constexpr std::chrono::seconds networkCheckInterval{2};

constexpr std::pair<std::string_view, std::string_view> languageNames[] = {
    {"ar", "Arabic"},     {"de", "German"},  {"en", "English"},  {"es", "Spanish"}, {"fr", "French"},  {"hi", "Hindi"},
    {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"},  {"nl", "Dutch"},   {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ru", "Russian"}, {"th", "Thai"},     {"tr", "Turkish"}, {"zh", "Chinese"},
};

// A stored id counts only when, once trimmed of the newline written after it, it is non-empty
// printable ASCII without spaces. If the new id cannot be written it still serves this run, but
// the next start draws another.
std::string loadOrDrawId(const std::filesystem::path& dataFolder) {
    DesktopFiles files(dataFolder);
    files.removeLeftovers(idFile);
    std::string id(text::trim(files.readData(idFile).value_or("")));
    if (!id.empty() && std::ranges::all_of(id, [](char c) { return c > ' ' && c <= '~'; })) return id;

    files.setDataAside(idFile);
    std::random_device entropy;
    // Each draw is padded to eight hex digits, so 255 becomes 000000ff and the id has 32
    // characters.
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    files.writeData(idFile, id + '\n');
    return id;
}

// Asked of a private locale, because the process's own stays "C" for everything that parses numbers.
char localeDecimalSeparator() {
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!locale) return '.';
    // Read before `freelocale`, since the text belongs to the locale. Whatever is not a comma
    // counts as a point.
    const bool comma = *nl_langinfo_l(RADIXCHAR, locale) == ',';
    freelocale(locale);
    return comma ? ',' : '.';
}

bool anyNetworkInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // An interface without an address has a null `ifa_addr`, so the family must not be read
        // blindly.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        const bool running = (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
        found |= running && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

DesktopDevice::DesktopDevice(const std::filesystem::path& dataFolder, bool alwaysOnline)
    : id_(loadOrDrawId(dataFolder)), decimalSeparator_(localeDecimalSeparator()), alwaysOnline_(alwaysOnline) {}

bool DesktopDevice::online() const {
    if (alwaysOnline_) return true;
    const auto now = std::chrono::steady_clock::now();
    // The answer is kept for two seconds: a call 1.9 s after a look repeats it, one at 2 s looks
    // again. The steady clock keeps a change of the system time from stretching that.
    if (!networkChecked_ || now - *networkChecked_ >= networkCheckInterval) {
        hasNetwork_ = anyNetworkInterface();
        networkChecked_ = now;
    }
    return hasNetwork_;
}

std::string DesktopDevice::systemLanguage() const {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    // Only the first, most preferred locale is compared. If its code is not in the table the
    // answer is "Unknown", even when a later preference is listed.
    if (preferred && preferred->language)
        for (const auto& [code, name] : languageNames)
            if (code == preferred->language) return std::string(name);
    return "Unknown";
}

std::string DesktopDevice::clipboard() const {
    const std::unique_ptr<char, decltype(&SDL_free)> content(SDL_GetClipboardText(), SDL_free);
    return content ? text::sanitized(content.get()) : "";
}

void DesktopDevice::setClipboard(std::string_view text) {
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0) log::warning("Could not copy: {}", SDL_GetError());
}

void DesktopDevice::share(const Share& content) {
    const bool copied = SDL_SetClipboardText(content.text.c_str()) == 0;
    notice(copied ? "Panoya kopyalandı. Dilediğin yere yapıştırabilirsin." : "Panoya kopyalanamadı.");
}

bool DesktopDevice::openPage(const std::string& url) {
    // SDL hands the address to xdg-open as one argument; no shell reads it.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    log::warning("Could not open the browser.");
    notice("Tarayıcı açılamadı.");
    return false;
}

}  // namespace tembarol
