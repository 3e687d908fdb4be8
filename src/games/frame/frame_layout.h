#pragma once

#include "games/frame/game_reward_frame.h"
#include "look/look.h"

namespace tembarol {

/// Adds the badge, the result panel, the wait overlay and the warning, all hidden. Call it last, so that they lie on
/// top.
///
///     addFrame(scene, {.game = GameId::Snake}).bind(resultPanel(canvas));
FrameWidgets resultPanel(ui::Widget canvas);

/// The round button "geri" in the top left corner, which leaves for the main menu; the back key presses it too.
ui::Widget homeButton(ui::Widget canvas, GameRewardFrame& frame);

// The panel's parts, for a game that lays out a panel of its own.
ui::Widget wonBadge(ui::Widget parent, std::string name = "kazanildi");
ui::Widget bonusButton(ui::Widget parent);
ui::Widget replayButton(ui::Widget parent, std::string name = "tekraroyna");
ui::Widget mainMenuButton(ui::Widget parent);
ui::Widget friendsButton(ui::Widget parent);
/// Adds `bekle` and `dikkat`.
void addWaitAndWarning(ui::Widget canvas, FrameWidgets& widgets);

/// Builds a whole won or lost screen, by the variant in `options`; it runs its frame when it starts.
GameRewardFrame& buildResultScene(Scene& scene, GameRewardFrame::Options options, look::Backdrop ground);

}  // namespace tembarol
