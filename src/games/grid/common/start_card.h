#pragma once

#include "engine/ui/widget.h"

namespace tembarol::grid {

/// The card that waits before a game's first round: a picture, the game's name, how to play, and a start button.
struct StartCard {
    std::string name;  ///< Of the card, which the game hides when the round starts.
    Picture picture;
    std::string title;
    std::string hint;
    std::string buttonName = "baslat";
    std::string caption = "Başla";
};

struct StartCardWidgets {
    ui::Widget card;  ///< A column; a line added to it goes under the button unless the button is brought to front.
    ui::Widget button;
};

StartCardWidgets startCard(ui::Widget canvas, const StartCard& content);

/// How to play, in a line under the top bar that fades away after `seconds`, before the won badge needs the room.
ui::Widget fadingHint(ui::Widget canvas, std::string text, float seconds = 6);

}  // namespace tembarol::grid
