/*
 * Builds the pause and game-over panels of a run on one canvas and wires their buttons to the
 * callbacks in `RunActions`.
 */
#include "games/arcade2/common/panels.h"

namespace tembarol::arcade2 {

RunPanels runPanels(ui::Widget canvas, GameRewardFrame& frame, std::string overTitle, Picture overPicture,
                    const RunActions& actions) {
    using namespace look;
    const arcade::PausePanel paused = arcade::pausePanel(canvas, frame);
    paused.resume.onClick(actions.resume);
    // Restarting from the pause panel and replaying after the end share one callback.
    paused.restart.onClick(actions.replay);
    button(paused.dialog.card, "menu", "Oyun Menüsü", "back", palette::sky).onClick(actions.menu);
    RunPanels panels{paused.dialog, arcade::gameOverPanel(canvas, frame, std::move(overTitle), std::move(overPicture))};
    panels.over.replay.onClick(actions.replay);
    panels.over.menu.onClick(actions.menu);
    return panels;
}

}  // namespace tembarol::arcade2
