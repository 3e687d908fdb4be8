#pragma once

#include "games/quiz/common/timed_round.h"

namespace tembarol::quick_addition {

/// Four numbers and a target; each target that is reached lights a star, and three stars win.
class QuickAdditionGame : public quiz::TimedRound {
public:
    static constexpr float roundSeconds = 60;
    static constexpr int targetsToWin = 3;
    static constexpr int lowestNumber = 2, highestNumber = 14;
    static constexpr int lowestTarget = 15, highestTarget = 99;

    explicit QuickAdditionGame(GameRewardFrame& frame)
        : TimedRound(frame, {"HizliToplamaBitti", "HizliToplamaKazanamadi"},
                     {roundSeconds, {{5, 7, 8, 9, 10, 11}, 12}}) {}

    std::array<int, 4> cevap{};  ///< The numbers on the four buttons.
    int sayi = 0;                ///< The target.
    int topla = 0;               ///< The sum of this attempt.
    int dogrusayisi = 0;         ///< Targets reached.

    /// Draws four numbers and a target that a few picks of them add up to.
    void sorucek();
    /// Adds a tapped number.
    void ekle(int cevap);

    void onStart() override;

private:
    Sequence yenioyun();  ///< The pause after a reached target.
    Sequence sifirla();   ///< The pause after an overshoot.
    void onTimeUp() override;
    void clearAttempt();

    std::array<ui::Widget, 4> buttons_;
    std::array<ui::Widget, 5> stars_;
    ui::Widget target_, sumLine_, cross_, tick_, block_;
    std::string cevapkayit_;  ///< The addends of this attempt, joined by "+".
    int kackontrol_ = 1;      ///< 1 before the first addend of an attempt.
};

}  // namespace tembarol::quick_addition
