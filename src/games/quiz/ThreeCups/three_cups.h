#pragma once

#include "games/frame/game_reward_frame.h"

namespace tembarol::three_cups {

/// The play screen. Each holder "Canvas/bardak<N>" carries its ball "top<N>" under its cup "bardak<N>"; the shuffle
/// moves the holders, and a pick raises the cup.
class ThreeCupsGame : public Behaviour {
public:
    static constexpr int cupCount = 3, picksToWin = 3;
    static constexpr float liftHeight = 130;  ///< How far a cup rises off its ball.

    /// The moves of a shuffle, and the seconds of each, by right picks so far.
    struct Level {
        int degisimSayisi;
        float degisimHizi;
    };
    static constexpr std::array<Level, picksToWin> levels{{{12, 0.5f}, {16, 0.3f}, {20, 0.24f}}};

    explicit ThreeCupsGame(GameRewardFrame& frame) : frame_(frame) {}

    int secilen = 0;  ///< The cup with the ball, 0 to 2.
    int kazanma = 0;  ///< Right picks.
    bool yenilgi = false;

    /// Picks cup `karar`, 0 to 2.
    void kontrolet(int karar);
    void geriDon();

    void onStart() override;

private:
    struct Cup {
        ui::Widget holder, cup, ball;
    };

    Sequence moveButtonUpAndDown();  ///< The opening show of the ball.
    Sequence shuffle();
    Sequence pick(int karar);
    Sequence kazandi();
    Sequence kazanamadi();
    /// Moves a cup up or down by `rise` over `seconds`, in a straight line.
    Job lift(const Cup& cup, float rise, float seconds);
    /// Slides a holder to `to` over `seconds`, along a slight arc so that the cups pass each other.
    void moveAnimation(const Cup& cup, Vec3 to, float seconds);

    Ref<GameRewardFrame> frame_;
    std::array<Cup, cupCount> cups_;
    std::array<ui::Widget, picksToWin> stars_;
    ui::Widget block_;
};

}  // namespace tembarol::three_cups
