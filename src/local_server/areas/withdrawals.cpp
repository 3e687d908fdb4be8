// Withdrawal requests: the balance becomes a request that waits for a review. Nothing is ever paid out here.

#include <fmt/format.h>

#include "local_server/areas/areas.h"
#include "local_server/world/players.h"
#include "local_server/world/units.h"

namespace tembarol::server {
namespace {

std::optional<Row> lastRequest(Call& call, Number player) {
    return call.db.row("SELECT amount, time FROM withdrawals WHERE player = ? ORDER BY rowid DESC", {player});
}

/// A line about the request under review, and "1" when the player may send a new one.
Reply requestState(Call& call) {
    const Player player = caller(call);
    if (const auto last = lastRequest(call, player.id); last && !player.mayWithdraw())
        return fields({fmt::format("{} tutarındaki talebin inceleniyor.", moneyText(last->number(0))), "0"});
    if (!player.mayWithdraw())
        return fields({fmt::format("Talep için bakiyen en az {} olmalı.", moneyText(Player::smallestWithdrawal)), "0"});
    return fields({"Bakiyenin tamamı için talep oluşturabilirsin.", "1"});
}

Reply newRequest(Call& call) {
    const Player player = caller(call, "git");
    if (!player) return refuse("Böyle bir hesap yok.", Status::BadRequest);
    if (!player.mayWithdraw()) return refuse("Bakiye çekim sınırının altında.");
    const std::string first = call.text("ad"), last = call.text("soyad"), address = call.text("adres");
    if (first.empty() || last.empty() || address.empty())
        return refuse("Ad, soyad ve adres gerekli.", Status::BadRequest);
    call.db.run("INSERT INTO withdrawals VALUES (?, ?, ?, ?, ?, ?)",
                {player.id, call.now.seconds(), player.balance, first, last, address});
    call.db.run("UPDATE players SET balance = 0 WHERE id = ?", {player.id});
    return say("1");
}

Reply requestStatus(Call& call) {
    const Player player = caller(call);
    const auto last = lastRequest(call, player.id);
    if (!last) return fields({"-", "-", "Talebin yok"});
    return fields({moneyText(last->number(0)), timeText(last->number(1)), "İnceleniyor"});
}

}  // namespace

void addWithdrawals(Site& site) {
    site.get("/t1a2/talep.php", requestState);
    site.get("/test/talepver.php", newRequest);
    site.get("/t1a2/talepler.php", requestStatus);
}

}  // namespace tembarol::server
