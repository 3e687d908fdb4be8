/*
 * Deals the animals over the cards and plays the turns. turn() collects two card numbers in
 * `first_` and `second_`, then runs kontrolet(), which compares them, hides or turns back the
 * cards, and clears both for the next turn. Numbers count from 1 because 0 stands for no card, so
 * every array access subtracts 1.
 */
#include "games/quiz/VisualMemory/visual_memory.h"

#include "engine/audio/audio.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"

namespace tembarol::visual_memory {

void VisualMemoryGame::onStart() {
    frame_->setPlaying(true);
    pushOwnInterstitialCounter();

    const ui::Widget canvas(scene().find("Canvas"));
    for (int n = 0; n < cardCount; ++n) {
        const ui::Widget button = canvas.find("kart" + std::to_string(n + 1));
        cards_[n] = {button, button.find("resim"), button.find("desen")};
        button.onClick(*this, [this, n] { turn(n + 1); });
    }
    canvas.find("geri").onClick(*this, &VisualMemoryGame::geriDon);
    findWidgets(canvas, canvas.find("engel").hide());

    frame_->DosyaIceriginiDegistir(GameRewardFrame::Tally::Istatistik);

    std::array<std::string, cardCount> deck;
    // Halving the index deals pairs: cards 0 and 1 get the first animal, 18 and 19 the tenth. The
    // swaps that follow mix them without changing how often each occurs.
    for (int n = 0; n < cardCount; ++n) deck[n] = std::string(animals[n / 2]);
    for (int i = 0; i < cardCount; ++i) std::swap(deck[i], deck[random().between(i, cardCount - 1)]);
    for (int n = 0; n < cardCount; ++n) {
        kart[n] = deck[n];
        cards_[n].resim.setPicture("games/VisualMemory/" + kart[n]);
    }
}

void VisualMemoryGame::pushOwnInterstitialCounter() {
    // Only this game keeps the second counter, and it does not pace the advert manager's interstitials.
    auto& counter = kept<AdGecisRek>(*this);
    // Counts up to the setting and then starts over. With a setting of 3, successive starts leave
    // the counter at 1, 2, 3 and 0, and the flag is cleared on the last of these.
    if (counter.reklamsayisi < settings().get(key::ReklamSayisi)) {
        ++counter.reklamsayisi;
    } else {
        counter.reklamsayisi = 0;
        counter.reklamdurumu = false;
    }
}

void VisualMemoryGame::turn(int number) {
    // Ignores a second tap on the card already turned, which would match itself, and any tap while
    // a pair is being checked.
    if (first_ == number || second_ != 0) return;
    const Card& card = cards_.at(number - 1);
    card.desen.hide();
    // Starting from no width makes the card open out sideways as its face appears.
    card.button.object().scale.x = 0;
    tween::scale(card.button.object(), Vec3(1), {.seconds = 0.16f});
    playSound(*this, "flip");
    if (first_ == 0) {
        first_ = number;
        card.button.setInteractable(false);
        return;
    }
    second_ = number;
    run(kontrolet());
}

void VisualMemoryGame::setCardsInteractable(bool interactable) {
    for (const Card& card : cards_) card.button.setInteractable(interactable);
}

Sequence VisualMemoryGame::kontrolet() {
    // All cards are locked for the check, and the half second leaves the second picture visible
    // before the cards change.
    setCardsInteractable(false);
    co_await seconds(0.5f);
    const Card& first = cards_.at(first_ - 1);
    const Card& second = cards_.at(second_ - 1);
    if (kart[first_ - 1] == kart[second_ - 1]) {
        playSound(*this, "success");
        for (const Card& card : {first, second}) {
            look::sparkle(scene(), Vec2(card.button.object().worldPosition()), look::palette::gold, 0.8f);
            card.button.hide();
        }
        ++kontrol;
    } else {
        playSound(*this, "wrong", {.volume = 0.5f});
        for (const Card& card : {first, second}) {
            card.desen.show();
            tween::shake(card.button.object(), 14);
        }
    }
    // Cleared before the cards are unlocked, so that the next tap counts as a first card.
    first_ = second_ = 0;
    setCardsInteractable(true);
    if (kontrol == pairCount) endRound(true);
}

}  // namespace tembarol::visual_memory
