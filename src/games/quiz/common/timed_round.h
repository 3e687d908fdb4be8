#pragma once

#include "games/frame/game_reward_frame.h"
#include "games/quiz/common/countdown.h"

namespace tembarol::quiz {

/// A play screen against the clock that leaves for its game's won or lost screen. The game calls `endRound` at its
/// win or loss; the clock running out loses, unless the game says otherwise.
class TimedRound : public Behaviour {
public:
    /// The scenes that show the result, "<game>Bitti" and "<game>Kazanamadi".
    struct Scenes {
        std::string_view won, lost;
    };
    static constexpr float wonPause = 0.5f, lostPause = 2;  ///< Seconds before the result screen loads.

    TimedRound(GameRewardFrame& frame, Scenes scenes, Countdown clock)
        : clock(std::move(clock)), frame_(frame), scenes_(scenes) {}

    Countdown clock;
    bool roundOver() const { return roundOver_; }

    /// "Go back": the back button's handler, to the main menu.
    void geriDon();

    void update() override;

protected:
    /// Ends the round. The clock stops, the blocker covers the screen, a loss sounds, the game shows its own ending,
    /// and after a pause the result screen loads. Only the first call counts, but for a win that comes while a loss
    /// waits: its shorter pause lets it leave first, so a move that was under way when the clock ran out still wins.
    void endRound(bool won);
    /// The game's own ending, shown as the pause begins.
    virtual void showEnding(bool won) { (void)won; }
    /// Called each frame that the clock has run out while the round goes on.
    virtual void onTimeUp() { endRound(false); }
    /// Takes the clock's label "Canvas/sure" and bar "Canvas/sayac/yesil", and the pane that takes taps at the end.
    void findWidgets(ui::Widget canvas, ui::Widget blocker);

    Ref<GameRewardFrame> frame_;

private:
    Sequence leave(bool won);

    Scenes scenes_;
    ui::Widget blocker_;
    bool roundOver_ = false, won_ = false;
};

}  // namespace tembarol::quiz
