#pragma once

#include "local_server/database.h"

/// The made-up players who give every list something to show.
namespace tembarol::server {

/// Fills a new database. Real accounts get their ids after it, from 1001.
void addSamplePlayers(Database& db);
/// Gives a new account a few friends, friend requests and referrals among the sample players.
void introduceToSamplePlayers(Database& db, Number player);

}  // namespace tembarol::server
