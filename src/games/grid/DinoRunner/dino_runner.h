#pragma once

#include "engine/physics/physics3d.h"
#include "engine/render/drawable.h"
#include "games/frame/game_reward_frame.h"

/// The dinosaur runs on; jump the cacti and the low fliers. Past 50 metres the round is won, and it goes on.
namespace tembarol::dino_runner {

/// The device's best distance, in metres with their fraction. Kept apart from the integer best of 2048.
inline constexpr FloatKey hiscore_dinozor{"hiscore_dinozor"};

class Player2;
class Spawner2;

/// The screen's controller, which carries the reward frame. Obstacles, strips and animators read its speed.
class GameManager6 : public Behaviour {
public:
    struct Tuning {
        float initialGameSpeed = 5;      ///< Units per second.
        float gameSpeedIncrease = 0.1f;  ///< Units per second, each second.
        float winDistance = 50;
    };
    explicit GameManager6(Tuning tuning) : tuning_(tuning) {}

    GameRewardFrame* frame = nullptr;
    ui::Widget scoreText;

    float gameSpeed = 0;
    float score = 0;       ///< Distance run this round.
    int kazanmadurum = 1;  ///< 1 while this round's win is still to come ("win state").

    /// Starts a round: at screen start and from the retry button.
    void NewGame();
    /// The dinosaur touched an obstacle; it acts once per round.
    void GameOver();
    /// Raises the device's best to the current distance.
    void UpdateHiscore();
    bool running() const { return enabled(); }

    void onStart() override;
    void update() override;

private:
    Tuning tuning_;
    Ref<Player2> player_;
    Ref<Spawner2> spawner_;
};

/// The live controller's speed; 0 when there is none.
float gameSpeed(const Behaviour& reader);

/// The dinosaur, walked by a character controller: gravity pulls, a tap on the ground jumps.
class Player2 : public Behaviour {
public:
    float jumpForce = 8;  ///< Upward speed of a jump.
    float gravity = 19.62f;
    Vec3 direction{0};

    void onEnable() override { direction = Vec3{0}; }
    void update() override;
    void onTriggerEnter(const Contact& contact) override;

private:
    void jump();
};

/// An obstacle the spawner may make, and how likely it is at each spawn.
struct SpawnableObject {
    std::function<Object&(Scene&)> make;
    Vec3 position;  ///< Its own place, to which the spawner's is added.
    float spawnChance;
};

/// Sends obstacles at random intervals while it is shown.
class Spawner2 : public Behaviour {
public:
    Spawner2(std::vector<SpawnableObject> objects, float minSpawnRate, float maxSpawnRate)
        : objects(std::move(objects)), minSpawnRate(minSpawnRate), maxSpawnRate(maxSpawnRate) {}

    std::vector<SpawnableObject> objects;
    float minSpawnRate, maxSpawnRate;  ///< Seconds between spawns.

    void onEnable() override { schedule(); }
    void onDisable() override { cancelCalls(); }

private:
    void schedule();
    void spawn();
};

/// Slides left at the game's speed until it is out of view.
class Obstacle9 : public Behaviour {
public:
    float leftEdge = 0;
    void onStart() override;
    void update() override;
    void onTriggerEnter(const Contact& contact) override;
};

/// A ground strip whose picture scrolls with the game's speed; `share` slows it, for strips far away.
class Ground : public Behaviour {
public:
    explicit Ground(float share = 1) : share(share) {}
    float share;
    void update() override;
};

/// Steps through its frames, faster as the game speeds up, and stands still at speed 0.
class AnimatedSprite : public Behaviour {
public:
    explicit AnimatedSprite(std::vector<Picture> sprites) : sprites(std::move(sprites)) {}
    std::vector<Picture> sprites;
    int frame = 0;

    void onEnable() override { animate(); }
    void onDisable() override { cancelCalls(); }

private:
    void animate();
};

}  // namespace tembarol::dino_runner
