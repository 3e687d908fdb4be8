// The app's own advert and promotional picture: in English for "us", in Turkish for every other language.

#include "core/text.h"
#include "local_server/areas/areas.h"
#include "local_server/assets.h"

namespace tembarol::server {
namespace {

constexpr const char* poster = "afis.jpg";
constexpr const char* banner = "reklam.jpg";

/// The English copy of a picture: "afis.jpg" becomes "afis-us.jpg".
std::string englishCopy(std::string_view file) {
    const std::size_t dot = file.rfind('.');
    return std::string(file.substr(0, dot)).append("-us").append(file.substr(dot));
}

Reply advertFile(const Request& request) {
    const auto segments = text::split(request.path, '/');  // "", "reklam", the language, the file
    const std::string file = segments.size() == 4 ? segments.back() : "";
    if (file == "link.php") return fields({request.origin + "/sayfa/kanal", poster});
    if (file == poster || file == banner) return {asset(segments[2] == "us" ? englishCopy(file) : file), "image/jpeg"};
    return refuse("Böyle bir reklam yok.", Status::NotFound);
}

}  // namespace

void addAdverts(Site& site) {
    site.routes().add("GET", "/reklam/*", advertFile);
}

}  // namespace tembarol::server
