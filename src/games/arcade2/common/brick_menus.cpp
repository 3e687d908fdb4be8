/*
 * Runs the flow that the brick games share, from start menu to run, pause, game over and back, and
 * builds the panels for it. Leaving a run reloads the scene, and a flag in the settings tells the
 * next onStart whether to open the menu or go straight into a run. Game-specific steps go through
 * the virtual methods steer, resetRun, showBest and restartRun. The builder functions fill the
 * struct behind panels(), and addStartMenu has to come before addShop, which hangs its parts on
 * that menu.
 */
#include "games/arcade2/common/brick_menus.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "games/arcade/keys.h"
#include "games/frame/frame_layout.h"
#include "look/effects.h"

namespace tembarol::arcade2 {

using namespace look;

void BrickMenus::onStart() {
    resetRun();
    time().scale = 1;
    arcade::keepMusic(scene(), fmt::format("{}/music", sounds()));
    panels().numberOfStarsMainMenu.setText(std::to_string(settings().get(key::numberOfStars)));
    showBest();
    // The request is cleared before the run starts, so it works once and a later load opens the
    // start menu.
    if (settings().get(arcade::key::restartTheGame) == 1) {
        settings().set(arcade::key::restartTheGame, 0);
        restartRun();
    }
}

void BrickMenus::BallsShop() {
    click();
    shop->open();
}

void BrickMenus::ExitBallsShop() {
    click();
    shop->close(panels().numberOfStarsMainMenu);
}

void BrickMenus::ShowPauseMenu() {
    arcade2::play(*this, "pause");
    steer(false);
    // Stops scaled time; HidePauseMenu, or either way of leaving the run, sets it back to 1.
    time().scale = 0;
    panels().pause.dialog.root.show();
}

void BrickMenus::HidePauseMenu() {
    click();
    steer(true);
    // Always back to normal speed, even if the pause came during the fivefold one.
    time().scale = 1;
    panels().pause.dialog.root.hide();
}

void BrickMenus::SpeedUpGame() {
    click();
    time().scale = 5;
    panels().speedUpButton.hide();
}

void BrickMenus::RestartGame() {
    if (restartClicks) click();
    // Kept in the settings because the scene's own objects do not outlast the reload.
    settings().set(arcade::key::restartTheGame, 1);
    resetRun();
    time().scale = 1;
    scene().reload();
}

// Like RestartGame but without the request flag, so the reloaded scene stays at its menu.
void BrickMenus::ExitToMainMenu() {
    click();
    resetRun();
    time().scale = 1;
    scene().reload();
}

void BrickMenus::showGameOver(const std::string& score, const std::string& best) {
    steer(false);
    arcade2::play(*this, "gameover");
    arcade::GameOverPanel& over = panels().over;
    over.score.setText(score);
    over.best.setText(best);
    over.dialog.root.show();
    popsIn(over.dialog.card);
    // Without an active camera the shake is skipped and the flash still plays.
    if (Camera* camera = activeCamera(scene())) camera->shake(0.2f, 0.4f);
    flash(scene());
}

void addStartMenu(ui::Widget canvas, BrickMenus& menus, const arcade::MenuContent& content) {
    arcade::MenuPanel& menu = menus.panels().mainMenu;
    // Replaces the whole struct, so anything that reads or wires its widgets must come later.
    menu = arcade::menuPanel(canvas, content, *menus.frame);
    menu.card.top(420);
    menu.best.height(110);
    menu.play.onClick(menus, &BrickMenus::StartTheGame);
}

BallShop& addShop(ui::Widget canvas, BrickMenus& menus) {
    BrickPanels& ui = menus.panels();
    ui.mainMenu.shop.onClick(menus, &BrickMenus::BallsShop);
    ui.numberOfStarsMainMenu =
        pill(ui.mainMenu.root, "numberOfStarsMainMenu", "games/BrickBreaker/star", "0").right(margin).top(260);
    BallShop& shop = ballShopPanel(canvas, menus.sounds());
    shop.widgets.close.onClick(menus, &BrickMenus::ExitBallsShop);
    menus.shop = &shop;
    return shop;
}

void addRunPanels(ui::Widget canvas, BrickMenus& menus, std::string overTitle, Picture overPicture,
                  std::string continueCaption) {
    BrickPanels& ui = menus.panels();
    ui.pause = arcade::pausePanel(canvas, *menus.frame);
    ui.pause.resume.onClick(menus, &BrickMenus::HidePauseMenu);
    ui.pause.restart.onClick(menus, &BrickMenus::RestartGame);

    ui.over = arcade::gameOverPanel(canvas, *menus.frame, std::move(overTitle), std::move(overPicture));
    ui.continueButton = button(ui.over.dialog.card, "continue", std::move(continueCaption), "play", palette::green);
    // Moving the later buttons to the end, one by one, leaves continue ahead of them: replay,
    // menu, continue becomes menu, continue, replay and then continue, replay, menu. Names the
    // card does not have are skipped.
    for (const char* later : {"replay", "menu", "arkadas", "anamenu"})
        if (Object* later_button = ui.over.dialog.card.object().find(later)) later_button->bringToFront();
    ui.continueButton.onClick(menus, &BrickMenus::ContinueGame);
    ui.over.replay.onClick(menus, &BrickMenus::RestartGame);
    ui.over.menu.onClick(menus, &BrickMenus::ExitToMainMenu);
}

}  // namespace tembarol::arcade2
