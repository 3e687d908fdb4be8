#pragma once

#include "engine/render/effects.h"
#include "games/frame/game_reward_frame.h"

/// Fruits and now and then a bomb are thrown up; a swipe slices them. Sixty seconds a round, thirty fruits win it.
namespace tembarol::fruit_slicing {

class Blade;
class Spawner3;

/// A fruit as the spawner throws it: its picture and the colour of its juice.
struct FruitKind {
    Picture picture;
    Color juice;
};

/// Anything the blade can cut: it lies in the world, round, `radius` units across half.
class Sliceable : public Behaviour {
public:
    explicit Sliceable(float radius) : radius(radius) {}
    float radius;
    bool cut = false;  ///< Its collider is off: it has been sliced.

    /// The blade passed through it, moving along `direction` (world units this frame).
    virtual void slice(Vec2 direction, Vec2 bladePoint) = 0;
};

class Fruit : public Sliceable {
public:
    Fruit(FruitKind kind, float radius) : Sliceable(radius), kind(std::move(kind)) {}

    FruitKind kind;
    int points = 1;
    float sliceForce = 5;

    void slice(Vec2 direction, Vec2 bladePoint) override;
};

class Bomb : public Sliceable {
public:
    using Sliceable::Sliceable;
    void slice(Vec2 direction, Vec2 bladePoint) override;
};

/// The round's controller, which carries the reward frame.
class GameManager8 : public Behaviour {
public:
    struct Tuning {
        float roundSeconds = 60;
        int winScore = 30;
    };
    explicit GameManager8(Tuning tuning) : tuning_(tuning) {}

    GameRewardFrame* frame = nullptr;
    ui::Widget scoreText;
    ui::Widget zaman_T;      ///< The clock, "Canvas/sure".
    ui::Widget oyunubaslat;  ///< The start card, shown before the first round.

    int score = 0;
    float zaman = 0;       ///< Seconds left ("time").
    int komut = 1;         ///< 0 while the clock runs ("command").
    int bitis = 0;         ///< 1 once the clock's end has ended this round ("end").
    int kazanmadurum = 1;  ///< 1 until the round reaches the winning score ("win state").

    /// Starts a round: the start and replay buttons.
    void NewGame();
    /// A sliced fruit's points.
    void IncreaseScore(int points);
    /// Ends the round, from a bomb or the clock; it acts once per round.
    void Explode(bool bomb);
    /// Removes every fruit, bomb and piece.
    void ClearScene();
    bool playing() const { return komut == 0; }

    void onStart() override;
    void update() override;

private:
    void showClock();

    Tuning tuning_;
    Ref<Blade> blade_;
    Ref<Spawner3> spawner_;
};

/// Throws fruit from below the screen while it is enabled.
class Spawner3 : public Behaviour {
public:
    struct Tuning {
        Rect spawnArea{-4, -12.5f, 8, 1};  ///< World units, below the view.
        float bombChance = 0.05f;
        float minSpawnDelay = 0.25f, maxSpawnDelay = 1;
        float minAngle = -15, maxAngle = 15;  ///< Degrees from straight up.
        float minForce = 18, maxForce = 22;   ///< Units per second given to a body of mass 1.
        float maxLifetime = 5;
        float radius = 0.9f;
    };
    Spawner3(Tuning tuning, std::vector<FruitKind> fruits, Picture bomb)
        : tuning(tuning), fruits_(std::move(fruits)), bomb_(std::move(bomb)) {}

    Tuning tuning;

    void onEnable() override;
    void onDisable() override { stopSequences(); }

private:
    Sequence spawn();
    Object& throwOne();

    std::vector<FruitKind> fruits_;
    Picture bomb_;
};

/// Follows the pointer while it is held and cuts what it crosses fast enough, leaving a trail.
class Blade : public Behaviour {
public:
    float minSliceVelocity = 0.01f;  ///< World units per second.
    float swishVelocity = 15;        ///< A stroke this fast whooshes, once.
    Vec2 direction{0};               ///< The last movement, world units.
    bool slicing = false;

    void onEnable() override { stopSlicing(); }
    void onDisable() override { stopSlicing(); }
    void update() override;

private:
    void startSlicing();
    void stopSlicing();
    Vec2 pointer() const;

    bool swished_ = false;
};

}  // namespace tembarol::fruit_slicing
