#pragma once

#include "shell/net/request.h"
#include "shell/player_data.h"

namespace tembarol {

/// Pending points are banked when they reach this; what lies above it is dropped.
inline constexpr int bundlePoints = 1000;
/// From this many daily points on, every credit earns the bonus `bespuan`.
inline constexpr int dailyBonusPoints = 10000;

/// The setting `bespuan` once the player's daily points have earned it; otherwise 0.
int dailyBonus(const Settings& settings, const PlayerData& player);

enum class Bundle {
    Game,           ///< Reported with `id`, `uid` and `platform`.
    GameWithToken,  ///< The same, and the player file gains a token (`oj`).
    Advert,         ///< Reported with `id`, `islem` and `platform`, and counted in `jetonYedek`.
};

/// Banks one bundle: clears `jpuan` before it returns, and reports to t1a2/binpuan.php, at most once.
/// If the report provably never left the device, the points and the token or count are put back, even when the
/// sender is gone by then. Without a player file nothing is sent, and the reply is a failure that is ready at once.
Pending<Reply> bankBundle(const Behaviour& sender, Bundle kind);
/// The same with a report of the caller's own.
Pending<Reply> bankBundle(const Behaviour& sender, Bundle kind, const Request& report);

}  // namespace tembarol
