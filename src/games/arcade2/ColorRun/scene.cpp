// The colour-run screen: the camera that follows the ball, and the panels of the game.
#include "games/arcade2/ColorRun/scene.h"

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "games/arcade/keys.h"
#include "games/arcade2/ColorRun/color_run.h"
#include "games/arcade2/common/panels.h"
#include "games/frame/frame_layout.h"
#include "shell/text/design_texts.h"

namespace tembarol::color_run {

using namespace look;

// Handlers below capture menus and shop by reference. Both names are references to objects that
// outlive this call, so the captures stay good; panel handles made here as plain locals are
// captured by value.
void buildScene(Scene& scene) {
    // Wide enough for the arenas on any portrait screen.
    Camera& camera = addCamera(scene, std::max(4.f, (1080.f / 1920.f - 0.485f) * -11 + 6));
    // Off at first because nothing in this function sets its player. It must be given one before
    // it is switched on.
    camera.object().attach<CameraFollow>().setEnabled(false);
    GameRewardFrame& frame = addFrame(scene, {.game = GameId::ColourRun, .variant = GameRewardFrame::Variant::Light});
    const ui::Widget canvas = gameCanvas(scene, Backdrop::Space);
    canvas.object().attach<DesignTexts>();

    // The rest of the function fills widgets in place through ui, so a handler that reads
    // menus.widgets when pressed finds the finished set.
    auto& menus = scene.add("GameManager").attach<Menus>();
    menus.frame = &frame;
    Menus::Widgets& ui = menus.widgets;

    ui.gameplayMenu = canvas.group("gameplayMenu").hide();
    homeButton(ui.gameplayMenu, frame);
    ui.score = arcade::scoreText(ui.gameplayMenu, "score", "0");
    ui.pauseButton = answersBackKey(iconButton(ui.gameplayMenu, "pause", "pause")).right(margin).top(36);
    ui.pauseButton.onClick(menus, &Menus::ShowPauseMenu);

    ui.mainMenu =
        arcade::menuPanel(canvas,
                          {.picture = "games/ColorRun/logo",
                           .title = "Renkli Yol",
                           .hint = "Parmağını kaydırıp yönlendir. Kendi rengindekileri kır, ötekilerden uzak dur!",
                           .shop = "Mağaza",
                           .stats = "İstatistik",
                           .settings = "Ayarlar",
                           .accent = palette::pink},
                          frame);
    // Three buttons share the second row, so the card takes more of the width.
    ui.mainMenu.card.sides(56);
    // Play calls the animation method, not StartTheGame itself; StartTheGame is handed to the
    // transition at the end of this function.
    ui.mainMenu.play.onClick(menus, &Menus::StartTheGameFadeInFadeOutAnimation);
    ui.mainMenu.stats.onClick(menus, &Menus::ShowStatsMenu);

    // The gift: a button while one is due, and the time to the next.
    auto& gift = ui.mainMenu.root.object().attach<DailyGift>();
    const ui::Widget giftRow = ui.mainMenu.root.group("Gift").sides(56).top(180).height(110).row(20);
    gift.giftButton = button(giftRow, "giftButton", "Hediye", "gift", palette::gold).width(260).hide();
    gift.giftTimer = giftRow.label("giftTimer", "NEXT GIFT: 23:59:59", type::lightHeading.sized(38)).weight(1);
    const Dialog giftPanel = dialog(canvas, "giftMenu", "Hediye", Picture::emoji("🎁"));
    giftPanel.card.label("Amount", "+0", type::title.sized(110).colored(palette::gold)).height(140);
    // giftPanel is captured by value: it is a local, and a reference to it would dangle once the
    // scene is built.
    button(giftPanel.card, "close", "Tamam", "check", palette::green).onClick([&menus, giftPanel] {
        menus.hide(giftPanel.root);
    });
    // Both components hold the same panel, so hiding it through Menus also closes what DailyGift
    // knows as its gift.
    gift.gift = giftPanel.root;
    ui.giftMenu = giftPanel.root;
    gift.giftButton.onClick(gift, &DailyGift::GetGift);

    auto& shop = arcade::skinShopPanel(canvas);
    shop.shopClip = "ColorRun/shop";
    shop.deniedClip = "ColorRun/denied";
    shop.closeShop = [&menus, &shop] { menus.hide(shop.widgets.root); };
    menus.shop = &shop;
    // DailyGift gets the shop's own star label, so the shop panel must exist before this line.
    gift.numberOfStars = shop.widgets.stars;
    answersBackKey(iconButton(shop.widgets.root.find("Card/Head"), "closeShop", "close", palette::red))
        .onClick([&menus, &shop] { menus.hide(shop.widgets.root); });
    // Order matters: the setting for item 1 is written before the refresh, so the refresh works
    // from it, and the panel is shown last with its contents up to date.
    ui.mainMenu.shop.onClick([&menus, &shop] {
        shop.settings().set(arcade::key::Item(1), 1);
        shop.refresh();
        menus.show(shop.widgets.root);
    });

    ui.statsMenu = arcade::statsPanel(
        canvas, "İstatistikler",
        {"LastScore", "BestScore", "ItemsOwned", "StarsCollected", "DestroyedObjects", "GamesPlayed"});
    // Looks the panel up in menus.widgets at press time, so no local handle has to be captured.
    ui.statsMenu.close.onClick([&menus] { menus.hide(menus.widgets.statsMenu.dialog.root); });

    const Dialog options = dialog(canvas, "settingsMenu", "Ayarlar");
    options.card.label("VolumeCaption", "Ses", type::heading).height(60);
    // The value goes straight to the engine's Audio service as the slider moves. Unlike the
    // vibration choice below, this handler writes nothing to the settings.
    slider(options.card, "volumeSlider", 0, 1, 1).as<ui::Slider>().changed.add(menus, [&menus](float value) {
        menus.engine().service<Audio>().volume = value;
    });
    const ui::Widget vibrationRow =
        options.card.panel("VibrationRow", surface::well).height(130).row(24).padding(36, 0);
    vibrationRow.label("Caption", "Titreşim", type::heading.left()).weight(1);
    ui.vibrationToggle = toggle(vibrationRow, "vibrationToggle", false);
    // Vibration is an IntKey, so the switch is stored as 1 or 0.
    ui.vibrationToggle.as<ui::Toggle>().changed.add(menus,
                                                    [&menus](bool on) { menus.settings().set(Vibration, on ? 1 : 0); });
    button(options.card, "close", "Tamam", "check", palette::green).onClick([&menus, options] {
        menus.hide(options.root);
    });
    ui.settingsMenu = options.root;
    ui.mainMenu.settings.onClick([&menus] { menus.show(menus.widgets.settingsMenu); });

    // Resume closes the pause menu directly, while replay and menu call the animation methods and
    // leave the current run.
    const arcade2::RunPanels panels =
        arcade2::runPanels(canvas, frame, "Oyun Bitti", "games/ColorRun/logo",
                           {.resume = [&menus] { menus.HidePauseMenu(); },
                            .replay = [&menus] { menus.ReplayFadeInFadeOutAnimation(); },
                            .menu = [&menus] { menus.BackToTheMainMenuFadeInFadeOutAnimation(); }});
    ui.pauseMenu = panels.pause;
    ui.gameOverMenu = panels.over;

    // The place in this list is the action's number: 0 starts, 1 returns to the menu, 2 replays.
    // The truck screen has 0 and 1 the other way round, so a number passed to start fits only its
    // own screen's list.
    menus.menuAnimation = &arcade::addTransition(
        canvas,
        {[&menus] { menus.StartTheGame(); }, [&menus] { menus.BackToTheMainMenu(); }, [&menus] { menus.Replay(); }});
}

}  // namespace tembarol::color_run
