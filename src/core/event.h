#pragma once

#include <functional>
#include <vector>

#include "core/ref.h"

namespace tembarol {

/// A list of handlers, called in the order they were added. Handlers may add or clear handlers while it fires.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// For a handler whose captures live at least as long as the event.
    void add(Handler handler) { entries_.push_back({nullptr, std::move(handler)}); }
    /// The handler ends with its owner.
    void add(const Tracked& owner, Handler handler) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.expired(); });
        entries_.push_back({owner.lifetime(), std::move(handler)});
    }
    template <class Owner, class Base>
    void add(Owner& owner, void (Base::*method)(Args...)) {
        add(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }

    void operator()(Args... args) const {
        for (const Entry& entry : std::vector(entries_))
            if (!entry.expired()) entry.handler(args...);
    }

private:
    struct Entry {
        std::shared_ptr<const bool> owner;
        Handler handler;

        bool expired() const { return owner && !*owner; }
    };
    std::vector<Entry> entries_;
};

}  // namespace tembarol
