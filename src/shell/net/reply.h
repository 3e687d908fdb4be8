#pragma once

#include <string_view>

#include "platform/http.h"
#include "shell/net/fields.h"

namespace tembarol {

/// How a request ended, and the forms in which its body is read. The forms read whatever arrived, so test `ok()`
/// first where only a success counts. Our servers put one character ahead of the payload, which "stripped" drops.
class Reply {
public:
    Reply() = default;
    explicit Reply(HttpResponse response) : response_(std::move(response)) {}

    bool ok() const { return response_.ok(); }
    HttpOutcome outcome() const { return response_.outcome; }
    /// Provably no connection was made, so the server cannot have acted on the request.
    bool neverSent() const { return response_.neverSent; }
    /// Holds no address, so it may be logged and shown.
    const std::string& error() const { return response_.error; }
    const std::string& body() const { return response_.body; }

    /// Without its first character and without U+FEFF at either end. An empty body throws `SequenceEnd`.
    std::string strippedText() const;
    /// The stripped text, split at "~".
    Fields strippedList() const;
    /// The whole body, split at "~".
    Fields rawList() const;
    /// The lines that have exactly two parts around a "~", each part trimmed.
    std::vector<std::pair<std::string, std::string>> rawLines() const;

    /// Whether the stripped text of whatever arrived is `status`: an error page is read too, and a failed connection
    /// says nothing. Where only a success counts, test `ok()` as well. Never throws.
    bool says(std::string_view status) const { return !body().empty() && strippedText() == status; }

private:
    HttpResponse response_{.outcome = HttpOutcome::ConnectionError, .neverSent = true};
};

}  // namespace tembarol
