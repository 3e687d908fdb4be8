#pragma once

#include <string>

#include "look/look.h"

namespace tembarol::rewards {

/// The head of the card that most reward pages show under their title: a picture that pops in, a title and, when
/// `explanation` is not empty, a muted line that says what the page is for.
struct CardHead {
    std::string pictureName = "Resim";
    Picture picture;
    float pictureHeight;  ///< Canvas units.
    std::string title;
    std::string explanation;
    std::string explanationName = "Aciklama";
    bool pulse = false;  ///< Whether the picture keeps pulsing, to draw the eye.
};

/// A card in the page's body, `top` canvas units under the title bar, as tall as what it holds; `gap` and `padding`
/// space its column.
ui::Widget pageCard(const look::Screen& frame, float top, float gap = 32, float padding = 56);

/// Adds the head to a card's column and answers the explanation's label (an empty widget without one).
ui::Widget cardHead(ui::Widget sheet, const CardHead& head);

}  // namespace tembarol::rewards
