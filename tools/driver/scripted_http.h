#pragma once

#include <memory>
#include <optional>

#include "platform/http.h"

namespace tembarol {

/// Stands between the app and the real HTTP client: it notes every request and can answer some itself.
/// A request is picked out by any piece of its address, such as "binpuan.php"; the newest rule wins.
class ScriptedHttp final : public Http {
public:
    explicit ScriptedHttp(std::unique_ptr<Http> real) : real_(std::move(real)) {}

    /// The addresses requested so far that contain `piece`.
    std::vector<std::string> requests(std::string_view piece = {}) const;

    void answer(std::string piece, HttpResponse response) { rules_.push_back({std::move(piece), std::move(response)}); }
    /// A successful reply with exactly this body.
    void answer(std::string piece, std::string body) {
        answer(std::move(piece), HttpResponse{.body = std::move(body)});
    }
    /// A connection that was made and then dropped.
    void drop(std::string piece);
    /// No connection at all.
    void refuse(std::string piece);
    /// Keeps the replies to such requests back until `release`.
    void hold(std::string piece) { held_ = std::move(piece); }
    void release() { held_.reset(); }
    /// Lets every request through to the real server again.
    void forgetAnswers() { rules_.clear(); }

    Pending<HttpResponse> get(HttpRequest request) override;
    void poll() override;
    bool busy() const override { return real_->busy(); }
    void wait(int milliseconds) override { real_->wait(milliseconds); }

private:
    struct Rule {
        std::string piece;
        HttpResponse response;
    };
    struct Exchange {
        std::string url;
        Pending<HttpResponse> source, result;
    };

    std::unique_ptr<Http> real_;
    std::vector<std::string> requests_;
    std::vector<Rule> rules_;
    std::optional<std::string> held_;
    std::vector<Exchange> open_;
};

}  // namespace tembarol
