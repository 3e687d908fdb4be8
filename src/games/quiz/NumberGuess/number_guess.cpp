/*
 * Runs one round of guessing a secret number with a keypad. onStart() looks up the widgets, draws
 * the secret and puts the hint texts together once. Digit taps then reach degis(), which appends
 * to the entry, and the ok button reaches kontrol(), which compares, answers in the bubble through
 * say() and empties the entry for the next guess. A right guess ends the round with
 * endRound(true), and showEnding() draws either outcome.
 */
#include "games/quiz/NumberGuess/number_guess.h"

#include "core/text.h"
#include "engine/audio/audio.h"
#include "shell/kept_objects.h"
#include "shell/text/diller.h"

namespace tembarol::number_guess {

void NumberGuessGame::onStart() {
    const ui::Widget canvas(scene().find("Canvas"));
    entry_ = canvas.find("sayi/sayi");
    bubble_ = canvas.find("balon");
    bubbleText_ = bubble_.find("yazi");
    okButton_ = canvas.find("ok").onClick(*this, &NumberGuessGame::kontrol);
    for (int digit = 0; digit <= 9; ++digit)
        canvas.find("a" + std::to_string(digit)).onClick(*this, [this, digit] { degis(digit); });
    canvas.find("geri").onClick(*this, &NumberGuessGame::geriDon);
    findWidgets(canvas, {});

    frame_->screenStart();
    randomsayi = random().between(1, 99);

    const Fields& lines = contentText(*this);
    diller(*this, {{canvas.find("t1"), line::guessIntro, "\n", line::guessInvitation}});
    // Without a language file the hints stay empty, and a wrong guess shows the number and a space only.
    if (lines.size() > 0) {
        cik_ = lines.get(line::guessWrong.number) + "\n" + lines.get(line::guessHigher.number);
        inin_ = lines.get(line::guessWrong.number) + "\n" + lines.get(line::guessLower.number);
    }
    aferin_ = lines.get(line::guessRight.number);
}

void NumberGuessGame::degis(int gelen) {
    // The counter also rises on refused presses, so further digits stay refused until kontrol()
    // sets it back to 0.
    if (++kontrolsayi_ > maxDigits) return;
    entry_.setText(entry_.text() + std::to_string(gelen));
    tween::punch(entry_.object(), 0.12f);
    playSound(*this, "click");
}

void NumberGuessGame::kontrol() {
    if (roundOver()) return;
    const std::string typed = entry_.text();
    // An empty or unreadable entry becomes 0, which lies below every secret, so it gets the
    // "higher" hint and can never win.
    tahmin = typed.empty() ? 0 : text::toInt(typed).value_or(0);
    entry_.setText("");
    kontrolsayi_ = 0;
    if (tahmin == randomsayi) {
        say(aferin_);
        endRound(true);
        return;
    }
    // With secret 40, a guess of 25 shows "25 " followed by cik_, and 60 shows "60 " followed by
    // inin_.
    say(std::to_string(tahmin) + " " + (tahmin < randomsayi ? cik_ : inin_));
    tween::shake(bubble_.object(), 18);
    playSound(*this, "wrong", {.volume = 0.6f});
}

void NumberGuessGame::say(std::string text) {
    bubble_.show();
    bubbleText_.setText(std::move(text));
}

void NumberGuessGame::showEnding(bool won) {
    okButton_.setInteractable(false);
    if (won) {
        playSound(*this, "correct");
        look::sparkle(scene(), Vec2(bubble_.object().worldPosition()), look::palette::gold, 1.6f);
        look::floatText(scene(), Vec2(okButton_.object().worldPosition()), std::to_string(randomsayi));
    } else {
        say(std::to_string(randomsayi) + " !");
        look::flash(scene());
    }
}

}  // namespace tembarol::number_guess
