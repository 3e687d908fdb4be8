/*
 * Reads players from the database, creates guests, and changes what players own. A guest's
 * creation runs through the other helpers: the row is inserted, named, given the welcome gift and
 * greeted, then read back. Amounts are changed by SQL additions, so a Player read earlier does not
 * show them and must be fetched again.
 */
#include "local_server/world/players.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "local_server/world/notices.h"
#include "local_server/world/referrals.h"
#include "local_server/world/samples.h"
#include "local_server/world/units.h"

namespace tembarol::server {
namespace {

constexpr std::array<Number, 5> levelStarts{0, 10'000, 50'000, 150'000, 400'000};
constexpr Grant welcomeGift{.points = 250, .tokens = 10, .keys = 5, .farmPoints = 250'000, .money = 25'00};

// Any name other than the first two counts as a sample player.
Kind kindNamed(std::string_view name) {
    return name == "guest" ? Kind::Guest : name == "member" ? Kind::Member : Kind::Sample;
}

}  // namespace

int Player::level() const {
    // The level is the number of starts reached: 60,000 points pass 0, 10,000 and 50,000, which
    // makes level 3.
    return static_cast<int>(std::ranges::count_if(levelStarts, [&](Number start) { return points >= start; }));
}

Player findPlayer(Database& db, Number id) {
    const auto row = db.row(R"(
        SELECT kind, name, avatar, signed_out, email_verified, phone_verified, village,
               points, tokens, keys, farm_points, balance, earned, farm_earned
        FROM players WHERE id = ?)",
                            {id});
    // An id without a row gives a default Player rather than an error, so callers have to check
    // for it.
    if (!row) return {};
    // The numbers follow the order of the columns in the SELECT; a new column belongs at its end
    // or shifts them.
    return {.id = id,
            .kind = kindNamed(row->text(0)),
            .name = row->text(1),
            .avatar = row->number(2),
            .signedOut = row->number(3) != 0,
            .emailVerified = row->number(4) != 0,
            .phoneVerified = row->number(5) != 0,
            .ownsVillage = row->number(6) != 0,
            .points = row->number(7),
            .tokens = row->number(8),
            .keys = row->number(9),
            .farmPoints = row->number(10),
            .balance = row->number(11),
            .earned = row->number(12),
            .farmEarned = row->number(13)};
}

Player findPlayerNamed(Database& db, std::string_view name) {
    // Names are compared in their folded form, so whatever writes a name must write folded_name
    // with it.
    return findPlayer(db, db.number("SELECT id FROM players WHERE folded_name = ?", {folded(name)}));
}

Player caller(Call& call, std::string_view key) {
    // A pair that is missing or is no number is looked up as id 0.
    return findPlayer(call.db, call.number(key).value_or(0));
}

Player createGuest(Call& call) {
    // The name contains the id, which exists only after the insert, so the row starts with an
    // empty name: id 42 becomes "Misafir42".
    const Number id =
        call.db.number("INSERT INTO players (kind, name, folded_name) VALUES ('guest', '', '') RETURNING id");
    const auto name = fmt::format("Misafir{}", id);
    call.db.run("UPDATE players SET name = ?, folded_name = ? WHERE id = ?", {name, folded(name), id});
    give(call.db, id, welcomeGift);
    introduceToSamplePlayers(call.db, id);
    creditLastReferralVisit(call, id);
    notify(call, id, Board::Farm, "Köy seni bekliyor! Çiftlik puanlarınla önce köyü al, sonra ilk tarlanı ek.");
    // The amounts come from the gift itself, so the greeting cannot disagree with what was given.
    notify(call, id, Board::General,
           fmt::format("Tembarol'a hoş geldin! Hediye olarak {} jeton ve {} sandık anahtarı hesabında.",
                       welcomeGift.tokens, welcomeGift.keys));
    // Read last, so that the returned player already has the gift.
    return findPlayer(call.db, id);
}

void bindDevice(Database& db, std::string_view uid, Number player) {
    // An empty uid stores nothing.
    if (!uid.empty()) db.run("REPLACE INTO devices VALUES (?, ?)", {uid, player});
}

void give(Database& db, Number player, const Grant& grant) {
    // The numbered parameters let the money go to both the balance and the earned total.
    db.run(R"(
        UPDATE players SET points = points + ?2, tokens = tokens + ?3, keys = keys + ?4, farm_points = farm_points + ?5,
                           balance = balance + ?6, earned = earned + ?6
        WHERE id = ?1)",
           {player, grant.points, grant.tokens, grant.keys, grant.farmPoints, grant.money});
    // A grant without money, or one that takes money away, pays the referrer nothing.
    if (grant.money > 0) payReferrer(db, player, grant.money);
}

bool claim(Database& db, Number player, std::string_view what, Number day) {
    // Checks and records in one statement: the first claim inserts a row and gives true, while a
    // repeat is ignored, changes no row and gives false. Give the reward only on true.
    return db.run("INSERT OR IGNORE INTO claims VALUES (?, ?, ?)", {player, what, day}) == 1;
}

bool hasClaimed(Database& db, Number player, std::string_view what, Number day) {
    // Looks without claiming, for showing what is still open.
    return db.row("SELECT 1 FROM claims WHERE player = ? AND what = ? AND day = ?", {player, what, day}).has_value();
}

}  // namespace tembarol::server
