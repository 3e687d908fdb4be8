#pragma once

#include <memory>

#include "platform/http.h"

namespace tembarol {

inline constexpr std::size_t maxHttpBody = 16 << 20;

/// The HTTP client, on libcurl. It follows redirects, but never from https to http; reaches loopback without a
/// proxy; and refuses a body over `maxHttpBody`. When destroyed it gives the requests under way a moment to go out.
/// `certificateFile` names the certificates to trust in place of the system's bundle.
/// A picture is asked for with `maxBytes` of its own (see `HttpRequest`).
std::unique_ptr<Http> makeCurlHttp(std::string certificateFile = {}, NetworkLimits limits = {});

}  // namespace tembarol
