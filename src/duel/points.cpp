#include "duel/points.h"

#include "core/log.h"
#include "platform/platform.h"
#include "shell/bundle.h"
#include "shell/kept_objects.h"
#include "shell/player_file.h"

namespace tembarol::duel {
namespace {

/// Unlike the games' report, the duel's clears nothing before it leaves: only the server's "1" banks the bundle,
/// and every other reply, a failure among them, leaves the pending points and the tokens as they were. The reply
/// is applied even when the duel screen has gone meanwhile, since the server has credited the bundle by then.
void reportBundle(const Platform& platform, const Request& report, ui::Widget wait) {
    report.send().then([&platform, wait](const Reply& reply) {
        // A failed request counts for nothing here, whatever its page says.
        if (!reply.ok()) return;
        if (reply.says("1")) {
            PlayerFile(platform).change([](PlayerData& player) {
                increase(player.oj);
                player.jpuan = 0;
                player.guncelleme = 1;
            });
        } else if (!reply.says("0")) {
            return;
        }
        if (wait) wait.show(false);
    });
}

}  // namespace

void creditDuel(Behaviour& screen, int points, ui::Widget wait) {
    const PlayerFile file(screen.platform());
    std::optional<PlayerData> player = file.read();
    if (!player) return;
    const int total = player->jpuan + points;
    kept<DontDestroy2>(screen).puani = total;
    if (!online(screen)) return;
    if (total >= bundlePoints) {
        reportBundle(screen.platform(), request(screen, Server::Main, "t1a2/binpuan2.php").with("id", userId(screen)),
                     wait);
        return;
    }
    player->count(&PlayerData::onlinei);
    player->count(&PlayerData::bespuanSkor, points);
    file.write(*player);
}

void pushAdvertCounter(Behaviour& screen) {
    screen.after(1, [&screen] { pushInterstitial(screen, 2); });
}

}  // namespace tembarol::duel
