// The points of watched adverts, and the bundle report once they reach a thousand.

#include "core/log.h"
#include "platform/platform.h"
#include "shell/adverts/ad_caller.h"
#include "shell/bundle.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/player_file.h"
#include "shell/text/diller.h"

namespace tembarol {
namespace {

using P = PlayerData;

constexpr float bundleOverlaySeconds = 5;
constexpr std::string_view bundleAccepted = " 1";

}  // namespace

Sequence aDCaller::puancek() {
    const Reply reply = co_await request(*this, Server::Main, "t1a2/puanlar.php").send();
    if (!reply.ok()) co_return;
    const Fields table = reply.strippedList();
    std::array<int, 10> points{};
    for (int field = 0; field < 10; ++field) points[field] = table.integer(field);
    std::copy_n(points.begin(), 5, a.begin());
    std::copy_n(points.begin() + 5, 5, i.begin());
}

void aDCaller::gecisReklamPuani() {
    credit(0, true);
}

void aDCaller::puanver() {
    if (settings().get(key::sandik) != 0) return;
    if (kept<DontDestroy>(*this).oyunaktif == 1 || !online(*this)) return;
    odulVerildi();
    credit(settings().get(key::extrapuan), false);
}

void aDCaller::odulVerildi() {
    PlayerFile(platform()).changeOnline([](PlayerData& player) { player.count(&PlayerData::odulverildi); });
}

void aDCaller::credit(int points, bool withLevelAndBonus) {
    const PlayerFile file(platform());
    std::optional<PlayerData> player = file.read();
    if (!player || !online(*this)) return;
    int total = saturatingSum(player->jpuan, points);
    if (withLevelAndBonus) {
        const std::string system = settings().get(key::platform);
        const int level = player->os;
        const bool known = level >= 1 && level <= 5;
        const int levelPoints = !known ? 0 : system == "android" ? a[level - 1] : system == "ios" ? i[level - 1] : 0;
        total = saturatingSum(saturatingSum(total, levelPoints), dailyBonus(settings(), *player));
    }
    kept<DontDestroy2>(*this).puani = total;
    if (total >= bundlePoints) {
        fillLabels(contentText(*this), {{bekle.find("Text"), line::bankingPoints}});
        bekle.show();
        run(puanona());
        return;
    }
    player->jpuan = total;
    file.write(*player);
}

Sequence aDCaller::puanona() {
    const Reply reply = co_await bankBundle(*this, Bundle::Advert);
    veri3 = reply.body().empty() ? "" : reply.strippedText();
    log::info("{}", veri3);
    // The reply is read whatever the outcome, an error page too; anything but the server's yes ends the wait.
    if (veri3 != bundleAccepted) {
        bekle.hide();
        co_return;
    }
    co_await realSeconds(bundleOverlaySeconds);
    bekle.hide();
}

}  // namespace tembarol
