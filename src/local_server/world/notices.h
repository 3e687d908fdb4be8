#pragma once

#include <string>
#include <string_view>

#include "local_server/site.h"

namespace tembarol::server {

/// A player's two lists of notifications: behind the main menu's bell, and on the farm.
enum class Board { General, Farm };

void notify(Call& call, Number player, Board board, std::string_view message);
Number unreadNotices(Database& db, Number player, Board board);
/// The latest notices as one text, newest first. They count as read from then on.
std::string readNotices(Database& db, Number player, Board board);

}  // namespace tembarol::server
