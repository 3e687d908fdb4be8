/*
 * Turns each frame's pointer and wheel state into calls on controls. A hit test walks the canvases
 * from front to back, and the nearest control at or above the widget it finds takes the press.
 * That control is remembered between calls of `route`, so drag, release and cancel reach the one
 * that was pressed, unless a scroll view takes over.
 */
#include "engine/ui/pointer_router.h"

#include "engine/engine.h"
#include "engine/ui/layout.h"

namespace tembarol::ui {
namespace {

constexpr float scrollThreshold = 24;

template <class T>
bool hasEnabled(const Object& object) {
    const T* behaviour = object.get<T>();
    return behaviour && behaviour->enabled();
}

Object* topmost(Object& object, Vec2 point) {
    // What a requested load removes takes no more presses.
    const bool there = object.shown() && !object.destroyed() && !object.scene().departing(object);
    const Box* box = there ? object.get<Box>() : nullptr;
    if (!box || box->passThrough) return nullptr;
    const bool inside = box->contains(point);
    // A mask cuts off children outside its box, so they cannot be hit there. Without one, children
    // that stick out still can.
    if (!inside && hasEnabled<Mask>(object)) return nullptr;
    const auto& children = object.ownedChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Object* found = topmost(**child, point)) return found;
    const bool takesTaps = hasEnabled<Sprite>(object) || hasEnabled<Shape>(object) || hasEnabled<Control>(object);
    return inside && takesTaps ? &object : nullptr;
}

Control* controlAbove(const Control& control) {
    // Starting at the parent keeps the wheel loop from offering the wheel to the same control
    // again.
    const Object* parent = control.object().parent();
    return parent ? parent->getInParents<Control>() : nullptr;
}

}  // namespace

Object* PointerRouter::hit(Vec2 point) const {
    layOut(scene_);
    const std::vector<Canvas*> canvases = canvasesInOrder(scene_);
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (Object* found = topmost((*canvas)->object(), point)) return found;
    return nullptr;
}

void PointerRouter::route() {
    const Input& input = scene_.engine().input;
    const Input::Pointer pointer = input.pointer();
    // `pressed_` is emptied before the callback, so the callback already runs with no press in
    // progress.
    if (pressed_ && !(pressed_->active() && pressed_->interactable && !scene_.departing(pressed_->object())))
        std::exchange(pressed_, nullptr)->pointerCancel();

    if (pointer.pressed)
        press(pointer.position);
    else if (pressed_ && pointer.released)
        std::exchange(pressed_, nullptr)->pointerUp(pointer.position);
    else if (pressed_)
        drag(pointer.position);

    if (const Object* under = input.wheel() != 0 ? hit(pointer.position) : nullptr)
        for (Control* control = under->getInParents<Control>(); control && !control->wheel(input.wheel());)
            control = controlAbove(*control);
}

void PointerRouter::press(Vec2 point) {
    const Object* target = hit(point);
    Control* control = target ? target->getInParents<Control>() : nullptr;
    // Set even when the control is switched off, so that game code can tell such a press from one
    // on the world.
    scene_.engine().input.onControl = control != nullptr;
    // A list still scrolls from a row that is switched off.
    if (control && !control->interactable) control = control->object().getInParents<ScrollView>();
    pressed_ = control && control->active() ? control : nullptr;
    pressPoint_ = point;
    if (pressed_) pressed_->pointerDown(point);
}

void PointerRouter::drag(Vec2 point) {
    if (!pressed_->keepsDrag() && std::abs(point.y - pressPoint_.y) > scrollThreshold) {
        if (ScrollView* list = pressed_->object().getInParents<ScrollView>()) {
            // The old control gets a cancel, never a release. The list's press starts at the
            // present point, not at `pressPoint_`.
            std::exchange(pressed_, list)->pointerCancel();
            list->pointerDown(point);
        }
    }
    pressed_->pointerDrag(point);
}

}  // namespace tembarol::ui
