#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http.h"

/// Server replies that tell the reward steps of one screen from another's: what each does with "1", "0", " 1",
/// garbage, an error page that still carries a status, and the two ways of not getting through.
namespace tembarol::replies {

/// A successful reply as our servers give it: one character ahead of `payload`.
inline HttpResponse saying(std::string_view payload) {
    return {.body = "!" + std::string(payload)};
}
/// An error status whose page still reads as `payload`.
inline HttpResponse errorSaying(std::string_view payload) {
    return {.outcome = HttpOutcome::ProtocolError, .body = "!" + std::string(payload), .error = "HTTP 404"};
}
inline HttpResponse dropped() {
    return {.outcome = HttpOutcome::ConnectionError, .error = "Connection lost"};
}
inline HttpResponse refused() {
    return {.outcome = HttpOutcome::ConnectionError, .error = "Cannot connect", .neverSent = true};
}

struct Named {
    std::string name;
    HttpResponse response;
};

/// Every reply a status reader must tell apart, by name.
inline std::vector<Named> statusReplies() {
    return {
        {"1", saying("1")},
        {"2", saying("2")},
        {"0", saying("0")},
        {"blank 1", saying(" 1")},
        {"garbage", saying("<html>busy</html>")},
        {"empty", {.body = ""}},
        {"error 1", errorSaying("1")},
        {"error 2", errorSaying("2")},
        {"error 0", errorSaying("0")},
        {"error blank 1", errorSaying(" 1")},
        {"dropped", dropped()},
        {"refused", refused()},
    };
}

/// The reply of `statusReplies` by that name.
inline HttpResponse named(std::string_view name) {
    for (Named& reply : statusReplies())
        if (reply.name == name) return std::move(reply.response);
    throw std::invalid_argument("no reply named " + std::string(name));
}

}  // namespace tembarol::replies
