#pragma once

#include "games/frame/game_reward_frame.h"
#include "games/grid/Game2048/board.h"

namespace tembarol::game2048 {

/// The best score on this device. The dino runner keeps its own best under another name.
inline constexpr IntKey hiscore{"hiscore"};

/// The score keeper: starts rounds, counts the win once a round and ends the round when the board is stuck.
class GameManager7 : public Behaviour {
public:
    struct Tuning {
        int winAbove = 250;  ///< A round whose score passes this is won; one that ends below it is lost.
        float gameOverDelay = 1, fadeSeconds = 0.5f;
    };
    struct Widgets {
        ui::Widget gameOver;  ///< The panel that fades in over a stuck board.
        ui::Widget scoreText, hiscoreText;
        ui::Widget yenioyun;  ///< "New game", on the panel.
    };

    explicit GameManager7(Tuning tuning) : tuning_(tuning) {}

    Widgets widgets;
    Ref<GameRewardFrame> frame;
    Ref<TileBoard> board;

    int score() const { return score_; }
    /// 1 once the round has been won.
    int devam2() const { return devam2_; }

    void NewGame();
    /// After each merge, with the new tile's number; `tile` is where the points float up from.
    void IncreaseScore(int points, ui::Widget tile);
    void GameOver();

    void onStart() override;

private:
    void SetScore(int score);
    int LoadHiscore() const { return settings().get(hiscore); }
    void SaveHiscore();
    Sequence Fade(Ref<Object> panel, float to, float delay);

    Tuning tuning_;
    int score_ = 0;
    int devam2_ = 0;
    bool reklamkontrolu = false;  ///< The round's end may still push the interstitial counter.
    Job fade_;
};

}  // namespace tembarol::game2048
