#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace tembarol {

/// The base of everything that a `Ref` can point at or that can own an event handler.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { expire(); }

    /// True until this is gone.
    std::shared_ptr<const bool> lifetime() const { return alive_; }
    /// Whether what happens outside the app's own steps (a device event, a database change) should still reach the
    /// handlers this owns. An owner that is on its way out, though not yet gone, says no: the objects of a screen that
    /// has asked to be replaced.
    virtual bool listening() const { return true; }

protected:
    void expire() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A handle that turns empty when its target is destroyed. Using an empty one throws, which the engine logs as an
/// error and which ends only the step that did it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_(&target), alive_(target.lifetime()) {}
    Ref(T* target) : target_(target), alive_(target ? target->lifetime() : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* target = get()) return *target;
        throw std::logic_error("use of an empty handle");
    }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace tembarol
