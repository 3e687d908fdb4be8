/*
 * Builds small widgets shared by the quiz games and returns each one, so that the caller can place
 * it, wire it or add to it. The one behaviour here polls the back key on every update.
 */
#include "games/quiz/common/layout.h"

#include "shell/kept_objects.h"
#include "shell/text/design_texts.h"

namespace tembarol::quiz {

using namespace look;

ui::Widget titleLabel(ui::Widget canvas, std::string_view title) {
    return canvas.label("Title", designText(canvas.object().scene(), title), type::hud.sized(64))
        .sides(170)
        .top(36)
        .height(112);
}

ui::Widget letterKey(ui::Widget parent, std::string name, std::string character, Color color) {
    const ui::Widget key = parent.panel(std::move(name), surface::raised(color, 34));
    key.label("Text", std::move(character), type::title.sized(72).colored(readableOn(color)).oneLine())
        .inset(6)
        .bottom(16);
    key.onClick([] {});
    return key;
}

ui::Widget speechBubble(ui::Widget parent, std::string name) {
    const ui::Widget bubble = parent.group(std::move(name));
    // The tail is a square turned by 45 degrees. It is added before the body, which covers all of
    // it but the corner sticking out on the left.
    bubble.panel("Tail", surface::flat(palette::white, 8)).size(70).left(-22).top(90).object().turned(45);
    bubble.panel("Body", {.color = palette::white, .radius = 56, .shadow = 24}).floating();
    return bubble;
}

void LeavesOnBackKey::update() {
    if (input().held(KeyCode::Escape)) loadMainMenu(*this);
}

ui::Widget blocker(ui::Widget parent, std::string name) {
    // The colour is all but transparent, so the screen beneath looks unchanged while the pane is
    // shown.
    return parent.panel(std::move(name), surface::flat(palette::night.withAlpha(0.001f), 0)).hide();
}

}  // namespace tembarol::quiz
