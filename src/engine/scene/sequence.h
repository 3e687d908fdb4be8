#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "core/pending.h"

namespace tembarol {

/// What a sequence waits for; made by the functions below.
struct Wait {
    enum class Kind { Frame, FixedStep, Seconds, RealSeconds, Condition };
    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;
};

Wait nextFrame();
Wait fixedStep();
/// Scaled time; 0 seconds is one frame.
Wait seconds(float amount);
/// Goes on at time scale 0.
Wait realSeconds(float amount);
/// Tested now and then once a frame. Capture only `this` or references: GCC 12 mishandles other captures here.
Wait until(std::function<bool()> condition);

/// Thrown to end a sequence, and those waiting on it, where it stands. It is logged as a warning, not as an error.
struct SequenceEnd : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct JobState;

/// A handle to a running sequence, delayed call or tween. A sequence can `co_await` it.
class Job {
public:
    Job() = default;
    explicit Job(std::weak_ptr<JobState> state) : state_(std::move(state)) {}

    bool running() const;
    void stop() const;

private:
    std::weak_ptr<JobState> state_;
};

/// Work in several steps, written as a coroutine. Start it with `Behaviour::run`, or `co_await` it from another
/// sequence. It can wait for a `Wait`, a `Pending` result, a `Job` or another `Sequence`.
/// Take parameters by value, and hold objects across a wait by `Ref`.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Scheduler;

    struct WaitAwaiter {
        Wait wait;

        bool await_ready() const { return wait.condition && wait.condition(); }
        void await_suspend(Handle waiting);
        void await_resume() const {}
    };

    template <class T>
    struct PendingAwaiter : WaitAwaiter {
        explicit PendingAwaiter(const Pending<T>& result)
            : WaitAwaiter{until([result] { return result.ready(); })}, result(result) {}
        T await_resume() const { return result.value(); }

        Pending<T> result;
    };

    struct ChildAwaiter {
        Handle child;

        bool await_ready() const { return false; }
        Handle await_suspend(Handle parent) const;
        void await_resume() const;
    };

    struct ReturnToParent {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    explicit Sequence(Handle handle) : handle_(handle) {}

    Handle handle_;
};

struct Sequence::promise_type {
    JobState* job = nullptr;
    Handle parent;
    std::exception_ptr failure;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToParent final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    WaitAwaiter await_transform(Wait wait) const { return {std::move(wait)}; }
    WaitAwaiter await_transform(const Job& other) const;
    ChildAwaiter await_transform(Sequence&& child) const { return {child.handle_}; }
    template <class T>
    PendingAwaiter<T> await_transform(const Pending<T>& result) const {
        return PendingAwaiter<T>(result);
    }
};

}  // namespace tembarol
