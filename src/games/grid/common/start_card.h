#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/widget.h"

namespace tembarol::grid {

/// The card that waits before a game's first round: a picture, the game's name, how to play, and a start button.
/// Its texts are Turkish; the layouts' dictionary puts them into the player's language.
struct StartCard {
    std::string name;  ///< Of the card, which the game hides when the round starts.
    Picture picture;
    std::string_view title;
    std::string_view hint;
    std::string buttonName = "baslat";
    std::string_view caption = "Başla";
};

struct StartCardWidgets {
    ui::Widget card;  ///< A column; a line added to it goes under the button unless the button is brought to front.
    ui::Widget button;
};

StartCardWidgets startCard(ui::Widget canvas, const StartCard& content);

/// "En iyi: 12", a game's best score in the player's language.
std::string bestScoreText(const Behaviour& game, int best);

/// How to play, in a line under the top bar that fades away after `seconds`, before the won badge needs the room.
ui::Widget fadingHint(ui::Widget canvas, std::string_view text, float seconds = 6);

}  // namespace tembarol::grid
