#pragma once

#include "games/action/common/family.h"

/// Ring orbit: a spark circles the nucleus on one of several rings; a tap glides it one ring outward, the last ring
/// back to the first. Pickups wait on the rings, turning bars end the game.
namespace tembarol::ring_orbit {

inline constexpr std::string_view holderName = "GameManager9", soundsName = "SoundManager";

class Player3;

/// The play controller: the score, the pickups and the end of the game.
class GameplayManager : public Behaviour {
public:
    struct Tuning {
        std::vector<float> _spawnPosX{1.7f, 2.8f, 3.9f};  ///< Radii on which a pickup may appear.
        float pickupRadius = 0.3f;
        int winAbove = 6;  ///< A game that ends above this score is won.
        float buttonsAfter = 1.5f;
    };
    struct Widgets {
        ui::Widget _scoreText;
    };
    explicit GameplayManager(Tuning tuning) : tuning_(std::move(tuning)) {}

    Widgets widgets;
    Ref<GameRewardFrame> frame;
    int score = 0;

    /// The pickup in play: its pivot turns it to its angle.
    Object* pickup() const { return pickup_.get(); }
    float pickupRadius() const { return tuning_.pickupRadius; }
    bool ended() const { return ended_; }

    void UpdateScore();
    void GameEnded();
    void SpawnScore();

    void onCreate() override;
    void onStart() override;

private:
    Tuning tuning_;
    Ref<Object> pickup_;
    bool ended_ = false;
};

/// A set of bars that turns about the centre (`Obstacle2`).
class Obstacle2 : public Behaviour {
public:
    struct Bar {
        Vec2 centre;  ///< In the pivot's frame.
        Vec2 half;    ///< Along the radius through the centre, and across it.
    };
    Obstacle2(float rotateSpeed, std::vector<Bar> bars) : _rotateSpeed(rotateSpeed), bars(std::move(bars)) {}

    float _rotateSpeed;  ///< Degrees per second; the sign is the way.
    std::vector<Bar> bars;

    bool touches(Vec2 point, float radius) const;
    void fixedUpdate() override;
};

/// The spark on its arm (`Player3`).
class Player3 : public Behaviour {
public:
    struct Tuning {
        float _rotateSpeed = 110;  ///< Degrees per second on the ring of radius `_startRadius`.
        float _startRadius = 1.7f;
        float _moveTime = 0.22f;  ///< Seconds of a glide.
        std::vector<float> _rotateRadius{1.7f, 2.8f, 3.9f};
        float radius = 0.24f;  ///< The spark's own size, for touches.
        std::string _moveClip = "RingOrbit/glide", _loseClip = "RingOrbit/zap", _pointClip = "RingOrbit/chime";
    };
    Player3(Tuning tuning, GameplayManager& gm) : tuning(std::move(tuning)), _gm(gm) {}

    const Tuning tuning;
    bool canClick = true;
    float currentRadius = 0;
    int level = 0;

    /// The arm's turn, in degrees per second, at a radius.
    float angularSpeed(float radius) const { return tuning._rotateSpeed * tuning._startRadius / radius; }
    /// Degrees of the arm; the spark sits at the arm's local (0, radius).
    float armAngle() const { return arm_->angle(); }
    Vec2 position() const;

    void onCreate() override;
    void update() override;
    void fixedUpdate() override;

private:
    Sequence ChangeRadius();
    void touch();

    Ref<GameplayManager> _gm;
    Ref<Object> arm_;
};

}  // namespace tembarol::ring_orbit
