/*
 * Links a behaviour to its object, scene and engine, and turns its sequences and delayed calls
 * into scheduler jobs. Both kinds of job carry the behaviour as owner but differ in `JobKind`, so
 * one kind can be stopped without the other. Changes of the enabled, visible and destroyed states
 * meet in one place, which fires the enable and disable callbacks.
 */
#include "engine/scene/behaviour.h"

#include "engine/engine.h"

namespace tembarol {
namespace {

Sequence callAfter(float delay, std::function<void()> call) {
    co_await seconds(delay);
    call();
}

Sequence callEvery(const Time& time, float first, float period, std::function<void()> call) {
    // Aiming at fixed moments keeps the rate from drifting by part of a frame at each call.
    for (double due = time.elapsed + first;; due += period) {
        // With `first` 1 and `period` 0.5 at time 10, calls are due at 11, 11.5 and 12; one made
        // at 11.02 is followed by a wait of 0.48.
        co_await seconds(static_cast<float>(due - time.elapsed));
        guarded(call);
    }
}

}  // namespace

Scene& Behaviour::scene() const {
    return object_->scene();
}

bool Behaviour::listening() const {
    // Before its object is there, a behaviour only takes values, and owns no handler yet.
    return !object_ || object_->listening();
}

Engine& Behaviour::engine() const {
    return scene().engine();
}

Time& Behaviour::time() const {
    return engine().time;
}

Input& Behaviour::input() const {
    return engine().input;
}

Random& Behaviour::random() const {
    return engine().random;
}

Platform& Behaviour::platform() const {
    return engine().platform;
}

Settings& Behaviour::settings() const {
    return platform().settings;
}

void Behaviour::setEnabled(bool enabled) {
    enabled_ = enabled;
    refreshActive();
}

Job Behaviour::run(Sequence sequence) {
    return scene().scheduler().start(*this, JobKind::Sequence, std::move(sequence));
}

void Behaviour::stopSequences() {
    scene().scheduler().stop(*this, JobKind::Sequence);
}

Job Behaviour::after(float seconds, std::function<void()> call) {
    return scene().scheduler().start(*this, JobKind::Call, callAfter(seconds, std::move(call)));
}

Job Behaviour::every(float first, float period, std::function<void()> call) {
    return scene().scheduler().start(*this, JobKind::Call, callEvery(time(), first, period, std::move(call)));
}

void Behaviour::cancelCalls() {
    scene().scheduler().stop(*this, JobKind::Call);
}

void Behaviour::refreshActive() {
    // `created_` is tested first because `object_` is still null before the behaviour is attached.
    const bool active = created_ && enabled_ && object_->visible() && !object_->destroyed();
    if (active == active_) return;
    // Stored before the callback, which may itself switch the behaviour and come back here.
    active_ = active;
    guarded([&] { active ? onEnable() : onDisable(); });
}

}  // namespace tembarol
