#pragma once

#include "games/frame/game_reward_frame.h"
#include "games/quiz/common/countdown.h"

namespace tembarol::number_guess {

/// The play screen. Its widgets are found by path when it starts.
class NumberGuessGame : public Behaviour {
public:
    static constexpr float roundSeconds = 14;
    static constexpr int maxDigits = 2;

    explicit NumberGuessGame(GameRewardFrame& frame) : frame_(frame) {}

    int randomsayi = 0;  ///< The secret, 1 to 99.
    int tahmin = 0;      ///< The last guess.
    quiz::Countdown clock{roundSeconds, {{5, 7, 8, 9, 10, 11}, 12}};

    /// "Change": types a digit, up to two of them.
    void degis(int gelen);
    /// Checks the typed guess; an empty entry is 0.
    void kontrol();
    void geriDon();

    void onStart() override;
    void update() override;

private:
    Sequence kazandi();
    Sequence kazanamadi();
    void say(std::string text);

    Ref<GameRewardFrame> frame_;
    ui::Widget entry_, bubble_, bubbleText_, okButton_;
    std::string cik_, inin_, aferin_;  ///< Go up, go down, well done.
    int kontrolsayi_ = 0;              ///< Digits typed since the last check.
    bool stopped_ = false;             ///< The clock is stopped: the round is won or lost.
    bool lost_ = false;
};

}  // namespace tembarol::number_guess
