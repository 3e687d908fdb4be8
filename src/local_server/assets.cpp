#include "local_server/assets.h"

#include <map>

namespace tembarol::server {

std::string asset(std::string_view name) {
    using namespace std::literals;
    static const std::map<std::string_view, std::string_view> files{
#include "assets.inc"
    };
    return std::string(files.at(name));
}

}  // namespace tembarol::server
