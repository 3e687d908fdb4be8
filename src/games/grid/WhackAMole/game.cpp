/*
 * Runs timed rounds in which moles and bombs rise from their holes and are hit or missed. While a
 * round is on, GameManager counts the clock down and activates a random mole whenever the level
 * allows another; the mole then rises, waits and sinks by itself. It reports back through
 * AddScore, Missed or GameOver. The set `currentMoles` ties the two together: an index enters when
 * its mole is activated and must leave on a hit or a miss, or that hole would stay empty for the
 * rest of the round. StartGame has to come first, since it hands out the indices.
 */
#include "games/grid/WhackAMole/game.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/scene/tween.h"
#include "games/grid/common/board.h"
#include "look/effects.h"

namespace tembarol::mole {

void Mole::onStart() {
    gameManager_ = scene().find<GameManager>();
}

void Mole::update() {
    // A live bomb rocks 8 degrees to either side, nearly twice a second (12 / 2π is about 1.9).
    if (moleType == Type::Bomb && hittable_)
        body.object().turned(8 * std::sin(12 * static_cast<float>(time().elapsed)));
    // The point must lie in both mask and body, so the part still below the rim cannot be hit.
    if (hittable_ && input().pressed() && grid::hits(mask, input().position()) && grid::hits(body, input().position()))
        hit();
}

// A share of 0 puts the body `startPosition` below its place and 1 puts it at 0. With 270, a share
// of 0.5 gives -135.
void Mole::setHeight(float share) {
    body.object().position.y = -tuning_.startPosition * (1 - share);
}

// The level's rates must be set before CreateNext draws with them, and the duration before
// ShowHide waits for it.
void Mole::Activate(int level) {
    SetLevel(level);
    CreateNext();
    showHide_ = run(ShowHide());
}

// At level 4 both rates are 0.1 and the mole stays up between 0.6 and 1.6 seconds. Bombs stop
// growing at 0.25, reached at level 10; the lower clamps keep the stay above zero at high levels.
void Mole::SetLevel(int level) {
    const float l = static_cast<float>(level);
    hardRate = std::min(0.025f * l, 1.f);
    bombRate = std::min(0.025f * l, 0.25f);
    duration_ = random().range(std::clamp(1 - 0.1f * l, 0.01f, 1.f), std::clamp(2 - 0.1f * l, 0.01f, 2.f));
}

void Mole::CreateNext() {
    // Clears the tilt that a bomb's rocking may have left.
    body.object().turned(0);
    if (random().value() < bombRate) {
        // The hard hat is drawn after the bomb has failed, so its real share is smaller than
        // `hardRate`: at level 10 it is 0.75 * 0.25, about 0.19.
        moleType = Type::Bomb;
        body.setPicture(sprites_.bomb);
    } else if (random().value() < hardRate) {
        moleType = Type::HardHat;
        body.setPicture(sprites_.moleHardHat);
        lives_ = 2;
    } else {
        moleType = Type::Standard;
        body.setPicture(sprites_.mole);
        lives_ = 1;
    }
    hittable_ = true;
}

Sequence Mole::ShowHide() {
    body.show();
    setHeight(0);
    for (float elapsed = 0; elapsed < tuning_.showDuration; elapsed += time().delta) {
        setHeight(elapsed / tuning_.showDuration);
        co_await nextFrame();
    }
    // The loop ends before a share of 1 is set, so the last step is made here.
    setHeight(1);
    co_await seconds(duration_);
    for (float elapsed = 0; elapsed < tuning_.showDuration; elapsed += time().delta) {
        setHeight(1 - elapsed / tuning_.showDuration);
        co_await nextFrame();
    }
    setHeight(0);
    // Still hittable means nobody finished it off. A bomb is reported too, without a penalty,
    // because its index must be freed.
    if (hittable_) {
        hittable_ = false;
        gameManager_->Missed(moleIndex_, moleType != Type::Bomb);
    }
}

void Mole::hit() {
    const Vec2 where = grid::centreOf(body);
    if (moleType == Type::Bomb) {
        gameManager_->GameOver(1);
        return;
    }
    // The first blow just breaks the hat. The mole stays hittable and ShowHide runs on, so the
    // second blow must land before it has sunk.
    if (moleType == Type::HardHat && lives_ == 2) {
        body.setPicture(sprites_.moleHatBroken);
        lives_ = 1;
        playSound(*this, "mole/clank");
        tween::shake(body.object(), 12);
        look::sparkle(scene(), where, look::palette::white, 0.4f);
        return;
    }
    body.setPicture(moleType == Type::HardHat ? sprites_.moleHatHit : sprites_.moleHit);
    gameManager_->AddScore(moleIndex_);
    look::sparkle(scene(), where, look::palette::gold, 0.6f);
    look::floatText(scene(), where, "+1");
    // Without this stop the mole would go on sinking while its hit picture is shown.
    showHide_.stop();
    quickHide_ = run(QuickHide());
    hittable_ = false;
}

Sequence Mole::QuickHide() {
    co_await seconds(tuning_.quickHide);
    // AddScore has already freed the index, so the mole may have been activated again during the
    // wait. It is then hittable and must not be hidden.
    if (!hittable_) Hide();
}

void Mole::Hide() {
    setHeight(0);
    body.hide();
}

// Stops both sequences but leaves the body where it stands; StartGame hides it before the next
// round.
void Mole::StopGame() {
    hittable_ = false;
    showHide_.stop();
    quickHide_.stop();
}

void GameManager::onStart() {
    for (Mole* mole : scene().findAll<Mole>()) moles_.emplace_back(mole);
    frame->screenStart();
}

void GameManager::StartGame() {
    frame->roundStart();
    widgets.playButton.hide();
    widgets.outOfTimeText.hide();
    widgets.bombText.hide();
    widgets.gameUI.show();
    kazanmadurum_ = true;
    // The index given to a mole is its place in `moles_`, the same number that update draws and
    // `currentMoles` holds.
    for (std::size_t i = 0; i < moles_.size(); ++i) {
        moles_[i]->StopGame();
        moles_[i]->Hide();
        moles_[i]->SetIndex(static_cast<int>(i));
    }
    currentMoles.clear();
    score_ = 0;
    timeRemaining_ = tuning_.startingTime;
    widgets.scoreText.setText("0");
    playing_ = true;
}

void GameManager::update() {
    if (!playing_) return;
    timeRemaining_ -= time().delta;
    if (timeRemaining_ <= 0) {
        timeRemaining_ = 0;
        GameOver(0);
    }
    showTime();
    // GameOver may have ended the round just above. The clock is still written once, as 0:00, but
    // no new mole rises.
    if (!playing_) return;
    // One more mole may be up than the level: 23 points are level 2, which allows three at once.
    const int level = score_ / tuning_.pointsPerLevel;
    if (static_cast<int>(currentMoles.size()) > level) return;
    // At most one rises a frame; a draw that finds a mole already up waits for the next frame.
    const int index = random().below(static_cast<int>(moles_.size()));
    if (currentMoles.insert(index).second) moles_[static_cast<std::size_t>(index)]->Activate(level);
}

void GameManager::showTime() {
    // The fraction is dropped: 75.9 seconds show as 1:15.
    const int whole = static_cast<int>(timeRemaining_);
    widgets.timeText.setText(fmt::format("{}:{:02}", whole / 60, whole % 60));
}

void GameManager::AddScore(int moleIndex) {
    playSound(*this, tuning_.Ses2.vurma);
    ++score_;
    widgets.scoreText.setText(std::to_string(score_));
    tween::punch(widgets.scoreText.object(), 0.15f);
    // Reaching the winning score does not end the round; play goes on until the clock or a bomb
    // stops it.
    if (score_ == tuning_.winningScore && kazanmadurum_) {
        kazanmadurum_ = false;
        frame->win();
    }
    timeRemaining_ += tuning_.hitBonus;
    currentMoles.erase(moleIndex);
}

void GameManager::Missed(int moleIndex, bool isMole) {
    if (isMole) {
        // This may take the clock below zero; the next update sets it to 0 and ends the round.
        timeRemaining_ -= tuning_.missPenalty;
        look::floatText(scene(), grid::centreOf(widgets.timeText), "-2", look::palette::red);
    }
    currentMoles.erase(moleIndex);
}

void GameManager::GameOver(int type) {
    // A round ends once; later calls change nothing.
    if (!playing_) return;
    frame->roundEnd(score_);
    if (type == 1) {
        playSound(*this, tuning_.Ses2.patlama);
        look::flash(scene(), look::palette::orange);
        widgets.bombText.show();
    } else {
        widgets.outOfTimeText.show();
        playSound(*this, tuning_.Ses2.surebitti);
    }
    for (const Ref<Mole>& mole : moles_) mole->StopGame();
    playing_ = false;
    widgets.playButton.show();
}

}  // namespace tembarol::mole
