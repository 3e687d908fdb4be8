#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/adverts.h"

namespace tembarol {

/// Adverts with no network behind them: the real life cycle of events, and the state that a placeholder on screen is
/// drawn from. One full-screen advert shows at a time. It must outlive the adverts it creates.
class PlaceholderAdverts final : public Adverts {
public:
    static constexpr float startSeconds = 0.2f;
    static constexpr float loadSeconds = 0.5f;
    static constexpr float retrySeconds = 30;
    /// An app-open advert closes by itself after this long.
    static constexpr float appOpenSeconds = 1.5f;

    /// While false, loads fail and are retried slowly; what is loaded stays loaded.
    void setAvailable(bool available);
    /// The full-screen advert now showing.
    std::optional<AdvertKind> showing() const;
    bool bannerShowing() const { return shown(true) != nullptr; }
    /// Closes the full-screen advert, if there is one. A rewarded advert grants its reward first.
    void close();
    void click();
    void clickBanner();

    std::unique_ptr<Advert> create(AdvertKind kind) override;
    bool isInitialized() const override { return initialized_; }
    void poll(float realSeconds) override;

private:
    class Unit;
    struct Raised {
        Ref<Unit> unit;
        Event<> Advert::*event;
    };

    Unit* shown(bool banner) const;

    std::vector<Ref<Unit>> units_;
    std::deque<Raised> raised_;
    bool available_ = true;
    bool initialized_ = false;
    float age_ = 0;
};

}  // namespace tembarol
