#include "games/grid/Game2048/game.h"

#include "engine/audio/audio.h"
#include "games/grid/common/board.h"
#include "look/effects.h"

namespace tembarol::game2048 {

using Tally = GameRewardFrame::Tally;

void GameManager7::onStart() {
    frame->diller();
    frame->hideResult();
    NewGame();
    // The first round's play is counted twice, as it always has been.
    frame->DosyaIceriginiDegistir(Tally::Istatistik);
    frame->pushInterstitial();
    reklamkontrolu = false;
}

void GameManager7::NewGame() {
    frame->hideResult();
    reklamkontrolu = true;
    frame->DosyaIceriginiDegistir(Tally::Istatistik);
    devam2_ = 0;
    SetScore(0);
    widgets.hiscoreText.setText(std::to_string(LoadHiscore()));
    // A game over still fading in from the last round stays away.
    fade_.stop();
    widgets.gameOver.opacity(0).hide();
    board->ClearBoard();
    board->CreateTile();
    board->CreateTile();
    board->setEnabled(true);
    frame->pushInterstitial();
}

void GameManager7::SetScore(int score) {
    score_ = score;
    widgets.scoreText.setText(std::to_string(score));
    SaveHiscore();
}

void GameManager7::SaveHiscore() {
    if (score_ > LoadHiscore()) settings().set(hiscore, score_);
}

void GameManager7::IncreaseScore(int points, ui::Widget tile) {
    SetScore(score_ + points);
    look::floatText(scene(), grid::centreOf(tile), "+" + std::to_string(points));
    tween::punch(widgets.scoreText.object(), 0.12f);
    if (score_ <= tuning_.winAbove || devam2_ != 0) return;
    // The win is counted the moment it happens, and the round goes on.
    frame->DosyaIceriginiDegistir(Tally::Kazandi);
    frame->countDailyWin();
    frame->offerBonus();
    devam2_ = 1;
    frame->soruartir();
    look::sparkle(scene(), grid::centreOf(widgets.scoreText), look::palette::gold, 1.2f);
    playSound(*this, "success");
}

void GameManager7::GameOver() {
    // Two waits may find the same stuck board; the round ends once.
    if (!board->enabled()) return;
    board->setEnabled(false);
    if (score_ < tuning_.winAbove) frame->DosyaIceriginiDegistir(Tally::Kazanamadi);
    widgets.yenioyun.show();
    frame->skorkontrol(score_);
    fade_ = run(Fade(&widgets.gameOver.object(), 1, tuning_.gameOverDelay));
    playSound(*this, devam2_ ? "win" : "lose");
    if (reklamkontrolu) {
        frame->pushInterstitial();
        reklamkontrolu = false;
    }
}

Sequence GameManager7::Fade(Ref<Object> panel, float to, float delay) {
    co_await seconds(delay);
    panel->show();
    const float from = panel->opacity;
    for (float elapsed = 0; elapsed < tuning_.fadeSeconds; elapsed += time().delta) {
        panel->opacity = lerp(from, to, std::clamp(elapsed / tuning_.fadeSeconds, 0.f, 1.f));
        co_await nextFrame();
    }
    panel->opacity = to;
}

}  // namespace tembarol::game2048
