/*
 * Lists the games in one table and hands out views of it: the whole, or the leading part that
 * makes up the daily scores page. The table lives as long as the program, so the spans stay valid.
 */
#include "local_server/world/games.h"

namespace tembarol::server {
namespace {

using enum Game::Measure;

// The number of rows above the blank line in the table. A daily game that is added or removed
// there must change this too, or the page's last entry shifts.
constexpr std::size_t dailyCount = 25;
// The order is part of the daily page's reply. An empty pair of braces skips the overlay key where
// only the wins pair differs.
constexpr Game games[]{
    {"bilgi", Wins, 12},
    {"adamasmaca", Wins, 30},
    {"resim", Wins, 25},
    {"bilbakalim", Wins, 30},
    {"hafiza", Wins, 25},
    {"bulbakalim", Wins, 25},
    {"kostebek", BestScore, 60},
    {"dinozor", BestScore, 900, {}, "dinizork"},
    {"topla", Wins, 25},
    {"kutu", Wins, 25},
    {"bird", BestScore, 45},
    {"ninja", BestScore, 120},
    {"o2048", BestScore, 9000, "2048"},
    {"giyotin", BestScore, 40},
    {"kopru", BestScore, 30},
    {"gokdelen", BestScore, 45},
    {"kacis", BestScore, 60},
    {"cember", BestScore, 40},
    {"firlat", BestScore, 35},
    {"renk", BestScore, 60, "renkyagmuru"},
    {"hirsiz", BestScore, 30},
    {"duvar", BestScore, 70},
    {"kule", BestScore, 150},
    {"dunya", BestScore, 300},
    {"yilan", BestScore, 55},

    {"sudoku", Wins, 6},
    {"bounce", BestScore, 40},
    {"basket", BestScore, 35},
    {"sonsuzengel", BestScore, 60},
    {"toplariyakala", BestScore, 70},
    {"buzziplat", BestScore, 30, "buzkupu"},
    {"uzaykupu", BestScore, 45},
    {"9blok", BestScore, 40},
    {"pinpon", BestScore, 90},
    {"kuppatlat", BestScore, 80, "kupleripatlat"},
    {"renklibloklar", BestScore, 400},
    {"renklikosu", BestScore, 60},
    {"lines", BestScore, 350},
    {"kamyon", BestScore, 50},
};

}  // namespace

std::span<const Game> dailyGames() {
    return allGames().first(dailyCount);
}

std::span<const Game> allGames() {
    return games;
}

}  // namespace tembarol::server
