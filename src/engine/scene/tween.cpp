/*
 * Animates an object's position, scale, rotation and opacity by running coroutines on the scene's
 * scheduler. The public functions turn a target into a step that maps eased progress to a value;
 * `replace` stops the running tween of that kind and passes the step to `run`, which starts
 * `play`. The handles and the state that must outlast one tween sit in a `Tweens` behaviour on the
 * object.
 */
#include "engine/scene/tween.h"

#include "engine/scene/scene.h"

namespace tembarol::tween {
namespace {

struct Tweens : Behaviour {
    Job move, scale, turn, fade, shake;
    std::optional<Vec3> restingScale;  ///< Set while a pop or punch has the scale away from home.
    float shakeOffset = 0;
};

Sequence play(const Time& time, Timing timing, std::function<void(float)> step) {
    // Time starts below zero by the delay: 0.1 seconds of delay on a 0.25 second tween begins at
    // progress -0.4.
    for (float elapsed = -timing.delay; elapsed < timing.seconds;) {
        step(eased(timing.ease, timing.seconds > 0 ? elapsed / timing.seconds : 0));
        co_await nextFrame();
        elapsed += timing.realTime ? time.realDelta : time.delta;
    }
    // Frames rarely land on the end, so the last step gets progress 1 exactly.
    step(eased(timing.ease, 1));
}

Job replace(Object& object, Job Tweens::*kind, Timing timing, std::function<void(float)> step) {
    Job& job = object.ensure<Tweens>().*kind;
    job.stop();
    return job = run(object, timing, std::move(step));
}

template <class T>
Job change(Object& object, Job Tweens::*kind, T& value, T to, Timing timing) {
    // Starts from the value as it stands, so replacing a half-done tween causes no jump. Returning
    // `to` itself at 1 avoids a rounding error.
    return replace(object, kind, timing,
                   [&value, from = value, to](float t) { value = t == 1 ? to : from + (to - from) * t; });
}

Job swell(Object& object, Timing timing, std::function<float(float)> factor) {
    Tweens& tweens = object.ensure<Tweens>();
    // A punch during a punch keeps the first one's resting scale; taking the swollen scale as home
    // would make the object grow with repeated punches.
    if (!tweens.scale.running() || !tweens.restingScale) tweens.restingScale = object.scale;
    return replace(object, &Tweens::scale, timing,
                   [&object, rest = *tweens.restingScale, factor](float t) { object.scale = rest * factor(t); });
}

}  // namespace

Job run(Object& object, Timing timing, std::function<void(float)> step) {
    Tweens& tweens = object.ensure<Tweens>();
    return object.scene().scheduler().start(tweens, JobKind::Call, play(tweens.time(), timing, std::move(step)));
}

Job move(Object& object, Vec3 to, Timing timing) {
    return change(object, &Tweens::move, object.position, to, timing);
}

Job scale(Object& object, Vec3 to, Timing timing) {
    // A plain scale moves home, so a later swell must not return to the old one.
    object.ensure<Tweens>().restingScale.reset();
    return change(object, &Tweens::scale, object.scale, to, timing);
}

Job turn(Object& object, Quat to, Timing timing) {
    return replace(object, &Tweens::turn, timing,
                   [&object, from = object.rotation, to](float t) { object.rotation = glm::slerp(from, to, t); });
}

Job fade(Object& object, float opacity, Timing timing) {
    return change(object, &Tweens::fade, object.opacity, opacity, timing);
}

Job popIn(Object& object, float delay) {
    return swell(object, {0.28f, Ease::Back, delay, true}, [](float t) { return t; });
}

Job punch(Object& object, float amount) {
    return swell(object, {0.25f, Ease::Punch, 0, true}, [amount](float t) { return 1 + amount * t; });
}

Job shake(Object& object, float distance) {
    float& offset = object.ensure<Tweens>().shakeOffset;
    return replace(object, &Tweens::shake, {0.4f, Ease::Linear, 0, true}, [&object, &offset, distance](float t) {
        // Adds just the change since the last step. If a replaced shake left an offset of 6, the
        // next one's first step, where `next` is 0, takes those 6 back.
        const float next = std::sin(t * 7 * pi) * (1 - t) * distance;
        object.position.x += next - std::exchange(offset, next);
    });
}

void stop(Object& object) {
    if (Tweens* tweens = object.get<Tweens>()) tweens->cancelCalls();
}

}  // namespace tembarol::tween
