// The app's own advert and promotional picture. Every language gets the same ones.

#include "core/text.h"
#include "local_server/areas/areas.h"
#include "local_server/assets.h"

namespace tembarol::server {
namespace {

constexpr const char* poster = "afis.jpg";
constexpr const char* banner = "reklam.jpg";

Reply advertFile(const Request& request) {
    const auto segments = text::split(request.path, '/');  // "", "reklam", the language, the file
    const std::string file = segments.size() == 4 ? segments.back() : "";
    if (file == "link.php") return fields({request.origin + "/sayfa/kanal", poster});
    if (file == poster || file == banner) return {asset(file), "image/jpeg"};
    return refuse("Böyle bir reklam yok.", Status::NotFound);
}

}  // namespace

void addAdverts(Site& site) {
    site.routes().add("GET", "/reklam/*", advertFile);
}

}  // namespace tembarol::server
