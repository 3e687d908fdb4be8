/*
 * Records each request, then answers it from the newest matching rule or passes it to the real
 * client. Either way the app gets a separate result, which only poll resolves, so scripted replies
 * arrive like real ones and can be held back.
 */
#include "driver/scripted_http.h"

#include "core/text.h"

namespace tembarol {

std::vector<std::string> ScriptedHttp::requests(std::string_view piece) const {
    std::vector<std::string> found = requests_;
    std::erase_if(found, [&](const std::string& url) { return !text::contains(url, piece); });
    return found;
}

void ScriptedHttp::drop(std::string piece) {
    answer(std::move(piece), HttpResponse{.outcome = HttpOutcome::ConnectionError, .error = "Connection lost"});
}

void ScriptedHttp::refuse(std::string piece) {
    answer(std::move(piece),
           HttpResponse{.outcome = HttpOutcome::ConnectionError, .error = "Cannot connect", .neverSent = true});
}

Pending<HttpResponse> ScriptedHttp::get(HttpRequest request) {
    // The address is copied here because the request may be moved away below.
    Exchange exchange{.url = requests_.emplace_back(request.url)};
    const auto rule = std::find_if(rules_.rbegin(), rules_.rend(),
                                   [&](const Rule& r) { return text::contains(request.url, r.piece); });
    if (rule != rules_.rend())
        exchange.source.resolve(rule->response);
    else
        exchange.source = real_->get(std::move(request));
    return open_.emplace_back(std::move(exchange)).result;
}

void ScriptedHttp::poll() {
    real_->poll();
    // The list is taken out first, so a get made while a result is being resolved cannot disturb
    // the loop. Unready or held exchanges go back for the next poll.
    for (Exchange& exchange : std::exchange(open_, {})) {
        if (exchange.source.ready() && !(held_ && text::contains(exchange.url, *held_)))
            exchange.result.resolve(exchange.source.value());
        else
            open_.push_back(std::move(exchange));
    }
}

}  // namespace tembarol
