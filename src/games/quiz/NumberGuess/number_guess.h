#pragma once

#include "games/quiz/common/timed_round.h"

namespace tembarol::number_guess {

/// The play screen. Its widgets are found by path when it starts.
class NumberGuessGame : public quiz::TimedRound {
public:
    static constexpr float roundSeconds = 14;
    static constexpr int maxDigits = 2;

    explicit NumberGuessGame(GameRewardFrame& frame)
        : TimedRound(frame, {"SayiTuttumBitti", "SayiTuttumKazanamadi"}, {roundSeconds, {{5, 7, 8, 9, 10, 11}, 12}}) {}

    int randomsayi = 0;  ///< The secret, 1 to 99.
    int tahmin = 0;      ///< The last guess.

    /// "Change": types a digit, up to two of them.
    void degis(int gelen);
    /// Checks the typed guess; an empty entry is 0.
    void kontrol();

    void onStart() override;

private:
    void showEnding(bool won) override;
    void say(std::string text);

    ui::Widget entry_, bubble_, bubbleText_, okButton_;
    std::string cik_, inin_, aferin_;  ///< Go up, go down, well done.
    int kontrolsayi_ = 0;              ///< Digits typed since the last check.
};

}  // namespace tembarol::number_guess
