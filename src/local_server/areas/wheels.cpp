// The prize wheel: a token buys a spin, the app reports the piece the wheel stopped on, and the server pays it.

#include <fmt/format.h>

#include "local_server/areas/areas.h"
#include "local_server/world/players.h"
#include "local_server/world/units.h"

namespace tembarol::server {
namespace {

/// A piece of the wheel, by the amount that the app reports for it.
struct Piece {
    int amount;  ///< Hundredths of the balance; 2 stands for two tokens and 0 for nothing.
    std::string_view code;
    Number money, tokens;
    int chance;  ///< Weight of the piece in a bulk spin, which the server draws itself.
};
constexpr Piece pieces[]{
    {0, "5", 0, 0, 30},  {2, "6", 0, 2, 20},  {5, "1", 5, 0, 20},  {10, "7", 10, 0, 12},
    {15, "2", 15, 0, 9}, {25, "3", 25, 0, 6}, {50, "4", 50, 0, 3},
};

const Piece* pieceOf(int amount) {
    for (const Piece& piece : pieces)
        if (piece.amount == amount) return &piece;
    return nullptr;
}

Number tokensOf(Call& call, Number player) {
    return call.db.number("SELECT tokens FROM players WHERE id = ?", {player});
}

/// A spin is paid for in advance by the debit; a result that overtakes its debit pays for itself.
bool takeSpin(Call& call, Number player) {
    if (call.db.run("UPDATE players SET paid_spins = paid_spins - 1 WHERE id = ? AND paid_spins > 0", {player}) == 1)
        return true;
    return call.db.run("UPDATE players SET tokens = tokens - 1 WHERE id = ? AND tokens > 0", {player}) == 1;
}

Reply debit(Call& call) {
    const Player player = caller(call);
    const bool paid = player && call.db.run(
                                    "UPDATE players SET tokens = tokens - 1, paid_spins = paid_spins + 1 "
                                    "WHERE id = ? AND tokens > 0",
                                    {player.id}) == 1;
    return say(flag(paid));
}

Reply spin(Call& call) {
    const Player player = caller(call);
    const Piece* piece = pieceOf(call.number("sonuc").value_or(-1));
    std::string_view code = "0";
    if (player && takeSpin(call, player.id)) {
        // An amount that no piece carries wins nothing.
        code = piece ? piece->code : "5";
        if (piece) give(call.db, player.id, {.tokens = piece->tokens, .money = piece->money});
    }
    const Player now = findPlayer(call.db, player.id);
    return fields(
        {std::to_string(tokensOf(call, player.id)), std::string(code), moneyText(now.earned), moneyText(now.balance)});
}

/// Spends every token at once and says what they won.
Reply spinAll(Call& call) {
    const Player player = caller(call);
    if (!player) return say("Önce giriş yapmalısın.");
    int total = 0;
    for (const Piece& piece : pieces) total += piece.chance;
    int spins = 0;
    Number money = 0, tokens = 0;
    while (takeSpin(call, player.id)) {
        ++spins;
        int draw = static_cast<int>(call.random.below(total));
        for (const Piece& piece : pieces) {
            if (draw < piece.chance) {
                money += piece.money;
                tokens += piece.tokens;
                break;
            }
            draw -= piece.chance;
        }
    }
    if (spins == 0) return say("Çevirme hakkın kalmadı.");
    give(call.db, player.id, {.tokens = tokens, .money = money});
    return say(fmt::format("{} çevirişte toplam {} ve {} jeton kazandın.", spins, moneyText(money), tokens));
}

}  // namespace

void addWheels(Site& site) {
    site.get("/t1a2/jetondus.php", debit);
    site.get("/t1a2/jetondus2.php", debit);
    site.get("/t1a2/cevir.php", spin);
    site.get("/t1a2/cevir2.php", spin);
    for (const char* path : {"/t1a2/cevirtoplu.php", "/t1a2/cevirtoplu2.php", "/t1a2/cevirtoplu3.php"})
        site.get(path, spinAll);
    // The address check of the region gate: a loopback caller is at home.
    site.get("/ip.php", [](Call&) { return say("1"); });
}

}  // namespace tembarol::server
