#pragma once

#include <array>

#include "local_server/site.h"

/// Each area is one file that adds its paths to the site. A new one is declared and listed here.
namespace tembarol::server {

void addAdverts(Site& site);
void addChests(Site& site);
void addEvents(Site& site);
void addFarm(Site& site);
void addPoints(Site& site);
void addProfile(Site& site);
void addScores(Site& site);
void addWheels(Site& site);
void addWithdrawals(Site& site);

inline constexpr std::array areas{addAdverts, addChests, addEvents, addFarm,       addPoints,
                                  addProfile, addScores, addWheels, addWithdrawals};

}  // namespace tembarol::server
