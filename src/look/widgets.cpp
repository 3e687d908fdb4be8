/*
 * Builds the app's styled widgets out of plainer panels, groups, images and labels. A function
 * adds a child to `parent`, hangs the inner parts on that child and returns its handle, so the
 * caller can go on chaining layout calls. Where a widget has behaviour, the component sits on the
 * outer object and drives the inner parts through handles and listeners set up here. Dialogs and
 * the wait overlay are built hidden, for the caller to show.
 */
#include "look/widgets.h"

#include "engine/render/painter.h"
#include "look/effects.h"
#include "look/screen.h"

namespace tembarol::look {
namespace {

ui::Widget pressable(ui::Widget parent, std::string name, const BoxStyle& style) {
    return parent.panel(std::move(name), style).setInteractable(true);
}

/// Keeps a button's icon just left of its caption and the pair in the middle, whatever the caption's length.
class Caption : public Label {
public:
    // An icon of 56 in a room of 74 leaves a gap of 18 before the caption.
    static constexpr float iconSize = 56, iconRoom = 74;

    Caption(std::string text, TextStyle style, Picture icon) : Label(std::move(text), style), icon_(std::move(icon)) {}

    void draw(Painter& painter) override {
        // The origin is the middle of the label. For a caption laid out 200 wide, x is -100 - 74 +
        // 28 = -146, so the icon spans -174 to -118 and the caption starts at -100.
        const Vec2 centre{-layout().size.x / 2 - iconRoom + iconSize / 2, 0};
        painter.picture(icon_, Rect::around(centre, Vec2{iconSize}), style.color);
        Label::draw(painter);
    }

private:
    Picture icon_;
};

}  // namespace

ui::Widget icon(ui::Widget parent, std::string name, std::string_view icon, Color color) {
    return parent.image(std::move(name), std::string("icons/").append(icon)).setColor(color).size(60).passThrough();
}

ui::Widget button(ui::Widget parent, std::string name, std::string caption, std::string_view iconName, Color color) {
    const ui::Widget face = pressable(parent, std::move(name), surface::raised(color)).height(132);
    const ui::Widget text = face.group("Text").inset(24, 8).bottom(18);
    const TextStyle style = type::heading.sized(44).colored(readableOn(color)).with(&TextStyle::lineHeight, 1.12f);
    if (iconName.empty())
        text.object().attach<Label>(std::move(caption), style);
    else
        text.left(24 + Caption::iconRoom)
            .object()
            .attach<Caption>(std::move(caption), style, std::string("icons/").append(iconName));
    return face;
}

ui::Widget iconButton(ui::Widget parent, std::string name, std::string_view iconName, Color color) {
    BoxStyle style = surface::raised(color, 1000);
    style.lip = 7;
    const ui::Widget face = pressable(parent, std::move(name), style).size(112);
    // Fractions keep the icon in proportion when a caller resizes the button: 0.54 of 112 is about
    // 60, and of the 104 in `addClose` about 56.
    face.image("Icon", std::string("icons/").append(iconName))
        .setColor(readableOn(color))
        .across(0.23f, 0.77f)
        .bottom(6);
    return face;
}

// Sets no size: picture and caption share the height in fractions that meet at 0.66, so they
// follow the size the caller gives.
ui::Widget tile(ui::Widget parent, std::string name, std::string caption, Picture picture, Color color) {
    const ui::Widget face = pressable(parent, std::move(name), surface::raised(color, 44));
    face.image("Picture", std::move(picture)).down(0.07f, 0.66f).sides(16);
    face.label("Text", std::move(caption), type::heading.sized(36).colored(readableOn(color)))
        .down(0.66f, 1)
        .sides(12)
        .bottom(16);
    return face;
}

ui::Widget card(ui::Widget parent, std::string name) {
    return parent.panel(std::move(name), surface::card);
}

ui::Widget pill(ui::Widget parent, std::string name, Picture picture, std::string value) {
    const ui::Widget capsule =
        parent.panel(std::move(name), surface::flat(surface::glass.color)).size(300, 96).passThrough();
    // The picture ends at 18 + 64 = 82, which leaves 6 before the value.
    capsule.image("Picture", std::move(picture)).left(18).size(64);
    capsule.label("Text", std::move(value), type::lightHeading.oneLine()).left(88).right(24);
    return capsule;
}

// The measures are shares of `size`: at 200 the border is 9 and the picture, inset by 28, is 144
// across.
ui::Widget avatar(ui::Widget parent, std::string name, Picture picture, float size) {
    const BoxStyle style{.color = palette::white,
                         .bottom = palette::lilac,
                         .radius = size,
                         .border = size * 0.045f,
                         .borderColor = palette::gold};
    const ui::Widget disc = parent.panel(std::move(name), style).size(size);
    disc.image("Picture", std::move(picture)).inset(size * 0.14f);
    return disc;
}

Bar progressBar(ui::Widget parent, std::string name, Color color) {
    const ui::Widget track = parent.panel(std::move(name), surface::flat(palette::night.withAlpha(0.45f))).height(36);
    return {track, track.panel("Fill", {.color = color, .bottom = color.darker(0.12f), .radius = 1000}).inset(5)};
}

ui::Widget inputField(ui::Widget parent, std::string name, std::string placeholder, std::string_view iconName,
                      ui::InputField::Options options) {
    const ui::Widget box = parent.panel(std::move(name), surface::well).height(options.multiLine ? 320 : 120);
    // With an icon the window starts at 104, clear of the icon's end at 30 + 52 = 82. It clips, so
    // a long line cannot run over the icon.
    const ui::Widget window = box.group("Window").left(iconName.empty() ? 32 : 104).right(28).top(12).bottom(12).clip();
    TextStyle style = type::body.left().with(&TextStyle::wrap, options.multiLine);
    if (options.multiLine) style = style.top(), window.top(32);
    if (!iconName.empty()) {
        const ui::Widget mark = icon(box, "Icon", iconName, palette::violet).size(52).left(30);
        if (options.multiLine) mark.top(32);
    }

    auto& field = box.object().attach<ui::InputField>(options);
    field.placeholder =
        window.label("Placeholder", std::move(placeholder), style.colored(palette::muted.lighter(0.2f))).object();
    const ui::Widget text = window.label("Text", "", style.with(&TextStyle::shrink, 1.f));
    field.label = text.as<Label>();
    field.caret = text.panel("Caret", surface::flat(palette::violet)).size(4, 50).hide().object();
    // Focus is looked up each frame. `field` can be held by reference because both components are
    // attached to the same object, which must stay a panel: the border is written to its `Shape`.
    box.object().attach<EveryFrame>([&field](Object& object, const Time&) {
        BoxStyle& shown = object.get<Shape>()->style;
        shown.border = field.focused() ? 4 : 0;
        shown.borderColor = palette::violet;
    });
    return box;
}

ui::Widget slider(ui::Widget parent, std::string name, float lowest, float highest, float value) {
    const ui::Widget area = parent.group(std::move(name)).height(100);
    const Bar bar = progressBar(area, "Track", palette::pink);
    const ui::Widget knob =
        area.panel("Knob",
                   {.color = palette::white, .radius = 50, .border = 12, .borderColor = palette::pink, .shadow = 12})
            .size(76);
    auto& control = area.object().attach<ui::Slider>(lowest, highest, value);
    // Ignores the value passed in and asks the control for its share, so fill and knob follow one
    // number: 0.25 fills a quarter of the bar and ties both knob ends to a quarter of the width.
    // The handles are copied because the listener outlives this call.
    const auto place = [bar, knob, &control](float) {
        bar.fill.setFill(control.share());
        knob.across(control.share(), control.share());
    };
    control.moved.add(place);
    place(value);
    return area;
}

ui::Widget toggle(ui::Widget parent, std::string name, bool on) {
    const ui::Widget track = parent.panel(std::move(name), surface::flat(palette::muted)).size(150, 84);
    // The off position. A shift of 33 leaves the same margin all round: 150 / 2 - 33 - 64 / 2 = 10
    // at the side, (84 - 64) / 2 = 10 above and below.
    const ui::Widget knob = track.panel("Knob", surface::flat(palette::white)).size(64).at(-33, 0);
    auto& control = track.object().attach<ui::Toggle>();
    control.changed.add([track, knob](bool isOn) {
        track.setColor(isOn ? palette::green : palette::muted);
        tween::move(knob.object(), {isOn ? 33 : -33, 0, 0}, {.seconds = 0.15f, .realTime = true});
    });
    // Must follow the adding of the listener, which gives a toggle that starts on its colour and
    // knob position. One that starts off looks right as built.
    control.set(on);
    return track;
}

ui::Widget Dialog::addClose(std::string name) const {
    const ui::Widget close =
        iconButton(card, std::move(name), "close", palette::red).floating().size(104).right(-20).top(-28);
    // Copies the root's handle instead of capturing `this`: a `Dialog` is a plain value and may be
    // gone by the time of the tap.
    return answersBackKey(close).onClick([dimmed = root] { dimmed.hide(); });
}

ui::Widget Dialog::addText(std::string name, std::string text) const {
    return card.label(std::move(name), std::move(text), type::body).fitHeight();
}

Dialog dialog(ui::Widget parent, std::string name, std::string title, Picture picture) {
    const ui::Widget root = parent.panel(std::move(name), surface::scrim).hide();
    const ui::Widget sheet = popsIn(card(root, "Card").sides(90).fitHeight().column(28).padding(56));
    // The column stacks its children in the order they are made, so the picture has to come before
    // the title.
    if (picture) sheet.image("Picture", std::move(picture)).height(220);
    return {root, sheet, sheet.label("Title", std::move(title), type::title).fitHeight()};
}

ui::Widget spinner(ui::Widget parent, std::string name, Color color) {
    const ui::Widget ring = parent.group(std::move(name)).size(110);
    ring.object().attach<Arc>(color.withAlpha(0.2f), 0.f, 14.f);
    ring.object().attach<Arc>(color, 0.f, 14.f, 0.f, 110.f);
    // Scaled by the frame's time to keep one pace at any frame rate: a frame of 0.02 s turns it by
    // 8. Both arcs sit on this object and turn together.
    ring.object().attach<EveryFrame>([](Object& object, const Time& time) { object.rotate(-400 * time.realDelta); });
    return ring;
}

// The scrim itself is the column that centres spinner and text. Nothing here hides it again; that
// is up to whoever showed it.
ui::Widget waitOverlay(ui::Widget parent, std::string name, std::string text) {
    const ui::Widget root = parent.panel(std::move(name), surface::scrim).column(36, Align::Centre).hide();
    spinner(root, "Spinner", palette::gold);
    root.label("Text", std::move(text), type::lightHeading).sides(120).fitHeight();
    return root;
}

}  // namespace tembarol::look
