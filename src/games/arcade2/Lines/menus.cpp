// The game's menus: the sizes, the tutorial, the looks, pause and the end.
#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "games/arcade2/Lines/lines.h"
#include "look/effects.h"

namespace tembarol::lines {
namespace {

using namespace look;

// Clip names are given relative to the game's own sound folder, so "button" asks for
// "Lines/button".
void play(const Behaviour& caller, std::string_view clip) {
    playSound(caller, fmt::format("Lines/{}", clip));
}

}  // namespace

// The two setters at the end are given the values already stored. The write changes nothing, but
// each setter also shows the arrow of the chosen option, so the settings panel agrees with the
// saved choice from the start.
void Menus::onStart() {
    vars(*this).ResetAllVariables();
    arcade::keepMusic(scene(), "Lines/music");
    setTileType(settings().get(TileType));
    setBallType(settings().get(BallType));
}

void Menus::click() {
    play(*this, "button");
}

void Menus::ShowLevelSelectMenu() {
    click();
    widgets.mainButtons.hide();
    widgets.levelSelectButtons.show();
    popsIn(widgets.levelSelectButtons);
}

void Menus::HideLevelSelectMenu() {
    click();
    widgets.levelSelectButtons.hide();
    widgets.mainButtons.show();
    popsIn(widgets.mainButtons);
}

// The board is square, so one size fills both counts. Size and mode are stored before the
// transition begins, because its step 1 is StartTheGame, which picks the best-score key from
// currentMode.
void Menus::startSized(int size, int mode) {
    click();
    pathFinder->numberOfRows = pathFinder->numberOfColumns = size;
    vars(*this).currentMode = mode;
    transition->start(1);
}

void Menus::GameRestartTransitionAnmation() {
    click();
    transition->start(2);
}

void Menus::BackToTheMainMenuTrasitionAnimation() {
    click();
    transition->start(0);
}

// Only reads the run's variables, so they must be reset beforehand; onStart, RestartTheGame and
// BackToTheMainMenu do that.
void Menus::StartTheGame() {
    widgets.mainMenuUI.hide();
    widgets.gameplayUI.show();
    frame->roundStart();
    pathFinder->setEnabled(true);
    const Vars& run = vars(*this);
    widgets.score.setText(fmt::format("Puan: {}", run.score));
    widgets.bestScore.setText(fmt::format("BEST: {}", settings().get(bestScoreKey(run.currentMode))));
}

// The holder itself stays and only its children go, so the lookup by name still works for the next
// board. Without a holder nothing happens.
void Menus::DestroyAllTiles() {
    if (Object* tiles = scene().findNamed("Tiles")) tiles->destroyChildren();
}

// The pathfinder is switched off before its tiles go, and StartTheGame switches it on again. That
// start is queued with a zero delay instead of being called in line, so the reset and the hiding
// come first.
void Menus::RestartTheGame() {
    pathFinder->setEnabled(false);
    DestroyAllTiles();
    vars(*this).ResetAllVariables();
    widgets.pauseMenuUI.root.hide();
    widgets.gameOverMenuUI.dialog.root.hide();
    after(0, [this] { StartTheGame(); });
}

void Menus::BackToTheMainMenu() {
    DestroyAllTiles();
    widgets.mainMenuUI.show();
    widgets.gameplayUI.hide();
    pathFinder->setEnabled(false);
    vars(*this).ResetAllVariables();
    // The card returns to its main buttons, because a game is started from the size buttons and
    // they would otherwise still be showing.
    widgets.mainButtons.show();
    widgets.levelSelectButtons.hide();
    widgets.pauseMenuUI.root.hide();
    widgets.gameOverMenuUI.dialog.root.hide();
}

void Menus::PauseMenu() {
    click();
    widgets.pauseMenuUI.root.show();
}

void Menus::ClosePauseMenu() {
    click();
    widgets.pauseMenuUI.root.hide();
}

void Menus::ShowTutorialMenu() {
    click();
    tutorialPage = 0;
    turnTutorialPage(0);
    widgets.tutorialMenu.show();
    popsIn(widgets.tutorialMenu.find("Tutorial"));
}

void Menus::HideTutorialMenu() {
    click();
    widgets.tutorialMenu.hide();
}

// Clamping keeps the page in range, so a turn past either end stays where it is. At least one page
// must exist, since std::clamp needs its lower bound to be no greater than its upper. With three
// pages, page 2 plus 1 stays 2 and "next" is disabled.
void Menus::turnTutorialPage(int by) {
    const int pages = static_cast<int>(widgets.tutorialPages.size());
    tutorialPage = std::clamp(tutorialPage + by, 0, pages - 1);
    for (int page = 0; page < pages; ++page)
        widgets.tutorialPages[static_cast<std::size_t>(page)].show(page == tutorialPage);
    widgets.tutorialMenu.find("Tutorial/Card/Turn/back").setInteractable(tutorialPage > 0);
    widgets.tutorialMenu.find("Tutorial/Card/Turn/next").setInteractable(tutorialPage + 1 < pages);
    // ShowTutorialMenu passes 0 to redraw the first page and has already clicked, so a zero turn
    // stays silent.
    if (by != 0) click();
}

void Menus::ShowSettingsMenu() {
    click();
    setTileType(settings().get(TileType));
    setBallType(settings().get(BallType));
    widgets.settingsMenu.show();
    popsIn(widgets.settingsMenu.find("Settings"));
}

void Menus::HideSettingsMenu() {
    click();
    widgets.settingsMenu.hide();
}

void Menus::setTileType(int type) {
    settings().set(TileType, type);
    // Stored types count from 0 and widget names from 1: type 1 shows the arrow in "Type2" and
    // hides the other two.
    for (int k = 0; k < 3; ++k) widgets.tileType.find(fmt::format("Type{}/Type{}Arrow", k + 1, k + 1)).show(k == type);
}

void Menus::setBallType(int type) {
    settings().set(BallType, type);
    for (int k = 0; k < 3; ++k) widgets.ballType.find(fmt::format("Type{}/Type{}Arrow", k + 1, k + 1)).show(k == type);
}

void Menus::GameOverMenu() {
    // A repeated call while the dialog is up does nothing, so the sound and the pop-in play once.
    if (widgets.gameOverMenuUI.dialog.root.shown()) return;
    play(*this, "gameover");
    const Vars& run = vars(*this);
    widgets.gameOverMenuUI.score.setText(std::to_string(run.score));
    widgets.gameOverMenuUI.best.setText(fmt::format("BEST: {}", settings().get(bestScoreKey(run.currentMode))));
    widgets.gameOverMenuUI.dialog.root.show();
    popsIn(widgets.gameOverMenuUI.dialog.card);
}

// A negative colour means no ball is coming in that place and hides the picture. The ball style is
// read at each call, so a newly chosen style appears with the next update.
void Menus::UpdateNextWaveBallsColor(int index, int colour) {
    const ui::Widget image = widgets.nextWaveBalls[static_cast<std::size_t>(std::clamp(index, 0, 2))];
    image.show(colour >= 0);
    if (colour >= 0) image.setPicture(ballPicture(settings().get(BallType))).setColor(ballColour(colour));
}

void Menus::UpdateScore() {
    const Vars& run = vars(*this);
    widgets.score.setText(fmt::format("Puan: {}", run.score));
    frame->roundEnd(run.score);
    // The record is raised before its label is written, so the label can read the stored value.
    // With a best of 100 and a score of 120, 120 is saved and shown; an equal score writes
    // nothing.
    const IntKey best = bestScoreKey(run.currentMode);
    if (run.score > settings().get(best)) settings().set(best, run.score);
    widgets.bestScore.setText(fmt::format("BEST: {}", settings().get(best)));
}

}  // namespace tembarol::lines
