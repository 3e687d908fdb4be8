#pragma once

#include <array>

#include "local_server/site.h"

/// Each area is one file that adds its paths to the site. A new one is declared and listed here.
namespace tembarol::server {

void addAccounts(Site& site);
void addAdverts(Site& site);
void addDuel(Site& site);
void addChests(Site& site);
void addEvents(Site& site);
void addFarm(Site& site);
void addFriends(Site& site);
void addPages(Site& site);
void addPoints(Site& site);
void addProfile(Site& site);
void addRaces(Site& site);
/// The realtime JSON database, which keeps its state in memory and apart from the scripts.
void addRealtime(Site& site);
void addReferralPage(Site& site);
void addScores(Site& site);
void addVerification(Site& site);
void addWheels(Site& site);
void addWithdrawals(Site& site);

// One area a line, so that areas added side by side merge cleanly.
// clang-format off
inline constexpr std::array areas{
    addAccounts,
    addAdverts,
    addChests,
    addDuel,
    addEvents,
    addFarm,
    addFriends,
    addPages,
    addPoints,
    addProfile,
    addRaces,
    addRealtime,
    addReferralPage,
    addScores,
    addVerification,
    addWheels,
    addWithdrawals,
};
// clang-format on

}  // namespace tembarol::server
