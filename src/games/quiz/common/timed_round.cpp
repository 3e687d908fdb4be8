/*
 * Each frame sounds a due tick, advances the clock and reports its expiry, until endRound marks
 * the round over and starts the coroutine that waits and then loads the result scene.
 */
#include "games/quiz/common/timed_round.h"

#include "engine/audio/audio.h"
#include "shell/kept_objects.h"

namespace tembarol::quiz {

void TimedRound::findWidgets(ui::Widget canvas, ui::Widget blocker) {
    clock.label = canvas.find("sure");
    clock.fill = canvas.find("sayac/yesil");
    blocker_ = blocker;
}

void TimedRound::geriDon() {
    loadMainMenu(*this);
}

void TimedRound::endRound(bool won) {
    // A win after a loss starts a second leave. It overtakes the first if it comes within 1.5
    // seconds, since 0.5 is then still shorter than what remains of 2.
    if (roundOver_ && (won_ || !won)) return;
    roundOver_ = true;
    won_ = won;
    if (blocker_) blocker_.show();
    if (!won) playSound(*this, "lose");
    showEnding(won);
    run(leave(won));
}

Sequence TimedRound::leave(bool won) {
    co_await seconds(won ? wonPause : lostPause);
    scene().load(won ? scenes_.won : scenes_.lost);
}

void TimedRound::update() {
    if (clock.tickDue()) playSound(*this, "tick");
    if (roundOver_) return;
    clock.run(time().delta);
    if (clock.expired()) onTimeUp();
}

}  // namespace tembarol::quiz
