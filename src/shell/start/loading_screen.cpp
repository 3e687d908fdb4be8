/*
 * Builds the short stop on the way to the main menu and moves on from it by itself. Building the
 * scene also creates the kept farm ticker if there is none yet. The screen then writes the bot
 * settings and starts a sequence that copies the ad quota to a kept object and opens the menu a
 * frame later.
 */
#include "shell/start/loading_screen.h"

#include "look/look.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/text/diller.h"

namespace tembarol {
namespace {

using namespace look;

constexpr std::string_view farmTickerName = "FarmIncomeTicker";

/// The ticker runs for the whole life of the app, so it is made on the first pass only.
void ensureFarmTicker(Scene& scene, const LoadingSceneOptions& options) {
    // The kept object is found again by its name on later passes, which prevents a second ticker
    // from running beside the first.
    if (scene.findNamed(farmTickerName)) return;
    Object& ticker = scene.add(std::string(farmTickerName)).keep();
    if (options.farmTicker) options.farmTicker(ticker);
}

}  // namespace

void buildLoadingScene(Scene& scene, const LoadingSceneOptions& options) {
    ensureFarmTicker(scene, options);
    const ui::Widget canvas = menuCanvas(scene, Backdrop::Royal);
    auto& screen = canvas.object().attach<MainMenuLoadingScreen>();
    const ui::Widget middle = canvas.group("Middle").sides(margin).top(620).height(700).column(40, Align::Centre);
    middle.image("Logo", "look/logo").size(300);
    spinner(middle, "Spinner", palette::gold);
    screen.t1 = middle.label("t1", "Yükleniyor...", type::lightHeading).height(80);
}

void MainMenuLoadingScreen::onStart() {
    diller(*this, {{t1, line::loading}});
    settings().set(key::bot, "BotOyuncu");
    settings().set(key::botseviye, "3");
    run(cek());
}

Sequence MainMenuLoadingScreen::cek() {
    // Copied before the wait, so the kept object holds the quota by the time the main menu loads.
    const int quota = settings().get(key::ReklamSayisi);
    kept<AdGecisRek>(*this).reklammiktari = quota;  // 0 when it is missing
    co_await nextFrame();
    loadMainMenu(*this);
}

}  // namespace tembarol
