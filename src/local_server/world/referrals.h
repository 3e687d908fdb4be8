#pragma once

#include <string>
#include <string_view>

#include "local_server/site.h"

/// The app never sends a referral code. As after a download, a visit to someone's link is matched with the next new
/// account instead.
namespace tembarol::server {

struct ReferralTotals {
    Number players = 0;
    Number earned = 0;  ///< In hundredths.
};

std::string referralCode(Number player);
/// The id inside a code, or 0.
Number referrerOfCode(std::string_view code);
ReferralTotals referralTotals(Database& db, Number referrer);

void noteReferralVisit(Call& call, Number referrer);
/// Makes a new player the referral of whoever's link was opened last, if that was within the hour.
void creditLastReferralVisit(Call& call, Number newPlayer);
/// Pays the player's referrer, if there is one, a tenth of what the player has just won.
void payReferrer(Database& db, Number player, Number hundredths);

}  // namespace tembarol::server
