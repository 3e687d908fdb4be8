/*
 * Builds widgets and changes them through handles that hold only a reference to the object. Each
 * maker adds an object with a `Box`, plus the behaviour that draws or scrolls it where there is
 * one. The placing and arranging calls mostly record wishes in that box, and `layOut` turns them
 * into rectangles later, so a box's size does not follow at once. The calls for text, colour and
 * clicks act directly on the object's behaviours.
 */
#include "engine/ui/widget.h"

#include "engine/input/input.h"
#include "engine/ui/input_field.h"

namespace tembarol::ui {
namespace {

template <class T>
T& firstInside(const Widget& widget) {
    if (T* own = widget.object().get<T>()) return *own;
    const std::vector<T*> inside = widget.object().getInChildren<T>();
    // With nothing inside, `as` is called for its exception, which names the path and the missing
    // type.
    return inside.empty() ? widget.as<T>() : *inside.front();
}

}  // namespace

Widget canvas(Scene& scene, std::string name, int order) {
    Object& root = scene.add(std::move(name));
    root.attach<Canvas>(order);
    root.attach<Box>().size = screenSize;
    // The origin is the middle of the screen: (540, 960) for 1080 x 1920.
    root.layoutCentre = screenSize / 2.f;
    return Widget(&root);
}

Widget Widget::group(std::string name) const {
    Object& child = object_->add(std::move(name));
    child.attach<Box>();
    return Widget(&child);
}

Widget Widget::panel(std::string name, const BoxStyle& style) const {
    const Widget child = group(std::move(name));
    child.object().attach<Shape>(style, Vec2{0});
    return child;
}

Widget Widget::image(std::string name, Picture picture) const {
    const Widget child = group(std::move(name));
    child.object().attach<Sprite>(std::move(picture), Vec2{0}).fit = Sprite::Fit::Contain;
    return child;
}

Widget Widget::label(std::string name, std::string text, const TextStyle& style) const {
    const Widget child = group(std::move(name));
    child.object().attach<Label>(std::move(text), style);
    return child;
}

Widget Widget::scrollView(std::string name) const {
    const Widget viewport = group(std::move(name)).clip();
    // The content has no horizontal wishes, so it fills the viewport's width. Pinned to the top
    // and as tall as its rows, it can grow past the viewport, whose mask cuts off the rest.
    viewport.object().attach<ScrollView>().content = viewport.group("Content").top(0).fitHeight().column().object();
    return viewport;
}

Widget Widget::content() const {
    // Works only on the viewport that `scrollView` returned; on a widget without a `ScrollView` it
    // throws.
    return Widget(as<ScrollView>().content.get());
}

Widget Widget::left(float margin) const {
    return changingBox([&](Box& box) { box.horizontal.start = margin; });
}

Widget Widget::right(float margin) const {
    return changingBox([&](Box& box) { box.horizontal.end = margin; });
}

Widget Widget::top(float margin) const {
    return changingBox([&](Box& box) { box.vertical.start = margin; });
}

Widget Widget::bottom(float margin) const {
    return changingBox([&](Box& box) { box.vertical.end = margin; });
}

Widget Widget::width(float units) const {
    return changingBox([&](Box& box) { box.horizontal.length = units; });
}

Widget Widget::height(float units) const {
    return changingBox([&](Box& box) { box.vertical.length = units; });
}

Widget Widget::fitHeight() const {
    box().fitsHeight = true;
    // A length from an earlier `height` call would compete with the fitted one, so it is dropped.
    box().vertical.length.reset();
    return *this;
}

Widget Widget::across(float from, float to) const {
    // In a parent 1080 wide without padding, `across(0.5, 1)` leaves the right-hand 540 units to
    // be placed in.
    return changingBox([&](Box& box) { box.horizontal.share = {from, to}; });
}

Widget Widget::down(float from, float to) const {
    return changingBox([&](Box& box) { box.vertical.share = {from, to}; });
}

Widget Widget::at(float x, float y) const {
    object_->at(x, y);
    return *this;
}

Widget Widget::row(float gap, Align justify) const {
    // `column` sets the gap and the justification, then its flow is replaced. The last call of
    // `row`, `column` or `grid` decides the flow.
    column(gap, justify).box().flow = Box::Flow::Row;
    return *this;
}

Widget Widget::column(float gap, Align justify) const {
    box().flow = Box::Flow::Column;
    box().gap = gap;
    box().justify = justify;
    return *this;
}

Widget Widget::grid(int columns, float gap, float cellHeight) const {
    column(gap).box().flow = Box::Flow::Grid;
    // At least one column, so 0 or a negative count gives a single one.
    box().columns = std::max(columns, 1);
    box().cellHeight = cellHeight;
    return *this;
}

Widget Widget::padding(float sides, float ends) const {
    return changingBox([&](Box& box) { box.padding = {sides, ends}; });
}

Widget Widget::weight(float share) const {
    return changingBox([&](Box& box) { box.weight = share; });
}

Widget Widget::floating() const {
    return changingBox([&](Box& box) { box.floating = true; });
}

Widget Widget::show(bool shown) const {
    object_->show(shown);
    return *this;
}

Widget Widget::opacity(float value) const {
    object_->opacity = value;
    return *this;
}

Widget Widget::clip() const {
    object_->ensure<Mask>();
    return *this;
}

Widget Widget::passThrough(bool through) const {
    return changingBox([&](Box& box) { box.passThrough = through; });
}

std::string Widget::text() const {
    // An input field comes before any label, so that labels inside it are not taken for its text.
    if (const auto* field = object_->get<InputField>()) return field->text();
    return firstInside<Label>(*this).text;
}

Widget Widget::setText(std::string text) const {
    if (auto* field = object_->get<InputField>())
        field->setText(text);
    else
        firstInside<Label>(*this).text = std::move(text);
    return *this;
}

Widget Widget::setColor(Color color) const {
    if (Shape* shape = object_->get<Shape>()) {
        // A gradient keeps its fall from top to bottom.
        if (shape->style.bottom) shape->style.bottom = color + (*shape->style.bottom - shape->style.color);
        shape->style.color = color;
    } else if (Label* label = object_->get<Label>()) {
        label->style.color = color;
    } else {
        as<Drawable>().tint = color;
    }
    return *this;
}

Widget Widget::setPicture(Picture picture) const {
    firstInside<Sprite>(*this).picture = std::move(picture);
    return *this;
}

Widget Widget::setFill(float share) const {
    if (Shape* shape = object_->get<Shape>())
        shape->fill = share;
    else
        as<Sprite>().fill = share;
    return *this;
}

Widget Widget::onClick(std::function<void()> handler) const {
    // Handlers add up: a second call keeps the first handler.
    object_->ensure<Button>().clicked.add(std::move(handler));
    return *this;
}

Widget Widget::onClick(const Tracked& owner, std::function<void()> handler) const {
    object_->ensure<Button>().clicked.add(owner, std::move(handler));
    return *this;
}

Widget Widget::setInteractable(bool interactable) const {
    // A scroll view or another control is switched itself; only a widget with no control at all is
    // given a button.
    Control* control = object_->get<Control>();
    (control ? *control : object_->attach<Button>()).interactable = interactable;
    return *this;
}

}  // namespace tembarol::ui
