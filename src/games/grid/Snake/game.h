#pragma once

#include <optional>

#include "games/frame/game_reward_frame.h"
#include "games/grid/Snake/board.h"

namespace tembarol::snake {

/// The snake's own best score on this device, kept offline too.
inline constexpr IntKey HighScore_snake{"HighScore_snake"};

/// The snake screen's controller: steps the snake, plants apples and bonuses, and runs the one round.
class Game : public Behaviour {
public:
    /// The clips of an apple, a bonus and a crash; an empty one stays silent.
    struct SoundManager_snake {
        std::string AppleClip = "snake/eat", BonusClip = "snake/bonus", GameOverClip = "snake/crash";
    };

    struct Tuning {
        float GameSpeed = 0.16f;  ///< Seconds per step of the snake.
        int winningScore = 25;
        int applePoints = 1, bonusPoints = 2;
        Board::Layout board;
        SoundManager_snake sounds;
    };

    struct Widgets {
        ui::Widget board;  ///< The cells are laid out on it.
        ui::Widget score, highScore;
    };

    Game(Tuning tuning, TileSprites sprites) : tuning_(tuning), sprites_(std::move(sprites)) {}

    Widgets widgets;
    Ref<GameRewardFrame> frame;

    int score() const { return score_; }
    bool paused() const { return Paused; }
    const Snake& snake() const { return *snake_; }
    const Board& board() const { return *board_; }
    IntVector2 applePosition() const { return applePosition_; }
    /// Where the bonus lies while one is on the board.
    std::optional<IntVector2> bonusPosition() const;
    IntVector2 heading() const { return controller_.LastDirection(); }

    void onCreate() override;
    void onStart() override;
    void update() override;

private:
    void setScore(int score);
    void setHighScore(int best);
    void StartGame();
    void Restart();
    void steer();
    void gameStep();
    void eat(bool bonus);
    void PlantAnApple();
    void PlantABonus();
    Sequence bonusRun();
    Sequence gameOver();

    Tuning tuning_;
    TileSprites sprites_;
    std::optional<Board> board_;
    std::optional<Snake> snake_;
    Controller controller_;
    float time_ = 0;
    int score_ = 0, highScore_ = 0;
    bool Paused = true;
    IntVector2 applePosition_{-1, -1}, bonusPosition_{-1, -1};
    bool bonusActive = false;
    Job bonus_;
};

}  // namespace tembarol::snake
