// Registration, login and the password: what makes a device's guest a member with a name of its own.

#include <algorithm>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "core/text.h"
#include "local_server/areas/areas.h"
#include "local_server/world/notices.h"
#include "local_server/world/passwords.h"
#include "local_server/world/players.h"
#include "local_server/world/referrals.h"
#include "local_server/world/units.h"

namespace tembarol::server {
namespace {

using std::to_string;

// A login that sends a lower "v", or none, which counts as 0, is told to update before its name
// and password are looked at.
constexpr int oldestVersion = 5;
constexpr std::size_t shortestPassword = 6, longestName = 20, shortestName = 3;
constexpr std::string_view tooManyTries = "Bu hesaba çok fazla yanlış şifre denendi. Biraz sonra yeniden dene.";

bool plausibleEmail(std::string_view email) {
    const auto at = email.find('@');
    return at != std::string_view::npos && at > 0 && email.find('.', at) != std::string_view::npos &&
           email.find_first_of(" \t\n") == std::string_view::npos && email.back() != '.';
}

// The length is counted in bytes, so a letter that UTF-8 writes in two, such as "ş", counts twice
// towards both limits. The barred characters and the hidden ones are refused wherever they stand
// in the name.
bool acceptableName(std::string_view name) {
    return name.size() >= shortestName && name.size() <= longestName &&
           name.find_first_of("<>&\"'~`") == std::string_view::npos &&
           std::ranges::none_of(text::decode(name), text::isHidden);
}

// Turns a device's guest into a member. The cheap checks come first and the hash after them, so a
// request that is bound to fail does not pay for hashing. Each refusal has its own one-digit code,
// and the first test that fails decides which one is sent.
Reply signUp(Call& call, Passwords& passwords) {
    constexpr std::string_view empty = "0", nameTaken = "1", emailTaken = "2", failed = "3", done = "4", badEmail = "5",
                               badNameOrPassword = "6";
    const std::string name = call.text("id"), password = call.text("sifre"), email = call.text("email");
    const std::string uid = call.text("uid");
    if (folded(name).empty() || password.empty() || email.empty()) return say(empty);
    if (!plausibleEmail(email)) return say(badEmail);
    if (!acceptableName(name) || password.size() < shortestPassword) return say(badNameOrPassword);
    // Run once before the hash and once after it. The name is tested before the address, so when
    // both are taken the reply is the code for the name.
    const auto taken = [&]() -> std::optional<std::string_view> {
        if (findPlayerNamed(call.db, name)) return nameTaken;
        if (call.db.row("SELECT 1 FROM players WHERE email = ? COLLATE NOCASE", {email})) return emailTaken;
        return std::nullopt;
    };
    if (const auto code = taken()) return say(*code);
    if (uid.empty()) return say(failed);
    const std::string hash = passwords.hash(call, password);
    // Another registration may have taken the name or the address while the password was hashed.
    if (const auto code = taken()) return say(*code);

    // The device's guest becomes the member and keeps what it has won; a device of another member gets a new one.
    Number id = call.db.number(
        "SELECT player FROM devices JOIN players ON id = player WHERE uid = ? AND kind = 'guest'", {uid});
    // No guest was found on this device: it is unknown, has no player or belongs to a member. The
    // new guest's row is what the UPDATE below turns into the member.
    if (id == 0) id = createGuest(call).id;
    // The row keeps its id, so whatever is stored under the guest's id belongs to the member from
    // here on. folded_name has to be written together with name, or the two would disagree.
    call.db.run(R"(
        UPDATE players SET kind = 'member', name = ?, folded_name = ?, password_hash = ?, email = ?, signed_out = 0
        WHERE id = ?)",
                {name, folded(name), hash, email, id});
    bindDevice(call.db, uid, id);
    notify(call, id, Board::General, fmt::format("Hesabın oluşturuldu. Hoş geldin, {}!", name));
    return say(done);
}

// Checks the version, then empty fields, then the password, and on success ties the device to the
// account. The reply's first field is the outcome code; the account's figures follow it on success
// alone.
Reply logIn(Call& call, Passwords& passwords) {
    constexpr std::string_view empty = "0", wrong = "1", welcome = "2", blocked = "4", update = "5";
    const std::string name = call.text("id"), password = call.text("sifre");
    if (call.number("v").value_or(0) < oldestVersion) return say(update);
    if (folded(name).empty() || password.empty()) return say(empty);
    const Player found = findPlayerNamed(call.db, name);
    // An unknown name skips the password check and ends in the same "wrong" reply as a bad
    // password.
    const auto checked = found ? passwords.check(call, found.id, password) : Passwords::Checked{};
    // Tested before the member, so that a blocked account gets its own code rather than "wrong".
    if (checked.blocked) return say(blocked);
    const Player& player = checked.member;
    if (!player) return say(wrong);

    // Undoes the mark that signOut leaves on the account.
    call.db.run("UPDATE players SET signed_out = 0 WHERE id = ?", {player.id});
    bindDevice(call.db, call.text("uid"), player.id);
    const auto balance = moneyText(player.balance);
    // Values are told apart by position alone, so a new one belongs at the end. Counted from 0,
    // the balance fills both field 5 and field 7.
    return fields({std::string(welcome), to_string(player.id), player.name, flag(player.emailVerified),
                   to_string(player.tokens), balance, to_string(player.level()), balance,
                   moneyText(referralTotals(call.db, player.id).earned), to_string(player.avatar)});
}

/// The stand-in can send no mail: the new password goes to the account's notifications, which a device that is
/// still signed in shows.
Reply resetPassword(Call& call, Passwords& passwords) {
    const std::string email = call.text("email");
    if (!plausibleEmail(email)) return refuse("Geçerli bir e-posta adresi yok.", Status::BadRequest);
    const Number id =
        call.db.number("SELECT id FROM players WHERE email = ? COLLATE NOCASE AND kind = 'member'", {email});
    if (id != 0) {
        // Numbers in this range have exactly eight hexadecimal digits, so the temporary password
        // also meets the minimum of six characters.
        const std::string temporary = fmt::format("{:08x}", call.random.between(0x10000000, 0x7fffffff));
        const std::string hash = passwords.hash(call, temporary);
        call.db.run("UPDATE players SET password_hash = ? WHERE id = ?", {hash, id});
        notify(call, id, Board::General, fmt::format("Şifren sıfırlandı. Geçici şifren: {}", temporary));
    }
    // The same answer either way, so that nobody learns which addresses have an account.
    return say("Bu adrese bir hesap bağlıysa, yeni şifren gönderildi.");
}

// The account is the one named by "id", and the old password is what proves the right to change
// it. That proof comes before the checks on the new password, so their messages are seen only by
// someone who knows the old one.
Reply changePassword(Call& call, Passwords& passwords) {
    const std::string current = call.text("eski"), next = call.text("yeni1"), again = call.text("yeni2");
    const Number id = call.number("id").value_or(0);
    const auto checked = passwords.check(call, id, current);
    if (checked.blocked) return say(tooManyTries);
    if (!checked.member) return say("Mevcut şifren yanlış.");
    if (next != again) return say("Yeni şifreler birbirini tutmuyor.");
    if (next.size() < shortestPassword)
        return say(fmt::format("Yeni şifre en az {} karakter olmalı.", shortestPassword));
    // The UPDATE below reports how many rows it changed; 0 means that no member with this id is
    // left, and the caller gets the same message as for a wrong password.
    const std::string hash = passwords.hash(call, next);
    // The account may have gone while the password was hashed.
    if (call.db.run("UPDATE players SET password_hash = ? WHERE id = ? AND kind = 'member'", {hash, id}) == 0)
        return say("Mevcut şifren yanlış.");
    return say("Şifren güncellendi.");
}

// Every device of the account is signed out with it.
Reply deleteAccount(Call& call) {
    const Player player = caller(call);
    // The request must carry "hesapsil=onay" as an explicit confirmation, and a guest cannot be
    // deleted this way.
    if (!player || player.kind != Kind::Member || call.text("hesapsil") != "onay")
        return refuse("Bu hesap silinemez.", Status::BadRequest);
    // The device rows stay and merely lose their player, so that none points at the row deleted
    // next.
    call.db.run("UPDATE devices SET player = NULL WHERE player = ?", {player.id});
    call.db.run("DELETE FROM players WHERE id = ?", {player.id});
    return say("1");
}

// Signs the account out on all its devices, not just the calling one. The signed_out mark stays
// until a login clears it.
Reply signOut(Call& call) {
    const Player player = caller(call, "git");
    if (!player) return say("0");
    call.db.run("UPDATE devices SET player = NULL WHERE player = ?", {player.id});
    call.db.run("UPDATE players SET signed_out = 1 WHERE id = ?", {player.id});
    return say("1");
}

}  // namespace

void addAccounts(Site& site) {
    // The four password scripts share this one object. Each handler holds a copy of the pointer,
    // which keeps the object alive after this function returns.
    const auto passwords = std::make_shared<Passwords>(site);
    const auto withPasswords = [passwords](Reply (*script)(Call&, Passwords&)) {
        return [passwords, script](Call& call) { return script(call, *passwords); };
    };
    site.get("/t1a2/kayitislem.php", withPasswords(signUp));
    site.get("/t1a2/loginislem.php", withPasswords(logIn));
    site.get("/t1a2/sorusayisi.php", [](Call&) { return say("755~885~1218~1191"); });
    site.get("/password/index.php", withPasswords(resetPassword));
    site.get("/t1a2/kullaniciguncelle.php", withPasswords(changePassword));
    site.get("/t1a2/cikisyap.php", deleteAccount);
    site.get("/t1a2/cikis.php", signOut);
}

}  // namespace tembarol::server
