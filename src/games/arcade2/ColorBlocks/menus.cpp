// The game's clock, its play button and its menus.
#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "games/arcade2/ColorBlocks/color_blocks.h"
#include "look/effects.h"
#include "shell/text/design_texts.h"

namespace tembarol::color_blocks {
namespace {

using namespace look;

void play(const Behaviour& caller, std::string_view clip, float pitch = 1) {
    playSound(caller, fmt::format("ColorBlocks/{}", clip), {.pitch = pitch});
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// The clock and the play button.

void TimeModeTimer::update() {
    // The value before the step is kept so that the tick below sounds only when the whole second
    // changes. A frame going from 9.02 to 8.99 ticks, one going from 8.99 to 8.97 does not.
    const float before = timer;
    timer -= time().delta;
    // The cast drops the fraction, so a clock reset to 61 reads 60 after its first frame, and a
    // last step slightly below zero still reads 0.
    timerText.setText(std::to_string(static_cast<int>(timer)));
    if (timer < 10 && static_cast<int>(before) != static_cast<int>(timer)) playSound(*this, "ColorBlocks/tick");
    if (timer > 0) return;
    // The clock goes off before the hook runs, so one expiry is reported once. StartTheGame resets
    // it and turns it on again.
    setEnabled(false);
    if (onEnd) onEnd();
}

void PlayButtonOptions::onPlayClick() {
    play(*this, "click");
    start = !start;
}

// Folds at once instead of over several frames, so the menu comes back with its modes closed after
// a run.
void PlayButtonOptions::playClose() {
    start = false;
    scale = 0;
    standard.hide();
    time.hide();
    if (Object* row = standard.object().parent()) row->hide();
}

void PlayButtonOptions::update() {
    if (start) {
        standard.show();
        time.show();
        // The step is per update: 14 steps reach 0.98 and the fifteenth is capped at 1. Folding
        // takes fifteen as well, the last one landing below zero and being set to 0.
        scale = std::min(scale + 0.07f, 1.f);
    } else if (scale > 0) {
        scale -= 0.07f;
        if (scale <= 0) {
            scale = 0;
            standard.hide();
            time.hide();
        }
    }
    for (const ui::Widget& button : {standard, time}) button.opacity(scale);
    // The folded row takes no room on the card.
    if (Object* row = standard.object().parent()) row->show(standard.object().shown());
}

// ---------------------------------------------------------------------------------------------------------------
// Menus.

void Menus::onStart() {
    vars(*this).RestartVariables();
    // RestartVariables leaves `restart` and `mode` alone, so the flag is cleared by hand.
    vars(*this).restart = 0;
    arcade::keepMusic(scene(), "ColorBlocks/music");
    widgets.mainMenuUI.best.setText(designText(*this, "En iyi: {}", settings().get(bestScoreStandard)));
}

void Menus::click() {
    play(*this, "click");
}

void Menus::StandardMode() {
    startMode(0);
}

void Menus::TimeMode() {
    startMode(1);
}

void Menus::startMode(int mode) {
    Vars& run = vars(*this);
    run.mode = mode;
    run.score = 0;
    board->levelIndicatorSlider.track.show(mode == 0);
    widgets.timer.show(mode == 1);
    run.currentMenu = 1;
    click();
    // The number picks the fade's action from the list given to addTransition in buildScene, and
    // it matches `currentMenu`.
    transition->start(1);
}

// Runs for a first start and for a replay. The score is already zero here, from startMode or from
// reset.
void Menus::StartTheGame() {
    frame->roundStart();
    // Arms the two endings again; without this the next run could not show its end panel.
    ended_ = false;
    widgets.mainMenuUI.root.hide();
    widgets.gameplayUI.show();
    if (boardFrame) boardFrame->show();
    playOptions->playClose();
    Vars& run = vars(*this);
    run.numberOfRows = 20;
    board->scoreText.setText(fmt::format("Puan: {}", run.score));
    board->Init();
    if (run.mode == 1) {
        clock->reset();
        clock->setEnabled(true);
        widgets.timer.show();
    } else {
        clock->setEnabled(false);
        widgets.timer.hide();
    }
}

void Menus::ShowHighScoreMenu() {
    click();
    widgets.standardBest.setText(fmt::format("STANDARD MODE: {}", settings().get(bestScoreStandard)));
    widgets.timeBest.setText(fmt::format("TIME MODE: {}", settings().get(bestScoreTime)));
    widgets.scoreMenu.show();
    popsIn(widgets.scoreMenu.find("Card"));
}

void Menus::HideHighScoreMenu() {
    click();
    widgets.scoreMenu.hide();
}

void Menus::ShowPauseMenu() {
    click();
    vars(*this).pause = 1;
    time().scale = 0;
    widgets.pauseMenu.root.show();
}

void Menus::HidePauseMenu() {
    click();
    vars(*this).pause = 0;
    time().scale = 1;
    widgets.pauseMenu.root.hide();
}

void Menus::ReplayTransition() {
    click();
    vars(*this).currentMenu = 2;
    transition->start(2);
}

void Menus::BackToMainMenuTransition() {
    click();
    vars(*this).currentMenu = 0;
    transition->start(0);
}

void Menus::ExitTheGame() {
    click();
    after(0.2f, [this] { engine().quit(); });
}

// Shared by Replay and BackToMainMenu. The mode survives it, so a replay stays in the mode just
// played.
void Menus::reset() {
    widgets.GameOverMenu.dialog.root.hide();
    Vars& run = vars(*this);
    run.RestartVariables();
    run.restart = 1;
    // Both ways out can be taken from the pause panel, where the scale is still 0.
    time().scale = 1;
    widgets.pauseMenu.root.hide();
    clock->setEnabled(false);
    board->ClearTheScene();
    board->scoreText.setText("Puan: 0");
}

void Menus::Replay() {
    reset();
    StartTheGame();
}

void Menus::BackToMainMenu() {
    reset();
    widgets.gameplayUI.hide();
    if (boardFrame) boardFrame->hide();
    widgets.mainMenuUI.root.show();
    widgets.mainMenuUI.best.setText(designText(*this, "En iyi: {}", settings().get(bestScoreStandard)));
}

void Menus::ShowGameOverMenu() {
    // The exchange sets the flag and returns its old value, so the first ending wins. TimeUp
    // shares the flag, which keeps a board without a move and an expired clock from both ending
    // one run.
    if (std::exchange(ended_, true)) return;
    const Vars& run = vars(*this);
    clock->setEnabled(false);
    widgets.GameOverMenu.score.setText(fmt::format("Puan: {}", run.score));
    frame->roundEnd(run.score);
    widgets.GameOverMenu.best.setText(fmt::format("BEST SCORE: {}", settings().get(bestKey(run.mode))));
    widgets.GameOverMenu.dialog.root.show();
    popsIn(widgets.GameOverMenu.dialog.card);
    board->ClearTheScene();
}

void Menus::TimeUp() {
    if (std::exchange(ended_, true)) return;
    board->ClearTheScene();
    // Taps stay blocked until RestartVariables sets this back, which reset does before another run
    // can begin.
    vars(*this).canDestoryTiles = false;
    play(*this, "gameover");
    widgets.GameOverMenu.score.setText(fmt::format("YOUR SCORE: {}", vars(*this).score));
    // The clock is enabled only in mode 1, so the timed key can be read directly.
    widgets.GameOverMenu.best.setText(fmt::format("BEST SCORE: {}", settings().get(bestScoreTime)));
    widgets.GameOverMenu.dialog.root.show();
    popsIn(widgets.GameOverMenu.dialog.card);
    widgets.timer.hide();
}

}  // namespace tembarol::color_blocks
