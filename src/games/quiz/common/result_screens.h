#pragma once

#include "games/frame/frame_layout.h"

namespace tembarol::quiz {

/// What a game's won and lost screens need: the scenes "<playScene>Bitti" and "<playScene>Kazanamadi".
struct ResultScreens {
    GameId game;
    std::string_view title;      ///< The game's name, over its play screen and its result screens.
    std::string_view playScene;  ///< Replay loads it.
    std::array<int, 5> levelPoints{15, 20, 25, 25, 30};
    look::Backdrop ground = look::Backdrop::Classroom;
    bool fanfareAlways = false;  ///< The won screen's fanfare is heard whatever the sound switch.
    bool fillsLabels = true;     ///< The result screens take their labels from the language file.
};

/// Counts the win, credits its points, advances the game's task and offers the bonus advert, all at its start.
GameRewardFrame& buildWonScreen(Scene& scene, const ResultScreens& screens);
/// Counts the loss at its start.
GameRewardFrame& buildLostScreen(Scene& scene, const ResultScreens& screens);

/// The frame of a play scene that ends in those screens. It counts the play when the game calls `screenStart`.
GameRewardFrame& addPlayCounter(Scene& scene, GameId game);

}  // namespace tembarol::quiz
