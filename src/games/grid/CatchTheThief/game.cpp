/*
 * Deals a board of hidden cards and plays one round on it. The manager creates the board in
 * onCreate, and each card copies its own choice from it in onStart, so the board has to exist
 * before the cards start. While a finger is held down, update finds the card under it, and turn
 * flips that card, adds its points and checks for the win. Reaching the winning total does not
 * stop play; a shark does, and the result follows after a delay.
 */
#include "games/grid/CatchTheThief/game.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/scene/tween.h"
#include "games/grid/common/board.h"
#include "look/effects.h"

namespace tembarol::thief {

// All 70 places go into the list before dealing starts. `choices_` begins zeroed, which is FISH,
// so the 57 places not drawn need no further step.
Board::Board(Random& random) : random_(random) {
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) indexList.push_back({row, col});
    AddSharkandGold();
}

// Draws 13 places: i from 0 to 5 gets gold, 6 to 12 a shark.
void Board::AddSharkandGold() {
    for (int i = 0; i < golds + sharks; ++i) {
        const GridPos pos = GetRandomFromList();
        choices_[pos.row][pos.col] = i < golds ? Choice::GOLD : Choice::SHARK;
    }
}

// Removes the place it returns, so no place is dealt twice. The list must not be empty.
GridPos Board::GetRandomFromList() {
    const auto index = static_cast<std::size_t>(random_.below(static_cast<int>(indexList.size())));
    const GridPos pos = indexList[index];
    indexList.erase(indexList.begin() + static_cast<std::ptrdiff_t>(index));
    return pos;
}

void Card::onStart() {
    hasClicked = false;
    mychoice = scene().require<GameManager15>().board().GetChoice(row, col);
}

void Card::PlayTurn() {
    // Set before the animation ends, so a finger resting on the card does not turn it again in the
    // next frame.
    hasClicked = true;
    playSound(*this, "flip", {.volume = 0.6f});
    Object& card = widget.object();
    Ref<Card> self(this);
    // The width factor runs 1, 0.5, 0, 0.5, 1 as t goes 0, 0.25, 0.5, 0.75, 1. `flipped` lets the
    // picture change once, at the first step with t at or past 0.5.
    tween::run(card, {.seconds = 0.28f, .ease = Ease::InOut}, [self, &card, flipped = false](float t) mutable {
        // Edge-on half way through: the back gives way to the face.
        card.scale.x = std::abs(1 - 2 * t);
        if (t >= 0.5f && !std::exchange(flipped, true) && self) self->ChangeImage();
    });
}

void Card::ChangeImage() {
    widget.find("unrevealed").hide();
    // Indexed by the enum's value, so the faces must be in the order fish, gold, shark.
    const CardFace& face = faces_[static_cast<std::size_t>(mychoice)];
    widget.find("Face").show().setPicture(face.ground);
    widget.find("Figure").show().setPicture(face.figure);
}

void GameManager15::onCreate() {
    myboard.emplace(random());
}

void GameManager15::onStart() {
    for (Card* card : scene().findAll<Card>()) cards_.emplace_back(card);
    frame->screenStart();
}

void GameManager15::update() {
    // Holding is enough, so a finger drawn across the cards turns each one it passes.
    if (!input().held() || finished_ || input().onControl) return;
    for (const Ref<Card>& card : cards_)
        if (card && grid::hits(card->widget, input().position())) {
            if (!card->hasClicked) turn(*card);
            return;
        }
}

void GameManager15::turn(Card& card) {
    card.PlayTurn();
    const Vec2 where = grid::centreOf(card.widget);
    int puan = tuning_.fishPoints;
    switch (card.mychoice) {
        case Choice::SHARK:
            puan = 0;
            finished_ = true;
            // A shark after the total has been reached is not counted as a loss.
            if (!kazanma_) frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Kazanamadi);
            run(oyunbitti());
            playSound(*this, tuning_.Ses.yakalanma);
            look::flash(scene());
            tween::shake(card.widget.object(), 20);
            break;
        case Choice::GOLD:
            puan = tuning_.goldPoints;
            playSound(*this, tuning_.Ses.altin);
            look::sparkle(scene(), where, look::palette::gold, 0.7f);
            break;
        case Choice::FISH:
            playSound(*this, tuning_.Ses.gumus);
            look::sparkle(scene(), where, look::palette::sky, 0.4f);
            break;
    }
    kazanilanpuan_ += puan;
    message.setText(std::to_string(kazanilanpuan_));
    if (puan > 0) {
        look::floatText(scene(), where, "+" + std::to_string(puan));
        tween::punch(message.object(), 0.15f);
    }
    // Steps of 5 and 10 can jump past the line, as 45 + 10 = 55 does, hence >=; `kazanma_` keeps
    // later cards from winning again.
    if (kazanilanpuan_ >= tuning_.winningTotal && !kazanma_) {
        frame->win();
        kazanma_ = true;
    }
}

Sequence GameManager15::oyunbitti() {
    co_await seconds(tuning_.endDelay);
    // The screen keeps holding interstitials back until another screen clears it, as it always has.
    frame->skorkontrol(kazanilanpuan_);
    frame->showResult(kazanilanpuan_);
    if (kazanma_) frame->offerBonus();
}

}  // namespace tembarol::thief
