/*
 * Supplies the building blocks from which the account screens are put together. The two screen
 * functions make the canvas and attach DesignTexts to it; the others add captions, messages, icons
 * and check codes to a card that the caller passes in. They keep no state between calls: each
 * hands back the widgets or text that the caller's controller needs. The one lasting behaviour is
 * PopsOnChange, which message attaches to its line so that callers need only set the text.
 */
#include "account/form.h"

#include <algorithm>

#include "look/look.h"
#include "shell/text/design_texts.h"

namespace tembarol::account {

using namespace look;

namespace {

/// Gives a message a small pop whenever it changes to a new text, so that an answer reads as an answer even when it
/// says the same as the one before it did in other words.
class PopsOnChange : public Behaviour {
public:
    // Compares the label's text with the one last seen in each late update, so code that sets the
    // text need not announce it. A text set and replaced between two of these checks goes
    // unnoticed.
    void lateUpdate() override {
        const std::string now = ui::Widget(&object()).text();
        if (now == shown_) return;
        // Stored before the test for an empty text, so that clearing counts as a change. "A", then
        // "", then "A" again pops twice; without this order the second "A" would equal shown_ and
        // stay still.
        shown_ = now;
        if (now.empty()) return;
        // The scale jumps to 0.9 and eases back to 1 over 0.2 seconds, so the label ends at its
        // normal size.
        object().scale = Vec3{0.9f};
        tween::scale(object(), Vec3{1}, {.seconds = 0.2f, .ease = Ease::Back, .realTime = true});
    }

private:
    std::string shown_;
};

}  // namespace

FormScreen formScreen(Scene& scene, std::string title, std::string backName) {
    const ui::Widget canvas = menuCanvas(scene, Backdrop::Royal);
    canvas.object().attach<DesignTexts>();
    const ui::Widget heading = canvas.label("Title", std::move(title), type::lightTitle).sides(170).top(36).height(112);
    const ui::Widget back = iconButton(canvas, std::move(backName), "back").left(margin).top(36);
    const ui::Widget form =
        card(canvas, "Card").sides(60).top(topBarHeight + 40).fitHeight().column(22).padding(56, 48);
    // The values fill FormScreen by position, and all four have the same type, so the compiler
    // would not notice a swapped pair. Keep the order of the fields: canvas, title, back, card.
    return {canvas, heading, back, form};
}

Screen accountScreen(Scene& scene, std::string title, Backdrop ground) {
    Screen frame = screen(scene, std::move(title), ground);
    frame.canvas.object().attach<DesignTexts>();
    return frame;
}

CheckCodeRow checkCodeRow(ui::Widget card, std::string captionName, std::string captionText) {
    const ui::Widget title = caption(card, std::move(captionName), std::move(captionText));
    const ui::Widget row = card.group("Check").height(120).row(24);
    const ui::Widget shown =
        row.panel("kod", surface::flat(palette::night, 32)).width(260).label("guvenlikkodu", "", type::lightHeading);
    // Four digits are just enough for the codes that showNewCheckCode draws, 1001 to 9999; a wider
    // range there needs a larger maxLength here.
    const ui::Widget typed =
        inputField(row, "guvenlik", "Kodu yaz", "shield", {.digitsOnly = true, .maxLength = 4}).weight(1);
    return {title, shown, typed};
}

std::string showNewCheckCode(const Behaviour& form, ui::Widget shown) {
    constexpr int lowest = 1001, highest = 9999;
    // The label only displays the code. The caller must keep the returned text, as that is what
    // the typed answer gets compared with.
    std::string code = std::to_string(form.random().between(lowest, highest));
    shown.setText(code);
    return code;
}

std::string withBackticks(std::string text) {
    // One character replaces one character, so "don't" becomes "don`t" and the length stays within
    // the limit of the field it came from.
    std::ranges::replace(text, '\'', '`');
    return text;
}

bool backKeyHeld(const Behaviour& screen) {
    return screen.input().held(KeyCode::Escape);
}

ui::Widget mark(ui::Widget card, std::string_view name, Color color, float size) {
    return popsIn(icon(card, "Mark", name, color).size(size));
}

void notice(ui::Widget card, std::string_view icon, Color color, std::string heading, std::string text) {
    mark(card, icon, color, 160);
    card.label("Heading", std::move(heading), type::heading).fitHeight();
    card.label("Text", std::move(text), type::body).fitHeight();
}

void pointList(ui::Widget card, std::span<const Point> points, Color color) {
    for (const Point& point : points) {
        // Each point gets a row of its own, aligned to the start so that the icon stays beside the
        // first line when the text wraps.
        const ui::Widget row = card.group("Point").fitHeight().row(24, Align::Start);
        icon(row, "Icon", point.icon, color).size(64);
        row.label("Text", std::string(point.text), type::body.left()).fitHeight().weight(1);
    }
}

ui::Widget caption(ui::Widget card, std::string name, std::string text) {
    return card.label(std::move(name), std::move(text), type::caption.left()).height(44);
}

ui::Widget whyOff(ui::Widget card, std::string name, std::string text) {
    return card.label(std::move(name), std::move(text), type::caption.colored(palette::orange)).fitHeight().hide();
}

ui::Widget message(ui::Widget card, std::string name) {
    const ui::Widget line = card.label(std::move(name), "", type::body.colored(palette::violet)).height(110);
    line.object().attach<PopsOnChange>();
    return line;
}

}  // namespace tembarol::account
