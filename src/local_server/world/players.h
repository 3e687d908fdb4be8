#pragma once

#include <string>
#include <string_view>

#include "local_server/site.h"

namespace tembarol::server {

enum class Kind {
    Guest,   ///< Made for an unknown device; has no password.
    Member,  ///< Registered.
    Sample,  ///< One of the made-up players who fill the lists; nobody can sign in as one.
};

/// An account as it stood when it was read. An unknown one has id 0, tests false and owns nothing.
struct Player {
    Number id = 0;
    Kind kind = Kind::Guest;
    std::string name;
    Number avatar = 1;
    bool signedOut = false, emailVerified = false, phoneVerified = false, ownsVillage = false;
    Number points = 0, tokens = 0, keys = 0, farmPoints = 0;
    /// In hundredths. `earned` is all that the player ever won, `farmEarned` the farm's share of that.
    Number balance = 0, earned = 0, farmEarned = 0;

    explicit operator bool() const { return id != 0; }
    /// 1 to 5, by points.
    int level() const;
    bool mayWithdraw() const { return balance >= smallestWithdrawal; }

    static constexpr Number smallestWithdrawal = 20'00;
};

Player findPlayer(Database& db, Number id);
/// Case and Turkish marks make no difference.
Player findPlayerNamed(Database& db, std::string_view name);
/// The player whose id the request carries under `key`.
Player caller(Call& call, std::string_view key = "id");

/// A new guest, "Misafir" and a number, with enough of everything to try each screen.
Player createGuest(Call& call);
/// Makes the device sign in as this player from now on. An empty identifier names no device.
void bindDevice(Database& db, std::string_view uid, Number player);

/// What an account gains. A negative amount is a price, which the script has checked that the player can pay.
struct Grant {
    Number points = 0, tokens = 0, keys = 0, farmPoints = 0;
    Number money = 0;  ///< In hundredths; never negative. The player's referrer earns a tenth on top.
};
void give(Database& db, Number player, const Grant& grant);

/// Takes something that a player can have once on `day`, or once at all; false when it has been taken before.
bool claim(Database& db, Number player, std::string_view what, Number day = 0);
bool hasClaimed(Database& db, Number player, std::string_view what, Number day = 0);

}  // namespace tembarol::server
