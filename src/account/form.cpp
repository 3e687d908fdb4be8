#include "account/form.h"

#include <algorithm>

#include "look/look.h"
#include "shell/text/design_texts.h"

namespace tembarol::account {

using namespace look;

FormScreen formScreen(Scene& scene, std::string title, std::string backName) {
    const ui::Widget canvas = menuCanvas(scene, Backdrop::Royal);
    canvas.object().attach<DesignTexts>();
    const ui::Widget heading = canvas.label("Title", std::move(title), type::lightTitle).sides(170).top(36).height(112);
    const ui::Widget back = iconButton(canvas, std::move(backName), "back").left(margin).top(36);
    const ui::Widget form =
        card(canvas, "Card").sides(60).top(topBarHeight + 40).fitHeight().column(22).padding(56, 48);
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
    const ui::Widget typed =
        inputField(row, "guvenlik", "Kodu yaz", "shield", {.digitsOnly = true, .maxLength = 4}).weight(1);
    return {title, shown, typed};
}

std::string showNewCheckCode(const Behaviour& form, ui::Widget shown) {
    constexpr int lowest = 1001, highest = 9999;
    std::string code = std::to_string(form.random().between(lowest, highest));
    shown.setText(code);
    return code;
}

std::string withBackticks(std::string text) {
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
        const ui::Widget row = card.group("Point").fitHeight().row(24, Align::Start);
        icon(row, "Icon", point.icon, color).size(64);
        row.label("Text", std::string(point.text), type::body.left()).fitHeight().weight(1);
    }
}

ui::Widget caption(ui::Widget card, std::string name, std::string text) {
    return card.label(std::move(name), std::move(text), type::caption.left()).height(44);
}

ui::Widget labelledField(ui::Widget card, std::string captionName, std::string captionText, std::string fieldName,
                         std::string_view icon, bool masked) {
    caption(card, std::move(captionName), std::move(captionText));
    return inputField(card, std::move(fieldName), "", icon, {.masked = masked});
}

ui::Widget message(ui::Widget card, std::string name) {
    return card.label(std::move(name), "", type::body.colored(palette::violet)).height(110);
}

}  // namespace tembarol::account
