#pragma once

#include "games/frame/game_reward_frame.h"
#include "games/frame/shared_keys.h"

/// Hold to grow a stick, let go to drop it across the gap; the hero walks over if it reaches the next pillar.
namespace tembarol::stick_bridge {

/// Diamonds collected on this device.
inline constexpr IntKey Diamonds{"Diamonds"};

enum class GameState { START, INPUT, GROWING, NONE };

/// Kept across loads: whether the next load of the bridge starts its round at once.
class StateManager : public Behaviour {
public:
    bool hasSceneStarted = false;
};

/// The bridge's controller, which carries the reward frame.
class GameManager12 : public Behaviour {
public:
    /// World units.
    struct Tuning {
        Vec3 pillarPosition{-2.6f, -1.5f, 0};  ///< The first pillar's top centre.
        float firstWidth = 1.6f;
        Vec3 startPos{0};
        Vec2 minMaxRange{0.45f, 1.5f};  ///< Least and greatest pillar width.
        Vec2 spawnRange{1.6f, 3.6f};    ///< The random gap added after each pillar.
        float stickIncreaseSpeed = 5;   ///< Units per second.
        float maxStickSize = 7.5f;
        int winScore = 25;
    };
    explicit GameManager12(Tuning tuning) : tuning_(tuning), startPos_(tuning.startPos) {}

    /// What the scene gives it.
    struct Parts {
        std::function<Object&(Scene&)> makePillar, makePlayer, makeStick;
        ui::Widget scorePanel, startPanel, endPanel;
        ui::Widget scoreText, diamondsText, highScoreText, scoreEndText, highScoreEndText;
    };
    Parts parts;
    GameRewardFrame* frame = nullptr;

    Ref<Object> currentPillar, nextPillar, currentStick, player;
    int score = 0;
    int diamonds = 0;
    int highScore = 0;
    float cameraOffsetX = 0;
    GameState currentState = GameState::START;

    void GameStart();
    /// Replay: the reload starts the round at once.
    void SceneRestart();
    /// To the main menu, and the next visit opens on the start panel.
    void GameRestart();
    void UpdateDiamonds();

    /// Half a pillar's width.
    static float halfWidth(const Object& pillar) { return pillar.scale.x / 2; }

    void onStart() override;
    void update() override;

private:
    void CreateStartObjects();
    void CreatePlatform();
    void SetRandomSize(Object& pillar);
    void ScaleStick();
    Sequence FallStick();
    void UpdateScore();
    void GameOver();
    Object* pillarUnder(float x) const;
    StateManager& stateManager() const;

    Tuning tuning_;
    Vec3 startPos_;
};

/// A pickup over a gap; the hero walking through it collects it.
class Diamond : public Behaviour {
public:
    void update() override;
};

/// The screen's setup hangs a diamond over some of the gaps, on the path across.
class DiamondPlacer : public Behaviour {
public:
    DiamondPlacer(float chance, std::function<Object&(Scene&)> makeDiamond)
        : chance_(chance), makeDiamond_(std::move(makeDiamond)) {}
    void update() override;

private:
    float chance_;
    std::function<Object&(Scene&)> makeDiamond_;
    Ref<Object> lastPillar_;
};

}  // namespace tembarol::stick_bridge
