// The statistics upload, and the rankings that come from it.

#include <algorithm>

#include <fmt/format.h>

#include "local_server/areas/areas.h"
#include "local_server/world/games.h"
#include "local_server/world/players.h"
#include "local_server/world/units.h"

namespace tembarol::server {
namespace {

constexpr Number pointsPerWin = 20;
constexpr int friendsListed = 10;
constexpr int podiumPlaces = 3;
constexpr int placesPerList = 7;

/// The upload repeats the day's totals, so only the wins beyond those already stored earn points.
void storeGame(Call& call, Number player, Number day, const Game& game) {
    const auto uploaded = [&](std::string_view pair) -> Number { return std::max(0, call.number(pair).value_or(0)); };
    const Number wins = uploaded(game.winsPair.empty() ? fmt::format("{}k", game.key) : std::string(game.winsPair));
    const Number score = game.measure == Game::Measure::Wins ? wins : uploaded(fmt::format("{}skor", game.key));
    if (wins == 0 && score == 0) return;

    const Number storedWins =
        call.db.number("SELECT wins FROM scores WHERE player = ? AND game = ? AND day = ?", {player, game.key, day});
    if (wins > storedWins) give(call.db, player, {.points = (wins - storedWins) * pointsPerWin});
    call.db.run(R"(
        INSERT INTO scores VALUES (?, ?, ?, ?, ?)
        ON CONFLICT DO UPDATE SET score = max(score, excluded.score), wins = max(wins, excluded.wins))",
                {player, game.key, day, score, wins});
}

Reply upload(Call& call) {
    constexpr std::string_view newDay = "0", stored = "1", noAccount = "2";
    const Player player = caller(call);
    const Number today = dayOf(call.now);
    const Number day = parseDay(call.text("tarih")).value_or(0);
    if (player && day > 0 && day <= today)
        for (const Game& game : allGames()) storeGame(call, player.id, day, game);
    return say(day != today ? newDay : player ? stored : noAccount);
}

std::string gameOfOverlayKey(const std::string& key) {
    for (const Game& game : allGames())
        if (!key.empty() && game.overlayKey == key) return std::string(game.key);
    return key;
}

Reply friendsBestScores(Call& call) {
    const auto best = call.db.rows(R"(
        SELECT name, max(score) AS best
        FROM friends JOIN scores ON scores.player = other JOIN players ON id = other
        WHERE friends.player = ? AND game = ? GROUP BY other ORDER BY best DESC, other LIMIT ?)",
                                   {caller(call).id, gameOfOverlayKey(call.text("oyun")), friendsListed});
    // The app reads this reply from its very first character.
    return {column(best, 0, "`") + "~" + column(best, 1, "`")};
}

Reply dailyScores(Call& call) {
    const Number player = caller(call).id, today = dayOf(call.now);
    std::vector<std::string> reply;
    for (const Game& game : dailyGames()) {
        const Number score = call.db.number("SELECT score FROM scores WHERE player = ? AND game = ? AND day = ?",
                                            {player, game.key, today});
        const Number ahead = call.db.number(
            "SELECT count(*) FROM scores WHERE game = ? AND day IN (0, ?) AND score > ?", {game.key, today, score});
        reply.push_back(std::to_string(score));
        reply.push_back(score > 0 ? std::to_string(ahead + 1) : "-");
    }
    return fields(reply);
}

/// Name, points, and the name after its place, for `count` places after the first `skipped`. The index on points
/// takes the query straight to its places, however many players there are.
std::vector<Row> ranking(Database& db, int skipped, int count) {
    auto places =
        db.rows("SELECT name, points FROM players ORDER BY points DESC, id LIMIT ? OFFSET ?", {count, skipped});
    for (Row& place : places) place.columns.push_back(fmt::format("{}. {}", ++skipped, place.text(0)));
    return places;
}

Reply podium(Call& call) {
    std::vector<std::string> reply;
    for (const Row& place : ranking(call.db, 0, podiumPlaces))
        reply.insert(reply.end(), {place.text(0), place.text(1)});
    reply.resize(12);
    reply.push_back(std::to_string(caller(call).points));
    return fields(reply);
}

Reply lowerList(Call& call, int skipped) {
    const auto places = ranking(call.db, skipped, placesPerList);
    return fields({column(places, 2), column(places, 1)});
}

}  // namespace

void addScores(Site& site) {
    site.get("/t1a2/vg3.php", upload);
    site.get("/t1a2/yuksekskor.php", friendsBestScores);
    site.get("/t1a2/gunlukskorlar.php", dailyScores);
    site.get("/t1a2/skorgoster.php", podium);
    site.get("/t1a2/altsiralama.php", [](Call& call) { return lowerList(call, podiumPlaces); });
    site.get("/t1a2/altsiralama2.php", [](Call& call) { return lowerList(call, podiumPlaces + placesPerList); });
}

}  // namespace tembarol::server
