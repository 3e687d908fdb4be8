#include "shell/bundle.h"

#include "platform/platform.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/player_file.h"

namespace tembarol {
namespace {

void putBack(const Platform& platform, Bundle kind, int points) {
    PlayerFile(platform).change([&](PlayerData& player) {
        increase(player.jpuan, points);
        if (kind == Bundle::GameWithToken) increase(player.oj, -1);
    });
    // The daily reset may have zeroed the count meanwhile.
    if (kind == Bundle::Advert && platform.settings.get(key::jetonYedek) > 0)
        platform.settings.add(key::jetonYedek, -1);
}

}  // namespace

int dailyBonus(const Settings& settings, const PlayerData& player) {
    return player.bespuanSkor >= dailyBonusPoints ? settings.get(key::bespuan) : 0;
}

Pending<Reply> bankBundle(const Behaviour& sender, Bundle kind) {
    Request report = request(sender, Server::Main, "t1a2/binpuan.php").with("id", userId(sender));
    if (kind == Bundle::Advert)
        report.with("islem", "odullureklam");
    else
        report.with("uid", sender.settings().get(key::uid));
    return bankBundle(sender, kind, report.with("platform", sender.settings().get(key::platform)));
}

Pending<Reply> bankBundle(const Behaviour& sender, Bundle kind, const Request& report) {
    const Platform& platform = sender.platform();
    int cleared = 0;
    const bool written = PlayerFile(platform).change([&](PlayerData& player) {
        cleared = std::exchange(player.jpuan, 0);
        if (kind == Bundle::GameWithToken) increase(player.oj);
    });
    if (!written) {
        const Pending<Reply> failure;
        failure.resolve({});
        return failure;
    }
    if (kind == Bundle::Advert) platform.settings.add(key::jetonYedek);

    const Pending<Reply> outcome = report.send();
    outcome.then([&platform, kind, cleared](const Reply& reply) {
        if (reply.neverSent()) putBack(platform, kind, cleared);
    });
    return outcome;
}

}  // namespace tembarol
