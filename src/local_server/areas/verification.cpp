// Verifying the phone number and the e-mail address. The stand-in sends no mail or text message: the code comes
// back in the reply, and the e-mail link waits among the account's notifications.

#include <fmt/format.h>

#include "local_server/areas/areas.h"
#include "local_server/world/notices.h"
#include "local_server/world/players.h"

namespace tembarol::server {
namespace {

constexpr std::size_t shortestNumber = 10, longestNumber = 13;

/// Created on first use: the e-mail codes belong to this area alone.
void ensureEmailCodes(Database& db) {
    db.script("CREATE TABLE IF NOT EXISTS email_codes (player INTEGER PRIMARY KEY, code TEXT)");
}

std::string digitsOf(std::string_view typed) {
    std::string digits;
    for (const char c : typed)
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c != ' ' && c != '+' && c != '-')
            return {};
    return digits;
}

Reply sendPhoneCode(Call& call) {
    const Player player = caller(call);
    if (!player || player.kind != Kind::Member) return say("Önce bir hesap oluşturmalısın.");
    if (player.phoneVerified) return say("Telefon numaran zaten doğrulanmış.");
    const std::string number = digitsOf(call.text("telefon"));
    if (number.size() < shortestNumber || number.size() > longestNumber)
        return say("Geçerli bir telefon numarası yaz.");
    const std::string code = std::to_string(call.random.between(100000, 999999));
    call.db.run("UPDATE players SET phone_code = ? WHERE id = ?", {code, player.id});
    return fields({"onaylandı", fmt::format("Deneme sunucusu kısa mesaj gönderemez; kodun: {}", code)});
}

Reply confirmPhoneCode(Call& call) {
    const Player player = caller(call);
    const std::string typed = call.text("kod");
    const auto stored = call.db.row("SELECT phone_code FROM players WHERE id = ?", {player.id});
    if (!player || !stored || stored->text(0).empty() || stored->text(0) != typed) return say("Kod yanlış.");
    call.db.run("UPDATE players SET phone_verified = 1, phone_code = '' WHERE id = ?", {player.id});
    return say("başarılı");
}

// The key `email` carries the user id.
Reply sendEmailLink(Call& call) {
    const Player player = caller(call, "email");
    const auto email = call.db.row("SELECT email FROM players WHERE id = ?", {player.id});
    if (!player || player.emailVerified || !email || email->text(0).empty()) return say("0");
    ensureEmailCodes(call.db);
    const std::string code =
        fmt::format("{:08x}{:08x}", call.random.between(0, 0x7fffffff), call.random.between(0, 0x7fffffff));
    call.db.run("REPLACE INTO email_codes VALUES (?, ?)", {player.id, code});
    notify(call, player.id, Board::General,
           fmt::format("E-posta adresini doğrulamak için bu bağlantıyı aç: {}/test/epostaonay.php?kod={}", call.origin,
                       code));
    return say("1");
}

Reply confirmEmail(Call& call) {
    ensureEmailCodes(call.db);
    const std::string code = call.text("kod");
    const Number player = code.empty() ? 0 : call.db.number("SELECT player FROM email_codes WHERE code = ?", {code});
    Reply page;
    page.type = "text/html; charset=utf-8";
    if (player == 0) {
        page.status = Status::NotFound;
        page.body = "<!doctype html><meta charset=utf-8><title>Tembarol</title><p>Bu bağlantı geçersiz.</p>";
        return page;
    }
    call.db.run("UPDATE players SET email_verified = 1 WHERE id = ?", {player});
    call.db.run("DELETE FROM email_codes WHERE player = ?", {player});
    page.body = "<!doctype html><meta charset=utf-8><title>Tembarol</title><p>E-posta adresin doğrulandı.</p>";
    return page;
}

}  // namespace

void addVerification(Site& site) {
    site.get("/t1a2/telefon.php", sendPhoneCode);
    site.get("/t1a2/telefononay.php", confirmPhoneCode);
    site.get("/test/dogrulamalinki.php", sendEmailLink);
    site.get("/test/epostaonay.php", confirmEmail);
}

}  // namespace tembarol::server
