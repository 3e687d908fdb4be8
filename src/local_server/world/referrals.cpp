/*
 * Links a new account to the last referral link opened and shares its winnings. A visit waits in
 * one row until the next new account takes it out and, if it is recent enough, turns it into a row
 * of referrals. Later winnings raise that row's total and the referrer's balance alike.
 */
#include "local_server/world/referrals.h"

#include <fmt/format.h>

#include "core/text.h"
#include "local_server/world/notices.h"
#include "local_server/world/units.h"

namespace tembarol::server {
namespace {

constexpr std::string_view codePrefix = "TMB";
constexpr Number sharePercent = 10;

}  // namespace

std::string referralCode(Number player) {
    return fmt::format("{}{}", codePrefix, player);
}

Number referrerOfCode(std::string_view code) {
    return code.starts_with(codePrefix) ? text::toInt(code.substr(codePrefix.size())).value_or(0) : 0;
}

ReferralTotals referralTotals(Database& db, Number referrer) {
    const auto row = db.row("SELECT count(*), sum(earned) FROM referrals WHERE referrer = ?", {referrer});
    return {row->number(0), row->number(1)};
}

void noteReferralVisit(Call& call, Number referrer) {
    // The fixed rowid keeps one visit at most: a newer one replaces it, whoever it was for.
    call.db.run("REPLACE INTO referral_visits (rowid, referrer, time) VALUES (1, ?, ?)",
                {referrer, call.now.seconds()});
}

void creditLastReferralVisit(Call& call, Number newPlayer) {
    // Reading the visit also deletes it, so it credits one account at most, and a stale one is
    // cleared as well. At exactly 3600 seconds it still counts.
    const auto visit = call.db.row("DELETE FROM referral_visits RETURNING referrer, time");
    if (!visit || call.now.seconds() - visit->number(1) > secondsPerHour) return;
    call.db.run("INSERT INTO referrals VALUES (?, ?, 0)", {visit->number(0), newPlayer});
    notify(call, visit->number(0), Board::General, "Davet bağlantınla yeni bir oyuncu aramıza katıldı.");
}

void payReferrer(Database& db, Number player, Number hundredths) {
    // Whole-number division drops the rest: 1250 pays 125, 19 pays 1 and 9 pays nothing.
    const Number share = hundredths * sharePercent / 100;
    const Number referrer =
        db.number("UPDATE referrals SET earned = earned + ? WHERE player = ? RETURNING referrer", {share, player});
    db.run("UPDATE players SET balance = balance + ? WHERE id = ?", {share, referrer});
}

}  // namespace tembarol::server
