#pragma once

#include <memory>
#include <typeindex>
#include <vector>

namespace tembarol {

/// Derive from this to have a service called by the frame loop. Plain structs can be services too.
class Service {
public:
    virtual ~Service() = default;
    /// After the behaviours' `fixedUpdate`.
    virtual void fixedStep() {}
    /// After the frame's fixed steps, before the behaviours' `update`.
    virtual void beforeUpdate() {}
    /// After the behaviours' `lateUpdate`.
    virtual void endFrame() {}
};

/// At most one value of each type, made on first use from `Owner&` or from nothing.
template <class Owner>
class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    ~Services() { clear(); }

    template <class T>
    T& get(Owner& owner) {
        for (const Entry& entry : entries_)
            if (entry.type == typeid(T)) return *static_cast<T*>(entry.value.get());
        std::shared_ptr<T> made;
        if constexpr (std::is_constructible_v<T, Owner&> && !std::is_aggregate_v<T>)
            made = std::make_shared<T>(owner);
        else
            made = std::make_shared<T>();
        Service* service = nullptr;
        if constexpr (std::is_base_of_v<Service, T>) service = made.get();
        entries_.push_back({typeid(T), made, service});
        return *made;
    }

    void call(void (Service::*step)()) {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (Service* service = entries_[i].service) (service->*step)();
    }

    /// Newest first, since a service may use an older one.
    void clear() {
        while (!entries_.empty()) {
            const Entry last = std::move(entries_.back());
            entries_.pop_back();
        }
    }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> value;
        Service* service;
    };
    std::vector<Entry> entries_;
};

}  // namespace tembarol
