// The information pages: the news board, the notifications, twelve horoscope pages, the support page and a small
// chat page.

#include <fmt/format.h>

#include "core/text.h"
#include "local_server/areas/areas.h"
#include "local_server/world/notices.h"
#include "local_server/world/players.h"
#include "local_server/world/units.h"

namespace tembarol::server {
namespace {

// Serves the app's information pages in two ways: short replies through say for the news, the
// notices and the contact form, and HTML through page for the horoscopes, the support text and the
// chat. The news and the horoscopes depend only on the day number and fixed lists, so they change
// once a day and nothing is stored for them. The chat and the contact form look up the caller and
// write to the database. page inserts its body as it stands, so a handler must pass a player's
// text through escaped first.
constexpr int chatLinesShown = 40;
// The form's maxlength of 300 holds only in the browser, so chat cuts the text again before
// storing it.
constexpr std::size_t longestChatLine = 300;

// The order fixes the addresses: addPages serves index 0 as /burc/1 and index 11 as /burc/12.
constexpr std::string_view signNames[] = {"Koç",    "Boğa",  "İkizler", "Yengeç", "Aslan", "Başak",
                                          "Terazi", "Akrep", "Yay",     "Oğlak",  "Kova",  "Balık"};
// horoscope steps through this list by 3 for each sign. Seven entries share no factor with 3, so
// seven neighbouring signs get seven different moods; with nine entries the twelve signs would
// share just three a day.
constexpr std::string_view moods[] = {
    "Bugün enerjin yüksek; yarım kalan işleri bitirmek için güzel bir gün.",
    "Sabırlı ol: acele verilen kararlar yerine dinlenmek sana iyi gelecek.",
    "Bir arkadaşından gelecek haber yüzünü güldürecek; sosyal çevren genişliyor.",
    "Para konularında dikkatli ol, küçük birikimler büyük sevinçler getirir.",
    "Yaratıcılığın parlıyor; yeni bir oyun ya da hobi denemek için uygun bir zaman.",
    "Ailenle geçireceğin vakit sana huzur verecek, telefonu biraz bırak.",
    "Şansın açık! Denediğin her işte küçük de olsa bir kazanç göreceksin.",
};
// news shows three neighbouring entries, so fewer than three would repeat a headline within one
// reply.
constexpr std::string_view headlines[] = {
    "Haftanın turnuvası başladı: Günlük skorlarda ilk üçe girenler ek jeton kazanıyor.",
    "Köy güncellendi: Yeni tarlalar ve daha hızlı hasat seni bekliyor.",
    "Arkadaşını davet et, onun kazancının onda biri senin olsun.",
    "Çevrimiçi düelloda bu hafta iki kat puan!",
};

// Works byte by byte, so the ampersand of an entity just written is not escaped again: a<b becomes
// a&lt;b. Both kinds of quote are covered because chat also puts the result inside a value
// attribute. The bytes of Turkish letters pass through unchanged.
std::string escaped(std::string_view text) {
    std::string html;
    for (const char c : text) switch (c) {
            case '<': html += "&lt;"; break;
            case '>': html += "&gt;"; break;
            case '&': html += "&amp;"; break;
            case '"': html += "&quot;"; break;
            case '\'': html += "&#39;"; break;
            default: html += c;
        }
    return html;
}

// The title is escaped here but the body is not, since it holds markup. The doubled braces in the
// style rules are how fmt writes a single brace; a lone one would be read as a placeholder.
Reply page(std::string title, std::string body) {
    Reply reply;
    reply.type = "text/html; charset=utf-8";
    reply.body = fmt::format(R"(<!doctype html><html lang="tr"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"><title>{}</title>
<style>body{{font-family:sans-serif;background:#1E1650;color:#F6F3FF;margin:0;padding:16px}}
main{{background:#F6F3FF;color:#2A2356;border-radius:24px;padding:16px}}
.line{{border-bottom:1px solid #E5DFFA;padding:6px 0}} .who{{color:#6C4DF6;font-weight:bold}}
input,button{{font-size:16px;padding:8px;border-radius:12px;border:1px solid #D3CAFF}}</style></head>
<body><main>{}</main></body></html>)",
                             escaped(title), body);
    return reply;
}

Reply news(Call& call) {
    const Number day = dayOf(call.now);
    std::string text = fmt::format("Tembarol Gündem — {}\n", timeText(day * secondsPerDay).substr(0, 10));
    // The window moves by one headline a day and wraps round: when the day leaves remainder 3 on
    // division by 4, entries 3, 0 and 1 are shown.
    for (std::size_t i = 0; i < 3; ++i) text += "\n• " + std::string(headlines[(day + i) % std::size(headlines)]);
    return say(text);
}

Reply notices(Call& call) {
    // "~" would end the reply's first field.
    return say(text::replaceAll(readNotices(call.db, caller(call).id, Board::General), "~", "-"));
}

// The sign counts from 0 and is not checked here; addPages passes only valid indexes. On day
// 20000, sign 2 gets mood (20000 + 6) % 7 = 0 and colour (20000 + 2) % 4 = 2, "yeşil".
Reply horoscope(Call& call, int sign) {
    const Number day = dayOf(call.now);
    const std::string_view mood = moods[(day + sign * 3) % std::size(moods)];
    return page(std::string(signNames[sign]) + " burcu",
                fmt::format(R"(<h1>{} burcu</h1><div class="horoscope-detail-tab-content"><p>{}</p>
<p>{} Günün rengi: <b>{}</b>.</p><p>Bu yorum eğlence içindir.</p></div>)",
                            signNames[sign], timeText(day * secondsPerDay).substr(0, 10), mood,
                            std::array{"mor", "altın", "yeşil", "mavi"}[(day + sign) % 4]));
}

Reply supportPage(Call&) {
    return page("Tembarol Destek", R"(<h1>Destek</h1><p>Hesabın, puanların ya da ödemelerinle ilgili bir sorun mu var?
Destek ekibimiz her gün 09:00 ile 22:00 arasında yanında.</p><p>Uygulamadaki <b>Bize Ulaş</b> formundan yazabilir ya da
mesajlaşma uygulamasından destek hattımıza ulaşabilirsin.</p>)");
}

/// The chat: the last lines of everyone, and a form that adds one as the player the address names.
Reply chat(Call& call) {
    const Player player = caller(call, "no");
    // Trimming comes first so that a message of nothing but blanks counts as empty and is not
    // stored.
    const std::string said = std::string(text::trim(call.text("yaz")));
    if (player && !said.empty())
        call.db.run("INSERT INTO chat (player, time, text) VALUES (?, ?, ?)",
                    {player.id, call.now.seconds(), said.substr(0, longestChatLine)});
    std::string lines;
    const auto rows = call.db.rows(R"(
        SELECT p.name, c.time, c.text
        FROM (SELECT id AS line, player, time, text FROM chat ORDER BY id DESC LIMIT ?) c JOIN players p ON p.id = c.player
        ORDER BY c.line)",
                                   {chatLinesShown});
    for (const Row& row : rows)
        lines += fmt::format(R"(<div class="line"><span class="who">{}</span> {}</div>)", escaped(row.text(0)),
                             escaped(row.text(2)));
    if (rows.empty()) lines = "<p>Henüz mesaj yok. İlk sen yaz!</p>";
    // The hidden fields carry the player's details into the next request, where caller reads "no"
    // again. Without a known player there is no form, just a request to sign in.
    const std::string form =
        player ? fmt::format(R"(<form method="get" action="chat.php"><input type="hidden" name="oyuncu" value="{}">
<input type="hidden" name="no" value="{}"><input name="yaz" maxlength="300" placeholder="Mesajın" autocomplete="off">
<button type="submit">Gönder</button></form>)",
                             escaped(call.text("oyuncu")), player.id)
               : "<p>Sohbete yazmak için giriş yapmalısın.</p>";
    return page("Sohbet", "<h1>Sohbet</h1>" + lines + form);
}

Reply contactMessage(Call& call) {
    const Player player = caller(call);
    const std::string subject = call.text("konu"), text = call.text("mesaj");
    if (!player || subject.empty() || text.empty()) return refuse("Mesaj alınamadı.", Status::BadRequest);
    // The insert names no columns, so these values must keep the order of the table's columns. The
    // confirmation follows it, and goes to the General board that notices reads.
    call.db.run("INSERT INTO contact_messages VALUES (?, ?, ?, ?)", {player.id, call.now.seconds(), subject, text});
    notify(call, player.id, Board::General, "Mesajın destek ekibine ulaştı. En kısa sürede yanıtlayacağız.");
    return say("1");
}

}  // namespace

void addPages(Site& site) {
    site.get("/t1a2/mesaj.php", contactMessage);
    site.get("/t1a2/habercek.php", news);
    site.get("/t1a2/bildirimler.php", notices);
    // The lambda copies sign because it runs long after the loop variable is gone; a reference
    // would dangle.
    for (int sign = 0; sign < static_cast<int>(std::size(signNames)); ++sign)
        site.get(fmt::format("/burc/{}", sign + 1), [sign](Call& call) { return horoscope(call, sign); });
    site.get("/whatsapp.html", supportPage);
    site.get("/chat.php", chat);
}

}  // namespace tembarol::server
