#pragma once

#include "games/action/common/family.h"

/// Colour rain: drops of paint fall one after another; tap the pot of the lowest drop's colour to catch it. A wrong
/// pot, a tap beside the pots or a drop that reaches the floor ends the game.
namespace tembarol::colour_rain {

inline constexpr std::string_view holderName = "GameManager13", soundsName = "SoundManager3";

class Score2;

/// The play controller (`GameplayManager3`): the spawner, the taps, the score and the end.
class GameplayManager3 : public Behaviour {
public:
    struct Tuning {
        std::vector<Color> Colors;    ///< The palette; a colour id is an index into it.
        std::vector<Vec3> _spawnPos;  ///< Where drops appear.
        float _moveSpeed = 1.6f;      ///< Each drop's own extra fall, units per second.
        float floorY = -4.4f;         ///< A drop below this has reached the obstacle zone.
        float dropRadius = 0.42f;
        float fallSpeed = 1, interval = 0.8f, speedStep = 0.05f;
        float shortestInterval = 0.6f, intervalStep = 0.1f;
        int clockPeriod = 20;  ///< The falling quickens in game-clock seconds that are a multiple of this.
        int winAbove = 64;
        std::string _pointClip = "ColourRain/plip", _loseClip = "ColourRain/splat";
    };
    struct Widgets {
        ui::Widget _scoreText, kazanildi;
    };
    explicit GameplayManager3(Tuning tuning) : tuning(std::move(tuning)) {}

    const Tuning tuning;
    Widgets widgets;
    Ref<GameRewardFrame> frame;

    bool hasGameFinished = false;
    bool oyunbitti = false;  ///< The game has ended.
    float score = 0;
    Ref<Score2> CurrentScore;           ///< The lowest drop still in play.
    float fallSpeed = 0, interval = 0;  ///< The spawner's present values.

    void UpdateScore();
    void GameEnded();

    void onCreate() override;
    void onStart() override;
    void update() override;

private:
    Sequence SpawnScore();
    Sequence GameOver();
    void tapped(Vec2 point);

    Ref<Score2> tail_;
    Ref<Object> marker_;  ///< The ring around the drop to catch.
};

/// One falling drop (`Score2`).
class Score2 : public Behaviour {
public:
    Score2(int colorId, Vec2 velocity, float moveSpeed, GameplayManager3& gm)
        : ColorId(colorId), velocity(velocity), _moveSpeed(moveSpeed), gm_(gm) {}

    int ColorId;
    Vec2 velocity;  ///< Units per second.
    float _moveSpeed;
    Ref<Score2> NextScore;
    bool hasGameFinished = false;

    void fixedUpdate() override;

private:
    Ref<GameplayManager3> gm_;
};

/// One pot at the bottom (`Player6`).
class Player6 : public Behaviour {
public:
    explicit Player6(int colorId, Vec2 size) : ColorId(colorId), size(size) {}
    int ColorId;
    Vec2 size;  ///< What a tap hits, in world units.
    bool contains(Vec2 point) const;
};

/// The splash left where a drop was caught: it grows and fades (`ScoreEffect`).
class ScoreEffect : public Behaviour {
public:
    explicit ScoreEffect(float destroyTime) : _destroyTime(destroyTime) {}
    float _destroyTime;  ///< Seconds.
    void Init(Color colour);

private:
    Sequence Effect(Color colour);
};

}  // namespace tembarol::colour_rain
