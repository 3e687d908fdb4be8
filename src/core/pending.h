#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace tembarol {

/// A result that arrives later, on the main thread. Copies share it. A sequence waits for it with `co_await`;
/// dropping it does not stop the work behind it.
template <class T>
class Pending {
public:
    bool ready() const { return state_->value.has_value(); }
    const T& value() const { return state_->value.value(); }

    /// Called once by whoever does the work.
    void resolve(T value) const {
        const auto state = state_;
        state->value = std::move(value);
        for (const auto& callback : std::exchange(state->callbacks, {})) callback(*state->value);
    }

    /// Runs when the result is there, even if the scene that asked is gone by then: capture with care.
    void then(std::function<void(const T&)> callback) const {
        if (ready()) return callback(value());
        state_->callbacks.push_back(std::move(callback));
    }

    template <class Convert>
    auto map(Convert convert) const {
        Pending<std::invoke_result_t<Convert, const T&>> converted;
        then([converted, convert](const T& value) { converted.resolve(convert(value)); });
        return converted;
    }

private:
    struct State {
        std::optional<T> value;
        std::vector<std::function<void(const T&)>> callbacks;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace tembarol
