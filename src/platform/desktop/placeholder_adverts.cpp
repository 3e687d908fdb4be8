/*
 * Imitates an advert service with timers instead of a network. A unit goes from idle through
 * loading to ready or failed, and from ready through showing back to idle. Its events are queued
 * in the service and handed out by `poll`, so no handler runs inside `present` or `close`. Callers
 * own the units and the service only tracks them, so it must outlive them.
 */
#include "platform/desktop/placeholder_adverts.h"

namespace tembarol {

class PlaceholderAdverts::Unit final : public Advert, public Tracked {
public:
    Unit(PlaceholderAdverts& service, AdvertKind kind) : service_(service), kind_(kind) { loadByItself(); }

    AdvertKind kind() const { return kind_; }
    bool isBanner() const { return kind_ == AdvertKind::Banner; }
    bool showing() const { return state_ == State::Showing; }
    bool ready() const override { return state_ == State::Ready; }

    void load() override {
        // Ignored while loading, ready or showing, so a repeated call neither restarts the timer
        // nor throws away a loaded advert.
        if (state_ == State::Idle || state_ == State::Failed) enter(State::Loading, loadSeconds);
    }

    void present() override {
        if (isBanner() && showing()) return;
        // One full-screen advert at a time, but a banner may show beside it. A full-screen unit
        // that is already showing is not ready, so presenting it again fails too.
        if (!ready() || (!isBanner() && service_.showing())) return raise(&Advert::failedToShow);
        // The time is set for every kind, but `advance` closes only an app-open advert by it; the
        // others stay until `close` or their destruction.
        enter(State::Showing, appOpenSeconds);
        raise(&Advert::opened);
        raise(&Advert::watched);
    }

    void close() {
        // Queued before `closed`, so the reward is known when the closing is handled. By then the
        // unit is no longer showing and, unless app-open, has begun to load again.
        if (kind_ == AdvertKind::Rewarded) raise(&Advert::rewarded);
        raise(&Advert::closed);
        enter(State::Idle);
        loadByItself();
    }

    void retryNow() {
        if (state_ == State::Failed) load();
    }

    void advance(float seconds) {
        secondsLeft_ -= seconds;
        // The count may run below zero in states without a timer; `enter` sets it afresh.
        if (secondsLeft_ > 0) return;
        if (state_ == State::Loading)
            finishLoading();
        else if (state_ == State::Failed)
            load();
        else if (showing() && kind_ == AdvertKind::AppOpen)
            close();
    }

    void raise(Event<> Advert::*event) { service_.raised_.push_back({*this, event}); }

private:
    enum class State { Idle, Loading, Failed, Ready, Showing };

    void enter(State state, float seconds = 0) {
        state_ = state;
        secondsLeft_ = seconds;
    }

    void loadByItself() {
        // An app-open advert waits for an explicit `load`, both at first and after it closes.
        if (kind_ != AdvertKind::AppOpen) load();
    }

    void finishLoading() {
        if (service_.available_) {
            enter(State::Ready);
            raise(&Advert::loaded);
        } else {
            // An app-open advert that came late would break into whatever the player is doing by then.
            enter(kind_ == AdvertKind::AppOpen ? State::Idle : State::Failed, retrySeconds);
            raise(&Advert::failedToLoad);
        }
    }

    PlaceholderAdverts& service_;
    AdvertKind kind_;
    State state_ = State::Idle;
    float secondsLeft_ = 0;
};

std::unique_ptr<Advert> PlaceholderAdverts::create(AdvertKind kind) {
    auto unit = std::make_unique<Unit>(*this, kind);
    units_.emplace_back(*unit);
    return unit;
}

void PlaceholderAdverts::setAvailable(bool available) {
    available_ = available;
    for (const Ref<Unit>& unit : units_)
        if (unit && available) unit->retryNow();
}

// Banners and full-screen adverts are looked up apart, since both may be showing. With several
// banners up, the one created first is found.
PlaceholderAdverts::Unit* PlaceholderAdverts::shown(bool banner) const {
    for (const Ref<Unit>& unit : units_)
        if (unit && unit->showing() && unit->isBanner() == banner) return unit.get();
    return nullptr;
}

std::optional<AdvertKind> PlaceholderAdverts::showing() const {
    const Unit* unit = shown(false);
    return unit ? std::optional(unit->kind()) : std::nullopt;
}

void PlaceholderAdverts::close() {
    if (Unit* unit = shown(false)) unit->close();
}

void PlaceholderAdverts::click() {
    if (Unit* unit = shown(false)) unit->raise(&Advert::clicked);
}

void PlaceholderAdverts::clickBanner() {
    if (Unit* unit = shown(true)) unit->raise(&Advert::clicked);
}

void PlaceholderAdverts::poll(float realSeconds) {
    // Destroyed units go first, so the loop can use each reference unchecked. `advance` only
    // queues events, so no handler can change the list meanwhile.
    std::erase_if(units_, [](const Ref<Unit>& unit) { return !unit; });
    for (const Ref<Unit>& unit : units_) unit->advance(realSeconds);

    age_ += realSeconds;
    if (!initialized_ && age_ >= startSeconds) {
        initialized_ = true;
        initialized();
    }
    // What a handler causes waits for the next poll, so handlers cannot keep each other going within one frame.
    for (auto due = raised_.size(); due > 0; --due) {
        // Copied and removed before the call, because the handler may queue more events or destroy
        // the unit. Events of a unit that is gone are dropped.
        const Raised next = raised_.front();
        raised_.pop_front();
        if (next.unit) ((*next.unit).*next.event)();
    }
}

}  // namespace tembarol
