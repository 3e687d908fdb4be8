// The device's sign-in, and the records that tell the app about an account.

#include "local_server/areas/areas.h"
#include "local_server/world/notices.h"
#include "local_server/world/players.h"
#include "local_server/world/referrals.h"
#include "local_server/world/units.h"

namespace tembarol::server {
namespace {

using std::to_string;

constexpr int requiredVersion = 5;
constexpr int rewardedAdvertPoints = 50;
constexpr int avatarCount = 35;

std::string accountState(const Player& player) {
    constexpr const char *unverified = "0", *verified = "1", *closed = "2", *guest = "3";
    if (!player) return closed;
    if (player.kind == Kind::Guest) return guest;
    return player.emailVerified ? verified : unverified;
}

/// Nobody for a device that has been signed out; a new guest for one that was never seen.
Player playerOfDevice(Call& call, const std::string& uid) {
    if (const auto device = call.db.row("SELECT player FROM devices WHERE uid = ?", {uid}))
        return findPlayer(call.db, device->number(0));
    if (uid.empty()) return {};
    const Player guest = createGuest(call);
    bindDevice(call.db, uid, guest.id);
    return guest;
}

Reply signIn(Call& call) {
    const Player player = playerOfDevice(call, call.text("uid"));
    const auto balance = moneyText(player.balance);
    return fields({to_string(player.id), player.name, flag(bool(player)), to_string(player.tokens), balance,
                   to_string(player.level()), moneyText(referralTotals(call.db, player.id).earned), balance,
                   to_string(player.avatar)});
}

// The device is not compared with the account: after a login the app may still name it by an older identifier, or
// by none, and the player would be thrown out again.
Reply userRecord(Call& call) {
    const Player player = caller(call);
    const auto referrals = referralTotals(call.db, player.id);
    const auto payee =
        call.db
            .row("SELECT first_name, surname, address FROM withdrawals WHERE player = ? ORDER BY rowid DESC",
                 {player.id})
            .value_or(Row{{"", "", ""}});
    std::vector<std::string> record(29);
    record[0] = player.name;
    record[2] = payee.text(0);
    record[3] = payee.text(1);
    record[4] = moneyText(player.balance);
    record[5] = payee.text(2);
    record[6] = to_string(player.tokens);
    record[7] = accountState(player);
    record[8] = referralCode(player.id);
    record[9] = to_string(unreadNotices(call.db, player.id, Board::General));
    record[10] = moneyText(player.earned);
    record[11] = moneyText(referrals.earned);
    record[12] = to_string(referrals.players);
    record[13] = flag(player.signedOut);
    record[14] = flag(player.mayWithdraw());
    record[15] = to_string(player.level());
    record[18] = to_string(requiredVersion);
    record[21] = flag(player.level() == 5);  // VIP
    record[22] = moneyText(player.farmEarned);
    record[23] = to_string(player.farmPoints);
    record[24] = to_string(player.points);
    record[25] = flag(bool(player));
    record[26] = record[27] = to_string(rewardedAdvertPoints);  // Android, iOS
    record[28] = flag(player.phoneVerified);
    return fields(record);
}

Reply saveAvatar(Call& call) {
    const int avatar = call.number("avatar").value_or(0);
    if (avatar < 1 || avatar > avatarCount) return refuse("Böyle bir avatar yok.", Status::BadRequest);
    return say(flag(call.db.run("UPDATE players SET avatar = ? WHERE id = ?", {avatar, caller(call).id}) == 1));
}

}  // namespace

void addProfile(Site& site) {
    site.get("/t1a2/giriskontrol.php", signIn);
    site.get("/t1a2/istatistikguncelle.php", [](Call& call) { return say(to_string(caller(call).points)); });
    site.get("/t1a2/kullanicivericek.php", userRecord);
    site.get("/t1a2/kullanicivericek2.php", userRecord);
    site.get("/t1a2/avatarkaydet.php", saveAvatar);
}

}  // namespace tembarol::server
