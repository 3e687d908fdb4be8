#pragma once

#include <functional>

#include "games/arcade/arcade.h"

namespace tembarol::arcade2 {

/// What the buttons of a run's panels do.
struct RunActions {
    std::function<void()> resume, replay, menu;
};
struct RunPanels {
    look::Dialog pause;
    arcade::GameOverPanel over;
};
/// The pause panel (resume, restart, the game's menu and home) and the game-over panel (replay, the game's menu,
/// friends' scores and home), for the games whose menu lives in their own scene.
RunPanels runPanels(ui::Widget canvas, GameRewardFrame& frame, std::string overTitle, Picture overPicture,
                    const RunActions& actions);

}  // namespace tembarol::arcade2
