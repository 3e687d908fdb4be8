#pragma once

#include <array>

#include "local_server/site.h"

/// Each area is one file that adds its paths to the site. A new one is declared and listed here.
namespace tembarol::server {

void addAccounts(Site& site);
void addAdverts(Site& site);
void addEvents(Site& site);
void addFarm(Site& site);
void addPoints(Site& site);
void addProfile(Site& site);
void addScores(Site& site);
void addVerification(Site& site);

inline constexpr std::array areas{addAccounts, addAdverts, addEvents, addFarm,
                                  addPoints,   addProfile, addScores, addVerification};

}  // namespace tembarol::server
