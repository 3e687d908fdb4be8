#pragma once

#include "games/action/common/family.h"

/// Bomb escape: the little rocket never stops and steers toward the finger; bombs drift and bounce off the edges of
/// the screen, more of them all the time. The score grows with the time survived.
namespace tembarol::bomb_escape {

inline constexpr std::string_view holderName = "GameManager14", soundsName = "SoundManager4";

class Player7;

/// The play controller (`GameplayManager4`): the borders, the bombs, the time score and its levels, the end.
class GameplayManager4 : public Behaviour, public action::TimeScore {
public:
    struct Tuning {
        std::vector<int> _levelSpeed{5, 7, 9, 12};     ///< Score per second on each level.
        std::vector<int> _levelMax{40, 90, 150, 240};  ///< The score above which each level ends.
        float _spawnX = 3.6f, _spawnY = 6.6f;          ///< Half size of the rectangle where bombs are placed.
        float clearance = 1;                           ///< A bomb is placed where nothing lies this close.
        int maxDraws = 64;                             ///< Then the bomb is not placed.
        float interval = 4;                            ///< Seconds between the timed bombs.
        int maxObstacleCount = 10;
        int winAt = 200;
        float bombRadius = 0.42f, bombSpeed = 2.1f;
        float buttonsAfter = 1.5f;
        std::string _loseClip = "BombEscape/boom";
    };
    struct Widgets {
        ui::Widget _scoreText, kazanildi;
    };
    explicit GameplayManager4(Tuning tuning) : tuning(std::move(tuning)) {}

    const Tuning tuning;
    Widgets widgets;
    Ref<GameRewardFrame> frame;

    bool hasGameFinished = false;
    int obstacleCount = 0;
    /// The inner faces of the borders: the field is this far from the middle each way.
    Vec2 field{0};

    /// Places one bomb at a free random point, if one is found within `maxDraws` draws.
    bool SpawnObstacle();
    void GameEnded();

    void onCreate() override;
    void onStart() override;
    void update() override;

private:
    void SetBorders();
    bool isFree(Vec2 point) const;
    Sequence SpawnObstaclePeriodically(float interval);
};

/// A bomb (`Obstacle5`): drifts in a straight line and bounces off the borders.
class Obstacle5 : public Behaviour {
public:
    Obstacle5(float moveSpeed, float radius, GameplayManager4& gm) : _moveSpeed(moveSpeed), radius(radius), gm_(gm) {}

    float _moveSpeed;  ///< Units per second.
    float radius;
    Vec2 moveDirection{0};

    void onCreate() override;
    void fixedUpdate() override;

private:
    Ref<GameplayManager4> gm_;
    bool atSide_ = false, atTop_ = false;  ///< Touching a border, so that a bounce happens once per touch.
};

/// The rocket (`Player7`).
class Player7 : public Behaviour {
public:
    Player7(float moveSpeed, float radius, GameplayManager4& gm) : _moveSpeed(moveSpeed), radius(radius), gm_(gm) {}

    float _moveSpeed;  ///< Units per second.
    float radius;
    Vec2 moveDirection{0, 1};

    void update() override;
    void fixedUpdate() override;

private:
    Ref<GameplayManager4> gm_;
};

}  // namespace tembarol::bomb_escape
