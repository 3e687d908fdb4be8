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

std::string drawCheckCode(const Behaviour& form) {
    constexpr int lowest = 1001, highest = 9999;
    return std::to_string(form.random().between(lowest, highest));
}

std::string withBackticks(std::string text) {
    std::ranges::replace(text, '\'', '`');
    return text;
}

bool backKeyHeld(const Behaviour& screen) {
    return screen.input().held(KeyCode::Escape);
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
