/*
 * Builds the card shown before a game, along with its best-score line and a hint that fades. Texts
 * pass through designText, and the scene it needs is taken from the canvas.
 */
#include "games/grid/common/start_card.h"

#include "look/look.h"
#include "shell/text/design_texts.h"

namespace tembarol::grid {

using namespace look;

// The start button comes back without a handler; the caller has to connect it and can use the
// returned card to hide it.
StartCardWidgets startCard(ui::Widget canvas, const StartCard& content) {
    const Scene& scene = canvas.object().scene();
    const ui::Widget card =
        canvas.panel(content.name, surface::card).sides(110).top(520).fitHeight().column(24).padding(50);
    card.image("Picture", content.picture).height(190);
    card.label("Title", designText(scene, content.title), type::title).height(80);
    card.label("Hint", designText(scene, content.hint), type::body).fitHeight();
    const ui::Widget start =
        button(card, content.buttonName, designText(scene, content.caption), "play", palette::green);
    popsIn(card);
    return {card, start};
}

std::string bestScoreText(const Behaviour& game, int best) {
    return designText(game, "En iyi: {}", best);
}

ui::Widget fadingHint(ui::Widget canvas, std::string_view text, float seconds) {
    const ui::Widget hint = canvas.label("Hint", designText(canvas.object().scene(), text), type::hud.sized(40))
                                .sides(80)
                                .top(170)
                                .height(130);
    // The fade starts after `seconds` and takes 0.8 more: with 3, the hint is gone at 3.8.
    tween::fade(hint.object(), 0, {.seconds = 0.8f, .delay = seconds});
    return hint;
}

}  // namespace tembarol::grid
