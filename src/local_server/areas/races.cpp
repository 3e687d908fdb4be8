// Daily races: one a day, numbered by the day. A prediction is made before the day ends; the next day the winner
// is drawn, and a right prediction earns a code that claims a prize once.

#include <fmt/format.h>

#include "local_server/areas/areas.h"
#include "local_server/world/players.h"
#include "local_server/world/units.h"

namespace tembarol::server {
namespace {

// Runs one guessing race a day, numbered by the day. addPrediction stores a guess for today's
// race, and settled draws the winner and code of a finished race on first request and stores them,
// so history, scores and claimPrize all see the same result. settled does not check that a race is
// over; its callers must ask only for numbers below today's.
constexpr int carCount = 6;
/// Race numbers start from this day, so that they stay short.
constexpr Number firstDay = 20'000;
// Shared by history and scores; in history it also fixes the number of reply fields.
constexpr int shownRaces = 5;

// Day 20,010 gives race 10. The number goes up when the day changes, which closes yesterday's race
// to predictions.
Number todaysRace(Call& call) {
    return dayOf(call.now) - firstDay;
}

/// The winner and the code of a race that is over, drawn the first time someone asks.
Row settled(Call& call, Number race) {
    // A stored result wins over a new draw; otherwise the winner and the code would change from
    // one request to the next.
    if (auto row = call.db.row("SELECT winner, code FROM races WHERE number = ?", {race})) return *row;
    std::string code;
    for (int i = 0; i < 6; ++i) code += static_cast<char>('A' + call.random.below(26));
    // Cars count from 1, which leaves 0 free to mean that there is no prediction.
    const Number winner = 1 + call.random.below(carCount);
    call.db.run("INSERT INTO races VALUES (?, ?, ?)", {race, winner, code});
    // Built in the column order of the SELECT above, winner then code, so callers read a fresh
    // result and a stored one alike.
    return Row{{std::to_string(winner), code}};
}

// Callers take 0 as no prediction, which no car number can be.
Number predictionOf(Call& call, Number player, Number race) {
    return call.db.number("SELECT car FROM predictions WHERE player = ? AND race = ?", {player, race});
}

Reply raceInformation(Call& call) {
    const Player player = caller(call);
    const Number race = todaysRace(call);
    const Number car = predictionOf(call, player.id, race);
    // An existing prediction is checked first, so "1" means a signed-in player who has not yet
    // predicted today.
    const std::string state = car ? fmt::format("Bugünkü tahminin: {} numaralı araba. Sonuç yarın açıklanır.", car)
                              : player ? "1"
                                       : "Tahmin için giriş yapmalısın.";
    return fields({state, fmt::format("Yarış No: {}", race), "Kazanan yarın açıklanır.",
                   "Doğru tahmin: 5 jeton ya da 1 sandık anahtarı"});
}

Reply addPrediction(Call& call) {
    const Player player = caller(call);
    const int car = call.number("tahmin").value_or(0);
    // A missing number has become 0 and fails the range check along with 7 and above.
    if (!player || car < 1 || car > carCount) return refuse("Geçersiz tahmin.", Status::BadRequest);
    // The race is taken from the clock, not from the request, so no other day can be predicted. A
    // row that conflicts with a stored one is ignored, no row changes, and the first prediction
    // stands.
    return say(flag(
        call.db.run("INSERT OR IGNORE INTO predictions VALUES (?, ?, ?)", {player.id, todaysRace(call), car}) == 1));
}

Reply history(Call& call) {
    const Player player = caller(call);
    const Number today = todaysRace(call);
    std::vector<std::string> mine;
    for (const Row& row :
         call.db.rows("SELECT race, car FROM predictions WHERE player = ? ORDER BY race DESC LIMIT 5", {player.id})) {
        const Number race = row.number(0), car = row.number(1);
        // This test must come before settled, which would otherwise draw the winner of a race
        // still open to predictions.
        if (race >= today) {
            mine.push_back(fmt::format("Yarış {}: {} numara, sonuç bekleniyor", race, car));
            continue;
        }
        const Row result = settled(call, race);
        mine.push_back(result.number(0) == car
                           ? fmt::format("Yarış {}: {} numara, doğru! Ödül kodun: {}", race, car, result.text(1))
                           : fmt::format("Yarış {}: {} numara, kazanan {} numaraydı", race, car, result.text(0)));
    }
    // All of the player's own lines share the first field. Five pairs of text and race number
    // follow, making eleven fields.
    std::vector reply{mine.empty() ? std::string("Henüz tahminin yok.") : fmt::format("{}", fmt::join(mine, "\n"))};
    // Newest first, without today's: when today is 10, races 9 down to 5 are listed and drawn if
    // need be.
    for (Number race = today - 1; race >= today - shownRaces; --race) {
        reply.push_back(fmt::format("Yarış {}: kazanan {} numara", race, settled(call, race).text(0)));
        reply.push_back(std::to_string(race));
    }
    return fields(reply);
}

Reply scores(Call& call) {
    const Player player = caller(call);
    const Number today = todaysRace(call);
    // The query below joins on stored results, so a right guess in a race that nobody has asked
    // about would not be counted. Drawing the recent races first brings them in.
    for (Number race = today - 1; race >= today - shownRaces; --race) settled(call, race);
    const auto rows = call.db.rows(R"(
        SELECT players.name, COUNT(*) AS wins FROM predictions
        JOIN races ON races.number = predictions.race AND races.winner = predictions.car
        JOIN players ON players.id = predictions.player
        GROUP BY predictions.player ORDER BY wins DESC, players.name LIMIT 10)");
    std::vector<std::string> reply;
    // The top three always fill six fields. With two winners, the third place is "-" with "0".
    for (int place = 0; place < 3; ++place) {
        reply.push_back(place < std::ssize(rows) ? rows[place].text(0) : "-");
        reply.push_back(place < std::ssize(rows) ? rows[place].text(1) : "0");
    }
    std::vector<std::string> names, wins;
    // Places four to ten go into two fields of lines in the same order, names and wins, so both
    // lists must grow together. Index 3 is printed as "4.".
    for (std::size_t place = 3; place < rows.size(); ++place) {
        names.push_back(fmt::format("{}. {}", place + 1, rows[place].text(0)));
        wins.push_back(rows[place].text(1));
    }
    reply.push_back(fmt::format("{}", fmt::join(names, "\n")));
    reply.push_back(fmt::format("{}", fmt::join(wins, "\n")));
    // The caller's own total is counted separately, as the caller may not be among the ten.
    reply.push_back(std::to_string(call.db.number(R"(
        SELECT COUNT(*) FROM predictions JOIN races ON races.number = predictions.race AND races.winner = predictions.car
        WHERE predictions.player = ?)",
                                                  {player.id})));
    return fields(reply);
}

Reply claimPrize(Call& call) {
    const Player player = caller(call);
    const Number race = call.number("yarisno").value_or(-1);
    const std::string gift = call.text("hediye");
    if (!player) return say("Ödül için giriş yapmalısın.");
    if (gift != "jeton" && gift != "anahtar") return say("Hediyeyi seçiniz.");
    // A missing race number has become -1 and stops here. Today's race stops here too, before
    // settled could draw it early.
    if (race < 0 || race >= todaysRace(call)) return say("Bu yarış henüz bitmedi ya da böyle bir yarış yok.");
    const Row result = settled(call, race);
    // The code alone is not enough: the player must have picked the winner, and without a
    // prediction the 0 never matches. Both codes go through folded so that they are compared in
    // the same form.
    if (predictionOf(call, player.id, race) != result.number(0) || folded(call.text("kod")) != folded(result.text(1)))
        return say("Kod ya da yarış numarası hatalı.");
    // Claimed last, so a failed attempt does not use up the prize. The key names the race but not
    // the gift, so a player who took the tokens cannot come back for the key.
    if (!claim(call.db, player.id, fmt::format("race prize {}", race))) return say("Bu yarışın ödülünü zaten aldın.");
    give(call.db, player.id, gift == "jeton" ? Grant{.tokens = 5} : Grant{.keys = 1});
    return say(gift == "jeton" ? "Tebrikler! 5 jeton hesabında." : "Tebrikler! Sandık anahtarın hesabında.");
}

}  // namespace

void addRaces(Site& site) {
    site.get("/t1a2/tahminkontrol.php", raceInformation);
    site.get("/t1a2/tahminekle.php", addPrediction);
    site.get("/t1a2/yarisgecmisi.php", history);
    site.get("/t1a2/yarisskorlari.php", scores);
    site.get("/t1a2/yarisodulkontrol.php", claimPrize);
}

}  // namespace tembarol::server
