#pragma once

#include "games/quiz/common/countdown.h"
#include "games/quiz/common/layout.h"
#include "games/quiz/common/result_screens.h"

namespace tembarol::quiz {

/// How a play screen is left before its round ends.
struct PlayScreenExit {
    std::string backName = "geri";  ///< The back button's name.
    bool backKeyLeaves = true;      ///< Holding the device's back key leaves too; else only the button does.
};

/// What a play screen opens with: the frame that counts its plays, the game "Game", the canvas on the game's
/// backdrop, the back button, the game's name and, for a game with a `clock`, the countdown bar under them. Returns
/// the canvas.
template <class Game>
ui::Widget playScreen(Scene& scene, const ResultScreens& results, const PlayScreenExit& exit = {}) {
    GameRewardFrame& frame = addPlayCounter(scene, results.game);
    Game& game = scene.add("Game").attach<Game>(frame);
    const ui::Widget canvas = look::gameCanvas(scene, results.ground);
    if (exit.backKeyLeaves) {
        game.object().template attach<LeavesOnBackKey>();
        look::backButton(canvas, exit.backName);
    } else {
        look::iconButton(canvas, exit.backName, "back").left(look::margin).top(36);
    }
    titleLabel(canvas, results.title);
    if constexpr (requires { game.clock; }) countdownBar(canvas, game.clock, 200);
    return canvas;
}

}  // namespace tembarol::quiz
