#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/pending.h"

namespace tembarol {

struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;  ///< Name and value.
    /// A longer reply is refused as a data processing error. Zero is the client's own limit.
    std::size_t maxBytes = 0;
};

/// When a transfer is taken for a lost connection, as a phone's network stack would end it: no connection within
/// `connectSeconds`, or fewer than `slowestBytesPerSecond` for `slowSeconds` on end (a silent or dripping server). A
/// reply that keeps moving is never cut.
struct NetworkLimits {
    int connectSeconds = 30;
    int slowSeconds = 30;
    int slowestBytesPerSecond = 64;
};

enum class HttpOutcome {
    Success,
    ConnectionError,      ///< No complete reply arrived.
    ProtocolError,        ///< The server answered with an error status.
    DataProcessingError,  ///< The reply could not be decoded, or was too large.
};

struct HttpResponse {
    using Outcome = HttpOutcome;

    Outcome outcome = Outcome::Success;
    /// The reply, or the server's error page after a protocol error; otherwise empty.
    std::string body;
    /// What went wrong. It never holds an address, so it may be logged and shown.
    std::string error;
    /// True only when provably no connection was made, so that the server cannot have acted on the request.
    bool neverSent = false;

    bool ok() const { return outcome == Outcome::Success; }
};

/// Asynchronous GET requests, over http and https only, with certificates checked and no cookies.
class Http {
public:
    virtual ~Http() = default;

    /// The request goes out even if the result is dropped. It is resolved by a later `poll`, never at once.
    virtual Pending<HttpResponse> get(HttpRequest request) = 0;
    /// Resolves the requests that have finished, in the order they were sent.
    virtual void poll() = 0;
    /// Whether any request is still unresolved.
    virtual bool busy() const = 0;
    /// Blocks until no request is under way or the time is up. Resolves nothing.
    virtual void wait(int milliseconds) = 0;
};

}  // namespace tembarol
