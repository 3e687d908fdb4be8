#pragma once

#include "shell/kept_objects.h"
#include "shell/net/request.h"
#include "support/app_test.h"

namespace tembarol {

/// Sends one request to the app's local server and returns its stripped text.
inline std::string ask(TestApp& app, Request request) {
    const Pending<Reply> reply = request.send();
    if (!app.stepUntil([&] { return reply.ready(); })) throw std::runtime_error("no reply");
    return reply.value().ok() ? reply.value().strippedText() : "(failed)";
}

/// Makes this device's guest a member, as the registration screen does.
inline void registerMember(TestApp& app, std::string_view name, std::string_view password, std::string_view email) {
    const std::string code = ask(app, request(app.engine().platform, Server::Main, "t1a2/kayitislem.php")
                                          .with("id", name)
                                          .with("sifre", password)
                                          .with("email", email)
                                          .with("platform", "android")
                                          .with("uid", app.behaviour<DontDestroy>().uid));
    if (code != "4") throw std::runtime_error("registration answered " + code);
}

inline bool reaches(TestApp& app, std::string_view scene, float seconds = 10) {
    return app.stepUntil([&] { return app.scene().name() == scene; }, seconds);
}

}  // namespace tembarol
