#pragma once

#include <string>
#include <string_view>

namespace tembarol::server {

/// The bytes of a file of content/server. Throws `std::out_of_range` for any other name.
std::string asset(std::string_view name);

}  // namespace tembarol::server
