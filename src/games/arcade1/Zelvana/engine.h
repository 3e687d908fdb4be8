#pragma once

#include "core/event.h"
#include "core/random.h"
#include "platform/settings.h"

/// The colour tower's rules, with no screen: health, combo, score and the colour of every slice.
namespace tembarol::zelvana {

inline constexpr IntKey Zelvana_Highscore{"Zelvana_Highscore"};

enum class GameState { Idle = 0, InProgress = 1, GameOver = 2 };

struct HitResult {
    bool playerDead = false;
    bool successfulHit = false;
};

/// Health that heals a share of what is missing at each success and loses a share of the maximum at each miss.
struct PlayerHPStaticRate {
    int MaxHP = 100;
    float RegenRate = 0.03f, DamageRate = 0.32f;
};

class PlayerState {
public:
    explicit PlayerState(const PlayerHPStaticRate* health);
    int HP = 0, Combo = 0;
    float HPNormalized() const { return static_cast<float>(HP) / static_cast<float>(health_->MaxHP); }
    bool IsDead() const { return HP == 0; }
    void TakeDamage();
    void Regen();
    void Reset();

private:
    const PlayerHPStaticRate* health_;
};

/// The best score is kept in the settings store as it is passed, during the run.
class PlayerPrefScoreKeeper {
public:
    explicit PlayerPrefScoreKeeper(Settings& settings) : settings_(settings) {}
    int CurrentScore = 0;
    int HighestScore() const { return settings_.get(Zelvana_Highscore); }
    void SetHighScore(int score);
    void IncrementCurrentScore(int score);
    void ResetScore() { CurrentScore = 0; }

private:
    Settings& settings_;
};

/// Which colour each new slice takes: one colour for the first discs and while the player is nearly dead.
class Difficulty {
public:
    Difficulty(const PlayerState* player, int maxSlots, int introPlatforms, float almostDeadLimit, Random& random);
    int MaxSlots;
    int lastSlot;
    bool forceSingleColor = true;
    bool NearDeath() const { return player_->HPNormalized() < almostDeadLimit_; }
    int NextSlot();
    void UpdateSingleColorStatus(int platformCount) { forceSingleColor = platformCount < introPlatforms_; }

private:
    const PlayerState* player_;
    int introPlatforms_;
    float almostDeadLimit_;
    Random& random_;
};

/// The engine: it starts runs and judges each landing of the ball.
class Zelvana {
public:
    Zelvana(PlayerPrefScoreKeeper* scoreKeeper, PlayerState* playerState, Difficulty* difficulty);
    GameState State = GameState::Idle;
    PlayerPrefScoreKeeper& scoreKeeper;
    PlayerState& playerState;
    Difficulty& difficulty;
    Event<> OnGameOver, OnNewGame, OnDamage, OnSuccessfulHit, OnHit;

    void NewGame();
    HitResult HitCheck(int ballColorId, int targetColorId);
};

/// What a scene builds the engine from.
struct Configuration {
    int playerMaxHP = 100;
    float damageRate = 0.32f, regenRate = 0.03f, nearDeathRatio = 0.15f;
    int colorCount = 7, introPlatformCount = 2;
};

/// The engine and its parts, built in their order and kept together.
struct Rules {
    Rules(const Configuration& configuration, Settings& settings, Random& random);
    PlayerHPStaticRate health;
    PlayerState playerState;
    PlayerPrefScoreKeeper scoreKeeper;
    Difficulty difficulty;
    Zelvana tower;
};

}  // namespace tembarol::zelvana
