#pragma once

#include "core/event.h"
#include "engine/render/label.h"
#include "engine/scene/object.h"

namespace tembarol::ui {

/// A widget that takes presses, its own and its descendants'. Points are on the screen.
class Control : public Behaviour {
public:
    /// When false it is switched off: it still takes the press, but does nothing.
    bool interactable = true;

    virtual void pointerDown(Vec2) {}
    virtual void pointerDrag(Vec2) {}
    virtual void pointerUp(Vec2) {}
    /// The press became a scroll, or the control was hidden under it.
    virtual void pointerCancel() {}
    /// Answers whether it used the wheel.
    virtual bool wheel(float) { return false; }
    /// Whether a drag that starts on it is its own, and not a list's around it.
    virtual bool keepsDrag() const { return false; }

protected:
    bool contains(Vec2 screenPoint) const;
};

/// Fires on release.
class Button : public Control {
public:
    Event<> clicked;
    /// Whether it sinks while pressed, and whether it greys while switched off.
    bool sinks = true, greys = true;

    void pointerDown(Vec2) override { pressed_ = true; }
    void pointerDrag(Vec2 point) override { pressed_ = contains(point); }
    void pointerUp(Vec2 point) override;
    void pointerCancel() override { pressed_ = false; }
    void lateUpdate() override;

private:
    bool pressed_ = false;
};

/// A button that flips between on and off.
class Toggle : public Button {
public:
    Event<bool> changed;

    bool on() const { return on_; }
    /// Fires `changed` when it changes.
    void set(bool on);

    void onCreate() override;

private:
    bool on_ = false;
};

/// A value chosen by dragging across the widget's width.
class Slider : public Control {
public:
    Slider(float lowest, float highest, float value) : lowest(lowest), highest(highest), value_(value) {}

    float lowest, highest;
    bool wholeNumbers = false;
    Event<float> changed;  ///< When the player or `set` changes the value.
    Event<float> moved;    ///< Whenever the value changes, by `show` too: for drawing it.

    float value() const { return value_; }
    float share() const { return inverseLerp(lowest, highest, value_); }
    /// Fires `changed` when it changes.
    void set(float value);
    /// Moves the handle to a value kept elsewhere, clamped to the range, and fires nothing, so that showing a stored
    /// value never writes it back.
    void show(float value);

    void pointerDown(Vec2 point) override { pointerDrag(point); }
    void pointerDrag(Vec2 point) override;
    bool keepsDrag() const override { return true; }

private:
    float value_;
};

/// Scrolls `content` up and down inside the widget, by dragging or by the wheel.
class ScrollView : public Control {
public:
    Ref<Object> content;

    /// Units scrolled past at the top.
    float offset() const { return content->position.y; }
    void scrollTo(float offset);
    /// Scrolls just far enough for a descendant to be seen.
    void reveal(const Object& descendant);

    void pointerDown(Vec2 point) override;
    void pointerDrag(Vec2 point) override;
    void pointerUp(Vec2) override { dragging_ = false; }
    void pointerCancel() override { dragging_ = false; }
    bool wheel(float notches) override;
    bool keepsDrag() const override { return true; }
    void lateUpdate() override;

private:
    float lastY_ = 0, velocity_ = 0;
    bool dragging_ = false;
};

}  // namespace tembarol::ui
