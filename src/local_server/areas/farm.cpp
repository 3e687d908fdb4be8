// The village farm: what a player owns, the market, and the transfer of the profit that the app has counted.

#include <cmath>

#include <fmt/format.h>

#include "core/text.h"
#include "local_server/areas/areas.h"
#include "local_server/world/notices.h"
#include "local_server/world/players.h"
#include "local_server/world/units.h"

namespace tembarol::server {
namespace {

struct Item {
    std::string_view name;
    Number price;  ///< In farm points.
};

// The market numbers them from 1.
constexpr Item market[]{
    {"Buğday", 20'000}, {"Havuç", 20'000}, {"Mısır", 20'000},     {"Korkuluk", 35'000}, {"Köpek", 35'000},
    {"Tavuk", 30'000},  {"İnek", 40'000},  {"Balık ağı", 20'000}, {"Balıkçı", 50'000},  {"Fabrika", 100'000},
};
// Taken from the table, so a new item is at once accepted by buyItem and reported by farmState.
constexpr int itemCount = std::size(market);
constexpr Number villagePrice = 100'000;
constexpr Number itemDays = 30;
/// Far more than a full farm yields in a year.
constexpr float largestTransfer = 100'000;

/// The date on which the player's item runs out, if the player has it.
std::optional<std::string> endDate(Call& call, Number player, int item) {
    // A missing row reads as 0, which lies in the past like any expired date, so both cases give
    // no value. An item is gone from the very second stored in "until".
    const Number until = call.db.number("SELECT until FROM farm_items WHERE player = ? AND item = ?", {player, item});
    if (until <= call.now.seconds()) return std::nullopt;
    return DateTime::fromSeconds(until).date();
}

// The reply goes by position: field 0 is the village, 1 to 10 are the items' end dates or "0", 11
// is the farm points and 12 the unread notices. A new market item moves the last two.
Reply farmState(Call& call) {
    const Player player = caller(call);
    std::vector reply{flag(player.ownsVillage)};
    for (int item = 1; item <= itemCount; ++item) reply.push_back(endDate(call, player.id, item).value_or("0"));
    reply.push_back(std::to_string(player.farmPoints));
    reply.push_back(std::to_string(unreadNotices(call.db, player.id, Board::Farm)));
    return fields(reply);
}

Reply buyVillage(Call& call) {
    const Player player = caller(call);
    // Refusing an owner keeps a repeated request from charging for the village twice.
    if (player.ownsVillage || player.farmPoints < villagePrice) return say("0");
    give(call.db, player.id, {.farmPoints = -villagePrice});
    call.db.run("UPDATE players SET village = 1 WHERE id = ?", {player.id});
    notify(call, player.id, Board::Farm, "Köy artık senin! Marketten aldığın ürünler her dakika kazandırır.");
    return say("1");
}

// Sells one item for itemDays. The item must not be running already, so time cannot be stacked,
// but it can be bought again once it has expired.
Reply buyItem(Call& call) {
    const Player player = caller(call);
    const int number = call.number("urun").value_or(0);
    // A missing number counts as 0 and is refused here. The test must come before the lookup,
    // since the number less 1 indexes the market: 1 is the first item and 10 the last.
    if (number < 1 || number > itemCount) return say("0");
    const Item& item = market[number - 1];
    if (!player.ownsVillage || player.farmPoints < item.price || endDate(call, player.id, number)) return say("0");

    give(call.db, player.id, {.farmPoints = -item.price});
    // An expired purchase leaves its row behind, and REPLACE puts the new end date in its place.
    call.db.run("REPLACE INTO farm_items VALUES (?, ?, ?)",
                {player.id, number, call.now.seconds() + itemDays * secondsPerDay});
    notify(call, player.id, Board::Farm, fmt::format("{} satın alındı; {} gün boyunca köyünde.", item.name, itemDays));
    return say("1");
}

// Credits the profit that the app reports to the player's balance. Text that is not a number
// counts as 0 and is refused along with negative amounts and those above the limit.
Reply transferProfit(Call& call) {
    const Player player = caller(call);
    const float profit = text::toFloat(call.text("kar")).value_or(0);
    if (profit <= 0 || profit > largestTransfer) return refuse("Geçersiz tutar.", Status::BadRequest);
    if (!player.ownsVillage) return refuse("Önce köyü satın almalısın.");

    // The app sends whole units while balances are kept in hundredths: 12.34 becomes 1234.
    // Rounding rather than cutting off keeps a float just under its decimal value from losing a
    // hundredth.
    const Number amount = std::llround(profit * 100.0);
    give(call.db, player.id, {.money = amount});
    // Adds to a running total of farm income, kept apart from the balance that was credited above.
    call.db.run("UPDATE players SET farm_earned = farm_earned + ? WHERE id = ?", {amount, player.id});
    notify(call, player.id, Board::Farm,
           fmt::format("{} tutarındaki köy kazancın bakiyene aktarıldı.", moneyText(amount)));
    return say("1");
}

Reply reportLoss(Call& call) {
    const Player player = caller(call);
    // A loss comes every ten minutes until the guards are bought; one notice a day says enough.
    if (player && claim(call.db, player.id, "loss notice", dayOf(call.now)))
        notify(call, player.id, Board::Farm,
               "Köyün bugün zarara uğradı. Korkuluk, köpek ve balık ağının üçü birden varsa kazancın güvende olur.");
    // Tells whether the caller is known, not whether a notice was sent, so the day's later reports
    // get the same answer as the first.
    return say(flag(bool(player)));
}

}  // namespace

void addFarm(Site& site) {
    // Both paths give the same reply.
    site.get("/t1a2/ciftlik.php", farmState);
    site.get("/t1a2/ciftlik2.php", farmState);
    site.get("/t1a2/koyual.php", buyVillage);
    site.get("/t1a2/urunal.php", buyItem);
    site.get("/t1a2/aktar.php", transferProfit);
    site.get("/t1a2/zarar.php", reportLoss);
    site.get("/t1a2/ciftlikbildirim.php",
             [](Call& call) { return say(readNotices(call.db, caller(call).id, Board::Farm)); });
}

}  // namespace tembarol::server
