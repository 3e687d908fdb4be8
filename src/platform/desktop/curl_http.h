#pragma once

#include <memory>

#include "platform/http.h"

namespace tembarol {

/// The HTTP client, on libcurl. It follows redirects, but never from https to http; reaches loopback without a
/// proxy; and refuses a body over `maxHttpBody`. When destroyed it gives the requests under way a moment to go out.
std::unique_ptr<Http> makeCurlHttp();

inline constexpr std::size_t maxHttpBody = 16 << 20;

}  // namespace tembarol
