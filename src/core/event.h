#pragma once

#include <functional>
#include <vector>

#include "core/ref.h"

namespace tembarol {

/// The mark of an event raised from outside the app's own steps: by the device, the network, an advert or a page.
struct FromOutside {};
inline constexpr FromOutside fromOutside;

/// A list of handlers, called in the order they were added. Handlers may add or clear handlers while it fires.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    /// Such an event passes over the handlers whose owner is not `listening()`: what it brings comes too late for
    /// them, since they are on their way out.
    explicit Event(FromOutside) : fromOutside_(true) {}

    /// For a handler whose captures live at least as long as the event.
    void add(Handler handler) { entries_.push_back({nullptr, nullptr, std::move(handler)}); }
    /// The handler ends with its owner.
    void add(const Tracked& owner, Handler handler) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.expired(); });
        entries_.push_back({owner.lifetime(), &owner, std::move(handler)});
    }
    template <class Owner, class Base>
    void add(Owner& owner, void (Base::*method)(Args...)) {
        add(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }

    void operator()(Args... args) const {
        for (const Entry& entry : std::vector(entries_))
            if (!entry.expired() && (!fromOutside_ || entry.listening())) entry.handler(args...);
    }

private:
    struct Entry {
        std::shared_ptr<const bool> alive;
        const Tracked* owner;  ///< Only while `alive` says so.
        Handler handler;

        bool expired() const { return alive && !*alive; }
        bool listening() const { return !owner || owner->listening(); }
    };
    std::vector<Entry> entries_;
    bool fromOutside_ = false;
};

}  // namespace tembarol
