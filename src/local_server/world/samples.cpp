/*
 * Fills an empty database with made-up players, their scores and some chat, and ties an account to
 * a few of them. The filling also fixes where the ids of real accounts start. The ties are written
 * with fixed ids, so they rely on the cast having been inserted first and in order.
 */
#include "local_server/world/samples.h"

#include "core/random.h"
#include "local_server/world/games.h"
#include "local_server/world/units.h"

namespace tembarol::server {
namespace {

struct Sample {
    std::string_view name;
    Number avatar, points;
};

// Their ids count from 1, in this order.
constexpr Sample cast[]{
    {"Elif", 4, 48'250},  {"KaptanMert", 11, 41'900},   {"Zeynep35", 7, 36'480}, {"BilgeBaykuş", 19, 29'730},
    {"Deniz", 2, 24'160}, {"HızlıTosbağa", 23, 19'840}, {"Ayşegül", 15, 16'275}, {"Emre06", 9, 12'990},
    {"Çağla", 28, 9'620}, {"GeceKuşu", 31, 7'410},      {"Burak", 13, 5'385},    {"Karadenizli", 21, 4'120},
    {"Selin", 6, 3'060},  {"UykucuPanda", 34, 2'240},   {"Oğuzhan", 17, 1'575},  {"Yağmur", 26, 980},
};
// The ids in these three lists are places in `cast`, counted from 1: 13 is Selin, a friend and a
// referral at once. Reordering `cast` changes who is meant.
constexpr Number friends[]{1, 5, 8, 13};
constexpr Number askingToBeFriends[]{3, 10};
constexpr Number referred[]{13, 16};
constexpr Number lastReservedId = 1000;

struct Line {
    Number player;
    std::string_view text;
};
constexpr Line chat[]{
    {1, "Herkese merhaba! Bugünün görevlerini bitiren var mı?"},
    {2, "Yılan bitti, sıra 2048'de. Rekorum yine ucundan kaçtı 😅"},
    {5, "Köye korkuluk almayı unutmayın, kargalar buğdayımı silip süpürdü."},
    {3, "Düelloya var mısınız? Odayı ben kurarım."},
    {4, "Yeni gelenlere tüyo: sandık kodu sayfasına HOSGELDIN yazın 🗝️"},
};

void addScores(Database& db, Number player) {
    // The same on every server, so that a fresh start always looks alike.
    Random random(static_cast<std::uint64_t>(player));
    // A goodScore of 600 gives a score between 100 and 600. The draws follow the order of
    // allGames(), so reordering the games changes their scores.
    for (const Game& game : allGames())
        db.run("INSERT INTO scores (player, game, day, score) VALUES (?, ?, 0, ?)",
               {player, game.key, random.between(game.goodScore / 6, game.goodScore)});
}

void addWish(Database& db, Number player, Number other) {
    db.run("INSERT INTO wishes VALUES (?, ?)", {player, other});
}

}  // namespace

void addSamplePlayers(Database& db) {
    for (const Sample& sample : cast)
        addScores(db, db.number("INSERT INTO players (kind, name, folded_name, avatar, points) "
                                "VALUES ('sample', ?, ?, ?, ?) RETURNING id",
                                {sample.name, folded(sample.name), sample.avatar, sample.points}));
    for (const Line& line : chat) db.run("INSERT INTO chat (player, text) VALUES (?, ?)", {line.player, line.text});
    // AUTOINCREMENT goes on from this number, so the next id is 1001. SQLite adds the sequence row
    // at the table's first insert, so this has to come after the loop over `cast`.
    db.run("UPDATE sqlite_sequence SET seq = ? WHERE name = 'players'", {lastReservedId});
}

// Run this once per account: wishes is keyed by the pair of players, so inserting the same pair
// again fails.
void introduceToSamplePlayers(Database& db, Number player) {
    for (const Number sample : friends) {
        addWish(db, player, sample);
        addWish(db, sample, player);
    }
    for (const Number sample : askingToBeFriends) addWish(db, sample, player);
    for (const Number sample : referred) db.run("INSERT INTO referrals VALUES (?, ?, 0)", {player, sample});
}

}  // namespace tembarol::server
