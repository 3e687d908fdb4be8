#pragma once

#include "games/frame/game_reward_frame.h"
#include "games/quiz/common/countdown.h"

namespace tembarol::quick_addition {

/// Four numbers and a target; each target that is reached lights a star, and three stars win.
class QuickAdditionGame : public Behaviour {
public:
    static constexpr float roundSeconds = 60;
    static constexpr int targetsToWin = 3;
    static constexpr int lowestNumber = 2, highestNumber = 14;
    static constexpr int lowestTarget = 15, highestTarget = 99;

    explicit QuickAdditionGame(GameRewardFrame& frame) : frame_(frame) {}

    std::array<int, 4> cevap{};  ///< The numbers on the four buttons.
    int sayi = 0;                ///< The target.
    int topla = 0;               ///< The sum of this attempt.
    int dogrusayisi = 0;         ///< Targets reached.
    quiz::Countdown clock{roundSeconds, {{5, 7, 8, 9, 10, 11}, 12}};

    /// Draws four numbers and a target that a few picks of them add up to.
    void sorucek();
    /// Adds a tapped number.
    void ekle(int cevap);
    void geriDon();

    void onStart() override;
    void update() override;

private:
    Sequence yenioyun();  ///< The pause after a reached target.
    Sequence sifirla();   ///< The pause after an overshoot.
    Sequence kazandi();
    Sequence kazanamadi();
    void clearAttempt();

    Ref<GameRewardFrame> frame_;
    std::array<ui::Widget, 4> buttons_;
    std::array<ui::Widget, 5> stars_;
    ui::Widget target_, sumLine_, cross_, tick_, block_;
    std::string cevapkayit_;  ///< The addends of this attempt, joined by "+".
    int kackontrol_ = 1;      ///< 1 before the first addend of an attempt.
    bool stopped_ = false;    ///< The clock is stopped by a win.
    bool ending_ = false;     ///< The won or lost screen is on its way.
};

}  // namespace tembarol::quick_addition
