/*
 * Turns pointer and wheel input into button clicks, toggle and slider values, and scrolling. Hit
 * tests and drags use the size of the object's `Box`, so they depend on the layout. Values are
 * stored before their events fire, so handlers read the new state. Press feedback and the scroll
 * glide advance in `lateUpdate` on real time and go on while the game is paused.
 */
#include "engine/ui/controls.h"

#include "engine/ui/layout.h"
#include "engine/ui/pointer_router.h"

namespace tembarol::ui {

bool Control::contains(Vec2 screenPoint) const {
    return object().ensure<Box>().contains(screenPoint);
}

void Button::pointerUp(Vec2 point) {
    pressed_ = false;
    if (!interactable || !contains(point)) return;
    scene().service<PointerRouter>().buttonClicked(*this);
    clicked();
}

void Button::lateUpdate() {
    Box& box = object().ensure<Box>();
    const bool sunk = pressed_ && sinks;
    // At 0.8 per second, the 0.05 between rest and sunk takes about 0.06 seconds.
    box.feedbackScale = moveTowards(box.feedbackScale, sunk ? 0.95f : 1.f, time().realDelta * 0.8f);
    box.feedbackTint = !interactable && greys ? Color{0.8f, 0.8f, 0.85f, 0.55f}
                       : sunk                 ? Color{0.9f, 0.9f, 0.9f}
                                              : Color{};
}

void Toggle::onCreate() {
    clicked.add([this] { set(!on_); });
}

void Toggle::set(bool on) {
    if (std::exchange(on_, on) != on) changed(on);
}

void Slider::set(float value) {
    const float before = value_;
    show(value);
    // Compares after `show` has rounded and clamped: setting 12 on a slider already at its
    // highest, 10, fires nothing.
    if (value_ != before) changed(value_);
}

void Slider::show(float value) {
    value = std::clamp(wholeNumbers ? std::round(value) : value, lowest, highest);
    if (std::exchange(value_, value) != value) moved(value);
}

void Slider::pointerDrag(Vec2 point) {
    // On a slider 200 wide, a local x of 50 is three quarters along, which gives 7.5 in a range of
    // 0 to 10.
    const float half = object().ensure<Box>().size.x / 2;
    set(lerp(lowest, highest, inverseLerp(-half, half, object().toLocal({point, 0}).x)));
}

void ScrollView::scrollTo(float offset) {
    // Content 500 high in a view of 300 scrolls from 0 to 200; shorter content stays at 0.
    const float range = content->ensure<Box>().size.y - object().ensure<Box>().size.y;
    content->position.y = std::round(std::clamp(offset, 0.f, std::max(range, 0.f)));
}

void ScrollView::reveal(const Object& descendant) {
    // Brings sizes and positions up to date before they are measured.
    layOut(scene());
    const Box* box = descendant.get<Box>();
    const float slack = std::max((object().ensure<Box>().size.y - (box ? box->size.y : 0)) / 2, 0.f);
    const float height = object().toLocal(descendant.worldPosition()).y;
    velocity_ = 0;
    // In a view of 300, an item of 100 has a slack of 100 either way. With its centre at -160 the
    // list scrolls on by 60; within the slack it stays put.
    scrollTo(offset() - (height - std::clamp(height, -slack, slack)));
}

void ScrollView::pointerDown(Vec2 point) {
    dragging_ = true;
    velocity_ = 0;
    lastY_ = point.y;
}

void ScrollView::pointerDrag(Vec2 point) {
    const float moved = point.y - std::exchange(lastY_, point.y);
    scrollTo(offset() + moved);
    // Blends in 40% of the newest speed, so one uneven frame does not decide the glide after
    // release.
    if (time().realDelta > 0) velocity_ = lerp(velocity_, moved / time().realDelta, 0.4f);
}

bool ScrollView::wheel(float notches) {
    velocity_ = 0;
    scrollTo(offset() - notches * 140);
    return true;
}

void ScrollView::lateUpdate() {
    if (dragging_) return;
    // The exponential makes the slowdown independent of frame rate: about half the speed is left
    // after 0.2 seconds.
    velocity_ *= std::exp(-3.5f * time().realDelta);
    scrollTo(offset() + velocity_ * time().realDelta);
}

}  // namespace tembarol::ui
