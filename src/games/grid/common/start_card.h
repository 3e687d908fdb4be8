#pragma once

#include "engine/ui/widget.h"
#include "shell/text/content_text.h"

namespace tembarol::grid {

/// The card that waits before a game's first round: a picture, the game's name, how to play, and a start button.
struct StartCard {
    std::string name;  ///< Of the card, which the game hides when the round starts.
    Picture picture;
    Wording title;
    Wording hint;
    std::string buttonName = "baslat";
    Wording caption{"Başla", "Start"};
};

struct StartCardWidgets {
    ui::Widget card;  ///< A column; a line added to it goes under the button unless the button is brought to front.
    ui::Widget button;
};

StartCardWidgets startCard(ui::Widget canvas, const StartCard& content);

/// "En iyi: 12", a game's best score in the player's language.
std::string bestScoreText(const Settings& settings, int best);

/// How to play, in a line under the top bar that fades away after `seconds`, before the won badge needs the room.
ui::Widget fadingHint(ui::Widget canvas, Wording text, float seconds = 6);

}  // namespace tembarol::grid
