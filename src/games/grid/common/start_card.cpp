#include "games/grid/common/start_card.h"

#include <fmt/format.h>

#include "look/look.h"

namespace tembarol::grid {

using namespace look;

StartCardWidgets startCard(ui::Widget canvas, const StartCard& content) {
    const Scene& scene = canvas.object().scene();
    const ui::Widget card =
        canvas.panel(content.name, surface::card).sides(110).top(520).fitHeight().column(24).padding(50);
    card.image("Picture", content.picture).height(190);
    card.label("Title", phrase(scene, content.title), type::title).height(80);
    card.label("Hint", phrase(scene, content.hint), type::body).fitHeight();
    const ui::Widget start = button(card, content.buttonName, phrase(scene, content.caption), "play", palette::green);
    popsIn(card);
    return {card, start};
}

std::string bestScoreText(const Settings& settings, int best) {
    return fmt::format("{} {}", phrase(settings, {"En iyi:", "Best:"}), best);
}

ui::Widget fadingHint(ui::Widget canvas, Wording text, float seconds) {
    const ui::Widget hint =
        canvas.label("Hint", phrase(canvas.object().scene(), text), type::hud.sized(40)).sides(80).top(170).height(130);
    tween::fade(hint.object(), 0, {.seconds = 0.8f, .delay = seconds});
    return hint;
}

}  // namespace tembarol::grid
