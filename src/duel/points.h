#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/widget.h"

/// What a duel's end credits, on every duel screen alike.
namespace tembarol::duel {

inline constexpr int winPoints = 25;
inline constexpr int drawPoints = 12;

/// The duel points step: below 1000 pending points the duel is counted (`onlinei`) and `points` go to the daily
/// points; from 1000 on, the duel's own bundle report goes out, and the screen's `wait` image is hidden when it is
/// answered. Nothing is recorded offline.
void creditDuel(Behaviour& screen, int points, ui::Widget wait);

/// A second later, pushes the interstitial counter by 2 while it is below the quota.
void pushAdvertCounter(Behaviour& screen);

}  // namespace tembarol::duel
