#pragma once

#include <set>

#include "engine/render/drawable.h"
#include "games/frame/game_reward_frame.h"

/// The flying brain: a tap lifts it, gravity pulls it down, and every gap passed between two pencils is a point.
namespace tembarol::flapping_bird {

class Player;
class Spawner;

/// The screen's controller, which carries the reward frame.
class GameManager3 : public Behaviour {
public:
    struct Tuning {
        int winScore = 10;
    };
    explicit GameManager3(Tuning tuning) : tuning_(tuning) {}

    GameRewardFrame* frame = nullptr;
    ui::Widget scoreText;
    ui::Widget playButton;  ///< The start card, before the first round; the result panel's replay after it.

    int score = 0;
    int kazanmadurum = 1;  ///< 1 while this round's win is still to come ("win state").

    /// Starts a round in place.
    void Play();
    /// The bird flew through a gap.
    void IncreaseScore();
    /// The bird touched a pencil or the ground; it acts once per round.
    void GameOver();
    /// Stops time and the bird.
    void Pause();
    /// To the main menu, with time running again.
    void anamenuDon();
    bool playing() const { return playing_; }

    void onStart() override;

private:
    Tuning tuning_;
    Ref<Player> player_;
    Ref<Spawner> spawner_;
    bool playing_ = false;
};

/// The brain. Its motion is its own: a tap sets its upward speed, gravity takes it back.
class Player : public Behaviour {
public:
    std::vector<Picture> sprites;  ///< The flap frames, in order.
    int spriteIndex = 0;
    float strength = 5;  ///< Upward speed of a tap, units per second.
    float gravity = -9.81f;
    float tilt = 5;        ///< Degrees per unit of vertical speed.
    float radius = 0.32f;  ///< What touches the pencils.
    float ceiling = 4.6f;  ///< It goes no higher, so that it never leaves the view.
    Vec3 direction{0};     ///< Velocity, units per second.

    void onStart() override;
    void onEnable() override;
    void update() override;

private:
    void touch();
    std::set<const Behaviour*> touching_;
};

/// Sends pencil pairs in from the right, a little more often with every second pair.
class Spawner : public Behaviour {
public:
    Spawner(std::function<Object&(Scene&)> makePipes) : makePipes_(std::move(makePipes)) {}

    float spawnRate = 2;  ///< Seconds between pairs.
    float minHeight = -1, maxHeight = 2;
    int deger = 0;   ///< Spawns since the interval was last shortened ("value").
    int durdur = 0;  ///< Shortenings made so far ("stop").

    void onStart() override;
    void resetPace();

private:
    void repeat();
    void spawn();

    std::function<Object&(Scene&)> makePipes_;
    Job repetition_;
};

/// One pair of pencils, sliding left until it is out of view.
class Pipes : public Behaviour {
public:
    float speed = 5;  ///< Units per second.
    float leftEdge = 0;

    void onStart() override;
    void update() override;
};

/// A strip of the background whose picture scrolls by, `animationSpeed` picture widths per second.
class Parallax : public Behaviour {
public:
    explicit Parallax(float animationSpeed) : animationSpeed(animationSpeed) {}
    float animationSpeed;
    void update() override;
};

}  // namespace tembarol::flapping_bird
