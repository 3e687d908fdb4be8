#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/layout.h"

namespace tembarol::ui {

/// A handle to one piece of interface, with calls that chain so that a layout reads as a description:
///
///     auto card = canvas.panel("Card", style).left(40).right(40).top(300).height(500).column(20).padding(40);
///     card.label("Title", "Merhaba", text).height(80);
///
/// Lengths are in canvas units; the screen is 1080 x 1920. Like a `Ref`, it turns empty with its object.
class Widget {
public:
    Widget() = default;
    explicit Widget(Object* object) : object_(object) {}

    explicit operator bool() const { return static_cast<bool>(object_); }
    bool operator==(const Widget&) const = default;
    Object& object() const { return *object_; }
    /// The descendant at that path; empty when there is none.
    Widget find(std::string_view path) const { return Widget(object_->find(path)); }
    /// Its behaviour of that type, such as `Sprite`, `Label` or `InputField`; throws when it has none.
    template <class T>
    T& as() const {
        if (T* found = object_->get<T>()) return *found;
        throw std::logic_error(object_->path() + " has no " + typeid(T).name());
    }

    // New children, drawn in the order made. Panels and images take the taps that fall on them; labels do not.
    Widget group(std::string name) const;
    Widget panel(std::string name, const BoxStyle& style) const;
    /// The picture keeps its shape inside the rectangle.
    Widget image(std::string name, Picture picture) const;
    Widget label(std::string name, std::string text, const TextStyle& style) const;
    /// A list that scrolls. The result is the viewport; put the rows into its `content()`, a column as tall as they
    /// are.
    Widget scrollView(std::string name) const;
    Widget content() const;

    // Placing. In each direction a widget with no length stretches between its margins; one with a length sits at
    // the one margin it has, and is otherwise centred. So with nothing said it fills its parent.
    Widget left(float margin) const;
    Widget right(float margin) const;
    Widget top(float margin) const;
    Widget bottom(float margin) const;
    Widget inset(float margin) const { return inset(margin, margin); }
    Widget inset(float sides, float ends) const { return left(sides).right(sides).top(ends).bottom(ends); }
    Widget sides(float margin) const { return left(margin).right(margin); }
    Widget width(float units) const;
    Widget height(float units) const;
    Widget size(float w, float h) const { return width(w).height(h); }
    Widget size(float both) const { return size(both, both); }
    /// As tall as its text or its children.
    Widget fitHeight() const;
    /// Places it within only this share of its parent, counted from the left or from the top.
    Widget across(float from, float to) const;
    Widget down(float from, float to) const;
    /// Shifts it from its place, x to the right and y up. This is the object's position, which tweens move.
    Widget at(float x, float y) const;

    // Arranging its children. Hidden ones take no room; those with no length share what is left, by weight.
    Widget row(float gap = 0, Align justify = Align::Centre) const;
    Widget column(float gap = 0, Align justify = Align::Start) const;
    /// A cell height of 0 makes the cells square.
    Widget grid(int columns, float gap = 0, float cellHeight = 0) const;
    Widget padding(float all) const { return padding(all, all); }
    Widget padding(float sides, float ends) const;
    Widget weight(float share) const;
    /// Takes it out of its parent's row, column or grid and padding.
    Widget floating() const;

    Widget show(bool shown = true) const;
    Widget hide() const { return show(false); }
    bool shown() const { return object_->shown(); }
    Widget opacity(float value) const;
    /// Cuts off what its children draw outside it.
    Widget clip() const;
    /// Lets taps through it and its children.
    Widget passThrough(bool through = true) const;

    /// Its own text, or that of the first label inside it; an input field's is what was typed.
    std::string text() const;
    Widget setText(std::string text) const;
    /// The colour of its panel, its text or its picture, whichever it has.
    Widget setColor(Color color) const;
    /// Its own picture, or the first inside it.
    Widget setPicture(Picture picture) const;
    /// Shows only this share of its panel or picture, from the left.
    Widget setFill(float share) const;

    /// Makes it a button, if it is not one yet, and adds a handler. The first form is for captures that live as long as
    /// the widget does; in the others the handler ends with `owner`.
    Widget onClick(std::function<void()> handler) const;
    Widget onClick(const Tracked& owner, std::function<void()> handler) const;
    template <class Owner, class Base, class Result>
    Widget onClick(Owner& owner, Result (Base::*method)()) const {
        return onClick(owner, [&owner, method] {
            if constexpr (std::is_same_v<Result, Sequence>)
                owner.run((owner.*method)());
            else
                (owner.*method)();
        });
    }
    Widget setInteractable(bool interactable) const;

private:
    Box& box() const { return object_->ensure<Box>(); }
    /// Changes the layout box and hands the widget on, as every chained setter of the box does.
    template <class Change>
    Widget changingBox(Change change) const {
        change(box());
        return *this;
    }

    Ref<Object> object_;
};

/// Adds a root canvas; see `Canvas::order`.
Widget canvas(Scene& scene, std::string name = "Canvas", int order = 0);

}  // namespace tembarol::ui
