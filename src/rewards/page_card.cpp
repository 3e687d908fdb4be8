/*
 * Builds the shared card and its head, adding the picture, the title and then the explanation to
 * the column, so the order of the calls is their order on the page.
 */
#include "rewards/page_card.h"

#include "look/effects.h"

namespace tembarol::rewards {

using namespace look;

ui::Widget pageCard(const Screen& frame, float top, float gap, float padding) {
    return card(frame.body(), "Kart").top(top).fitHeight().column(gap).padding(padding);
}

ui::Widget cardHead(ui::Widget sheet, const CardHead& head) {
    const ui::Widget picture = popsIn(sheet.image(head.pictureName, head.picture).height(head.pictureHeight));
    if (head.pulse) pulses(picture);
    sheet.label("Baslik", head.title, type::title).fitHeight();
    // Comes last, so a head without an explanation still has its picture and title.
    if (head.explanation.empty()) return {};
    return sheet.label(head.explanationName, head.explanation, type::body.colored(palette::muted)).fitHeight();
}

}  // namespace tembarol::rewards
