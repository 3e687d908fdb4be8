// Friends: a request is a wish one way, a friendship a wish each way.

#include <fmt/format.h>

#include "local_server/areas/areas.h"
#include "local_server/world/players.h"

namespace tembarol::server {
namespace {

// Sent in search's reply to tell whether a request would be a new one or would answer one that the
// other player has already made.
constexpr std::string_view newRequest = "1", answerRequest = "2";

/// The lines "name~id" that the friends screens read from the reply's first character on.
Reply nameLines(const std::vector<Row>& rows) {
    // Takes column 0 as the name and column 1 as the id, so the queries must select them in that
    // order. With no rows the body is empty.
    std::string body;
    for (const Row& row : rows) body += fmt::format("{}~{}\n", row.text(0), row.text(1));
    return {body};
}

// The direction matters: this asks whether "from" wants "to" as a friend, and says nothing of the
// reverse.
bool wishes(Database& db, Number from, Number to) {
    return db.row("SELECT 1 FROM wishes WHERE player = ? AND other = ?", {from, to}).has_value();
}

/// Ties a search's answer to the two players, so that a request names the player that was found.
std::string checkOf(Number asker, Number found) {
    // The two factors differ, so the order of the players counts: asker 2 and found 5 give 941,
    // while asker 5 and found 2 give 9701.
    return std::to_string((asker * 7919 + found * 104729) % 9973);
}

Reply friendList(Call& call) {
    return nameLines(
        call.db.rows("SELECT name, id FROM friends JOIN players ON id = other WHERE player = ? ORDER BY folded_name",
                     {caller(call).id}));
}

/// Who wants to be the player's friend and is not yet.
constexpr Sql incoming = R"(
    SELECT name, id FROM wishes w JOIN players ON id = w.player
    WHERE w.other = ?1 AND NOT EXISTS (SELECT 1 FROM wishes b WHERE b.player = ?1 AND b.other = w.player)
    ORDER BY folded_name)";

Reply requestList(Call& call) {
    return nameLines(call.db.rows(incoming, {caller(call).id}));
}

Reply requestCount(Call& call) {
    // Counts the rows of the query behind requestList, so the number agrees with the list.
    return say(std::to_string(call.db.rows(incoming, {caller(call).id}).size()));
}

/// Ends a friendship, or turns a request down: no wish is left either way.
Reply forget(Call& call) {
    const Number player = caller(call).id, other = call.number("oyuncu").value_or(0);
    // Both directions go in one statement. If the other player's wish stayed, the ended friendship
    // would come back as an incoming request.
    call.db.run("DELETE FROM wishes WHERE (player = ?1 AND other = ?2) OR (player = ?2 AND other = ?1)",
                {player, other});
    return say("1");
}

Reply accept(Call& call) {
    const Number player = caller(call).id, other = call.number("oyuncu").value_or(0);
    // Without this test, accepting would store a one-way wish, which is a new request, without the
    // number that sendRequest demands.
    if (!player || !wishes(call.db, other, player)) return refuse("Böyle bir istek yok.");
    // Accepting twice changes nothing, as the wish is already there.
    call.db.run("INSERT OR IGNORE INTO wishes VALUES (?, ?)", {player, other});
    return say("1");
}

// Finds a player by name and says what can be done: "yok" comes with a reason, "var" with the id,
// the name, the kind of request and the number that sendRequest expects back as "no".
Reply search(Call& call) {
    const Player asker = caller(call, "user1");
    const Player found = findPlayerNamed(call.db, call.text("user2"));
    if (!asker) return fields({"yok", "Arkadaş eklemek için giriş yapmalısın."});
    if (!found) return fields({"yok", "Bu isimde bir oyuncu bulunamadı."});
    if (found.id == asker.id) return fields({"yok", "Kendine arkadaşlık isteği gönderemezsin."});
    const bool theyAsked = wishes(call.db, found.id, asker.id), weAsked = wishes(call.db, asker.id, found.id);
    // Must come before the test of weAsked alone, which is true for friends as well and would call
    // their request unanswered.
    if (theyAsked && weAsked) return fields({"yok", fmt::format("{} zaten arkadaşın.", found.name)});
    if (weAsked) return fields({"yok", fmt::format("{} isteğini henüz yanıtlamadı.", found.name)});
    return fields({"var", std::to_string(found.id), found.name, std::string(theyAsked ? answerRequest : newRequest),
                   checkOf(asker.id, found.id)});
}

// Stores the wish after a search. The number is worked out again from the two players, so one
// obtained for another pair, or for the same pair the other way round, is normally refused.
Reply sendRequest(Call& call) {
    const Player asker = caller(call, "user1");
    const Player found = caller(call, "user2");
    if (!asker || !found || found.id == asker.id || call.text("no") != checkOf(asker.id, found.id))
        return say("İstek gönderilemedi. Oyuncuyu yeniden ara.");
    call.db.run("INSERT OR IGNORE INTO wishes VALUES (?, ?)", {asker.id, found.id});
    // If the other player had asked first, this wish completes the pair, and the message announces
    // a friendship instead of a request.
    if (wishes(call.db, found.id, asker.id)) return say(fmt::format("Artık {} ile arkadaşsınız!", found.name));
    return say(fmt::format("{} adlı oyuncuya arkadaşlık isteği gönderildi.", found.name));
}

}  // namespace

void addFriends(Site& site) {
    site.get("/t1a2/arkadasListele.php", friendList);
    site.get("/t1a2/arkadasistekleri.php", requestCount);
    site.get("/t1a2/arkadasistekListele.php", requestList);
    site.get("/t1a2/arkadasistekSil.php", forget);
    site.get("/t1a2/arkadasistekKabul.php", accept);
    site.get("/t1a2/arkadasAra.php", search);
    site.get("/t1a2/arkadasistek.php", sendRequest);
}

}  // namespace tembarol::server
