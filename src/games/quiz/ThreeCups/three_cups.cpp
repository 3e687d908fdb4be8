/*
 * Plays the game as a chain of sequences, each starting the next: the ball is shown once,
 * shuffle() mixes the cups, and a tap goes through kontrolet() to pick(), which shuffles again or
 * leads to a result scene. `secilen` is an index into `cups_`, not a place on the screen: the
 * shuffle moves the holders and leaves the array alone, so the index holds for all rounds.
 * `block_` is shown before cups move and hidden at the end of shuffle(), when a pick is expected.
 */
#include "games/quiz/ThreeCups/three_cups.h"

#include <numbers>

#include "core/random.h"
#include "engine/audio/audio.h"
#include "look/look.h"
#include "shell/kept_objects.h"

namespace tembarol::three_cups {

void ThreeCupsGame::onStart() {
    frame_->setPlaying(true);
    const ui::Widget canvas(scene().find("Canvas"));
    for (int n = 0; n < cupCount; ++n) {
        const std::string number = std::to_string(n + 1);
        const ui::Widget holder = canvas.find("bardak" + number);
        // Holder and cup share one name, so the cup is looked up inside its holder.
        cups_[n] = {holder, holder.find("bardak" + number), holder.find("top" + number)};
        cups_[n].cup.onClick(*this, [this, n] { kontrolet(n); });
    }
    for (int n = 0; n < picksToWin; ++n) {
        const std::string number = std::to_string(n + 1);
        stars_[n] = canvas.find("yildiz" + number + "/yildiz" + number).hide();
    }
    block_ = canvas.find("block");
    canvas.find("geri").onClick(*this, &ThreeCupsGame::geriDon);
    run(moveButtonUpAndDown());
    frame_->DosyaIceriginiDegistir(GameRewardFrame::Tally::Istatistik);
}

Job ThreeCupsGame::lift(const Cup& cup, float rise, float seconds) {
    Object& object = cup.cup.object();
    playSound(*this, "whoosh", {.volume = 0.4f, .pitch = rise > 0 ? 1.2f : 0.9f});
    return tween::move(object, object.position + Vec3{0, rise, 0}, {.seconds = seconds, .ease = Ease::Linear});
}

void ThreeCupsGame::moveAnimation(const Cup& cup, Vec3 to, float seconds) {
    Object& holder = cup.holder.object();
    const Vec3 from = holder.position;
    // A cup going right passes in front, low; one going left passes behind, high.
    const float arc = std::clamp((from.x - to.x) * 0.25f, -90.f, 90.f);
    // The sine is 0 at both ends and 1 halfway, so the arc bends the path without shifting its
    // ends. A move of 200 to the right gives an arc of -50; one of 400 would give -100 and is held
    // at -90.
    tween::run(holder, {.seconds = seconds, .ease = Ease::Linear}, [&holder, from, to, arc](float progress) {
        holder.position = from + (to - from) * progress;
        holder.position.y += arc * std::sin(progress * std::numbers::pi_v<float>);
    });
}

Sequence ThreeCupsGame::moveButtonUpAndDown() {
    block_.show();
    secilen = random().between(0, cupCount - 1);
    const Cup& shown = cups_[secilen];
    shown.ball.show();
    co_await lift(shown, liftHeight, 0.5f);
    co_await seconds(1);
    co_await lift(shown, -liftHeight, 0.5f);
    run(shuffle());
}

Sequence ThreeCupsGame::shuffle() {
    for (const Cup& cup : cups_) cup.ball.hide();
    std::array<Vec3, cupCount> slots;
    for (int n = 0; n < cupCount; ++n) slots[n] = cups_[n].holder.object().position;
    // With no right picks yet this is 12 moves of 0.5 s, 6 seconds in all; after two it is 20
    // moves of 0.24 s, 4.8 seconds.
    const Level level = levels[std::min(kazanma, picksToWin - 1)];
    for (int move = 0; move < level.degisimSayisi; ++move) {
        // Permuting the slots gives every cup a place of its own, so no two land together. A cup
        // may draw the slot it is in and stay there.
        for (int k = 0; k < cupCount; ++k) std::swap(slots[k], slots[random().between(k, cupCount - 1)]);
        for (int n = 0; n < cupCount; ++n) moveAnimation(cups_[n], slots[n], level.degisimHizi);
        playSound(*this, "swap", {.volume = 0.35f, .pitch = 0.9f + 0.2f * random().value()});
        co_await seconds(level.degisimHizi);
    }
    // The ball comes back under its cup only after the last move, ready to be uncovered by a right
    // pick.
    cups_[secilen].ball.show();
    block_.hide();
}

void ThreeCupsGame::kontrolet(int karar) {
    block_.show();
    run(pick(karar));
}

Sequence ThreeCupsGame::pick(int karar) {
    // Noted before the rise, so that a right pick can put the cup back exactly where it stood.
    const Vec3 noted = cups_[karar].cup.object().position;
    co_await lift(cups_[karar], liftHeight, 0.5f);
    if (karar != secilen) {
        run(kazanamadi());
        co_return;
    }
    ++kazanma;
    const ui::Widget star = stars_[kazanma - 1];
    star.show();
    playSound(*this, "correct");
    look::sparkle(scene(), Vec2(star.object().worldPosition()), look::palette::gold, 1.2f);
    look::sparkle(scene(), Vec2(cups_[karar].ball.object().worldPosition()), look::palette::gold, 0.8f);
    if (kazanma == picksToWin) {
        run(kazandi());
        co_return;
    }
    co_await seconds(1);
    co_await tween::move(cups_[karar].cup.object(), noted, {.seconds = 0.5f, .ease = Ease::Linear});
    run(shuffle());
}

Sequence ThreeCupsGame::kazandi() {
    co_await seconds(0.5f);
    scene().load("UcBardakBitti");
}

Sequence ThreeCupsGame::kazanamadi() {
    yenilgi = true;
    playSound(*this, "lose");
    look::flash(scene(), look::palette::red.withAlpha(0.4f));
    // The cup with the ball rises too, and neither comes down again.
    lift(cups_[secilen], liftHeight, 0.5f);
    // The second rise is not awaited; its half second passes within this wait.
    co_await seconds(2);
    scene().load("UcBardakKazanamadi");
}

void ThreeCupsGame::geriDon() {
    loadMainMenu(*this);
}

}  // namespace tembarol::three_cups
