/*
 * Stores notifications per player and board, trims each list as it grows, and turns a list into
 * text while marking it read. Order goes by rowid and not by time, so notices from the same second
 * keep their sequence.
 */
#include "local_server/world/notices.h"

#include "core/text.h"
#include "local_server/world/units.h"

namespace tembarol::server {
namespace {

constexpr Number keptPerBoard = 20;

// These names are stored in the rows, so changing one would cut the board off from its older
// notices.
std::string_view nameOf(Board board) {
    return board == Board::Farm ? "farm" : "general";
}

}  // namespace

void notify(Call& call, Number player, Board board, std::string_view message) {
    call.db.run("INSERT INTO notices (player, board, time, text) VALUES (?, ?, ?, ?)",
                {player, nameOf(board), call.now.seconds(), message});
    // Skips the newest 20 and deletes the rest, so a 21st notice pushes out the oldest, read or
    // not. SQLite accepts OFFSET only after a LIMIT, and -1 means no limit.
    call.db.run(R"(
        DELETE FROM notices WHERE rowid IN (
            SELECT rowid FROM notices WHERE player = ? AND board = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?))",
                {player, nameOf(board), keptPerBoard});
}

Number unreadNotices(Database& db, Number player, Board board) {
    return db.number("SELECT count(*) FROM notices WHERE player = ? AND board = ? AND unread", {player, nameOf(board)});
}

std::string readNotices(Database& db, Number player, Board board) {
    std::vector<std::string> entries;
    for (const Row& notice :
         db.rows("SELECT time, text FROM notices WHERE player = ? AND board = ? ORDER BY rowid DESC",
                 {player, nameOf(board)}))
        entries.push_back(timeText(notice.number(0)) + "\n" + notice.text(1));
    // Comes after the texts are collected and marks the whole list, which is what was just
    // returned.
    db.run("UPDATE notices SET unread = 0 WHERE player = ? AND board = ?", {player, nameOf(board)});
    return entries.empty() ? "Henüz bir bildirimin yok." : text::join(entries, "\n\n");
}

}  // namespace tembarol::server
