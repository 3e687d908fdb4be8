// The referrals page: how many players the account brought, and what each has earned it, in the player's language.

#include <fmt/format.h>

#include "local_server/areas/areas.h"
#include "local_server/world/players.h"
#include "local_server/world/referrals.h"
#include "local_server/world/units.h"

namespace tembarol::server {
namespace {

struct Wording {
    std::string_view none, intro, line, total;
};

constexpr Wording turkish{
    "Henüz kimseyi davet etmedin. Davet bağlantını ana menüden paylaş; arkadaşların kazandıkça sen de onda birini "
    "kazan.",
    "Davet ettiğin oyuncular:", "• {} — sana {} TL kazandırdı", "Toplam kazancın: {} TL"};
constexpr Wording english{
    "You have not invited anyone yet. Share your invitation link from the main menu and earn a tenth of what your "
    "friends win.",
    "Players you invited:", "• {} — earned you {} TL", "Your total: {} TL"};

Reply referralPage(Call& call) {
    const Player player = caller(call);
    const Wording& words = call.text("dil") == "tr" ? turkish : english;
    const auto invited = call.db.rows(R"(
        SELECT name, referrals.earned FROM referrals JOIN players ON id = referrals.player
        WHERE referrer = ? ORDER BY referrals.earned DESC, name)",
                                      {player.id});
    std::string text(invited.empty() ? words.none : words.intro);
    for (const Row& row : invited)
        text += "\n" + fmt::format(fmt::runtime(words.line), row.text(0), moneyText(row.number(1)));
    if (!invited.empty())
        text += "\n\n" + fmt::format(fmt::runtime(words.total), moneyText(referralTotals(call.db, player.id).earned));
    return fields({std::to_string(invited.size()), text});
}

}  // namespace

void addReferralPage(Site& site) {
    site.get("/t1a2/referanslar.php", referralPage);
}

}  // namespace tembarol::server
