#include "duel/points.h"

#include "core/log.h"
#include "shell/bundle.h"
#include "shell/kept_objects.h"
#include "shell/player_file.h"

namespace tembarol::duel {

void creditDuel(const Behaviour& screen, int points) {
    const PlayerFile file(screen.platform());
    std::optional<PlayerData> player = file.read();
    if (!player) return;
    const int total = player->jpuan + points;
    kept<DontDestroy2>(screen).puani = total;
    if (!online(screen)) return;
    if (total >= bundlePoints) {
        // The report's "1" is the bundle reset: the pending points start again and a token is earned.
        bankBundle(screen, Bundle::GameWithToken,
                   request(screen, Server::Main, "t1a2/binpuan2.php").with("id", userId(screen)));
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
