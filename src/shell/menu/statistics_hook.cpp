#include "shell/menu/statistics_hook.h"

#include "engine/engine.h"
#include "shell/game_registry.h"
#include "shell/keys.h"
#include "shell/menu/main_menu.h"

namespace tembarol {

void startStatisticsUpload(anamenu&) {
    // The upload of the day's statistics starts here; until it exists the file simply stays marked changed.
}

void dailyReset(const anamenu& menu, PlayerData& player) {
    player.beginDay(menu.platform().clock.now().date());
    Settings& settings = menu.settings();
    resetArcadeCounters(settings);
    for (IntKey day : {key::gunlukGorev, key::reklamYedek, key::jetonYedek}) settings.set(day, 0);
}

}  // namespace tembarol
