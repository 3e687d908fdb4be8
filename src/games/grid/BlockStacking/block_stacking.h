#pragma once

#include "games/frame/game_reward_frame.h"

/// A block swings to and fro above a platform; a tap drops it onto the stack. Keep ten on it until the countdown ends.
namespace tembarol::block_stacking {

/// The screen's controller, which carries the reward frame.
class GameManager5 : public Behaviour {
public:
    struct Tuning {
        Vec2 blockStartPosition{0, 5};
        Vec2 blockSize{1.5f, 0.7f};
        float blockSpeed = 4;  ///< Units per second before the first block; each block adds the increment.
        float blockSpeedIncrement = 0.3f;
        float xLimit = 3;             ///< The block turns here, either side.
        float timeBetweenRounds = 1;  ///< Seconds from a drop to the next block.
        int startingLives = 3;
        int countdownFrom = 5;
        int blocksForCountdown = 10;  ///< The countdown starts when more than this less one are inside.
        int blocksToWin = 3;          ///< Still inside when it ends.
    };
    /// What the scene gives it.
    struct Parts {
        std::function<Object&(Scene&)> makeBlock;
        ui::Widget livesText, icerde, gerisay, baslat;
    };
    GameManager5(Tuning tuning, Parts parts) : parts(std::move(parts)), tuning_(tuning) {}

    Parts parts;  ///< `icerde`: the blocks counted inside; `gerisay`: the countdown; `baslat`: replay.
    GameRewardFrame* frame = nullptr;

    Ref<Object> currentBlock;  ///< The hanging block; none between a drop and the next.
    int blockDirection = 1;
    int livesRemaining = 0;
    bool playing = true;
    int blockCount = 0;
    int kutusayisi = 0;    ///< Blocks counted inside ("box count").
    int durdur = 0;        ///< 1 cancels the running countdown ("stop").
    int kazanmadurum = 0;  ///< 1 once this visit's win has been counted ("win state").

    /// A block reached the loss zone.
    void RemoveLife();
    /// Replay: loads the screen again.
    void yenidenBaslat();
    /// The back key: the app's first scene, as at launch.
    void geriTusu();

    void onStart() override;
    void update() override;

private:
    void SpawnNewBlock();
    void drop();
    /// One tick of the countdown ("check"); each tick starts the next.
    Sequence kontrolet();
    /// The win ("add points"): the badge, the panel and the rewards.
    void puanekle();
    /// The loss of the last life: the panel, and the lost round counted.
    void lose();
    int shownCount(const ui::Widget& label) const;

    Tuning tuning_;
    float blockSpeed_ = 0;
};

/// A dropped block: it knocks when it first lands on something.
class Block : public Behaviour {
public:
    void onCollisionEnter(const Contact& contact) override;

private:
    bool landed_ = false;
};

/// The loss zone below the platform: every block that falls in costs a life.
class LoseLife : public Behaviour {
public:
    void onTriggerEnter(const Contact& contact) override;
};

}  // namespace tembarol::block_stacking
