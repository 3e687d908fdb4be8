/*
 * Holds the rules of a run: it turns each landing into health, combo and score, and tells
 * listeners what happened. Rules builds the parts and ties them by pointer; Zelvana drives them,
 * NewGame resetting and HitCheck judging a colour against the ball's. Difficulty reads the same
 * PlayerState, so health also shapes the colours dealt next.
 */
#include "games/arcade1/Zelvana/engine.h"

#include <stdexcept>

namespace tembarol::zelvana {

PlayerState::PlayerState(const PlayerHPStaticRate* health) : health_(health) {
    if (!health) throw std::invalid_argument("Player Health cannot be null");
    HP = health->MaxHP;
}

void PlayerState::TakeDamage() {
    // The share is cut to a whole number: 0.32 of 100 takes 32, so unhealed misses go 68, 36, 4,
    // 0.
    const int damage = static_cast<int>(health_->DamageRate * static_cast<float>(health_->MaxHP));
    HP = std::max(HP - damage, 0);
    Combo = 0;
}

void PlayerState::Regen() {
    ++Combo;
    if (HP == health_->MaxHP) return;
    const int amount = static_cast<int>(health_->RegenRate * static_cast<float>(health_->MaxHP - HP));
    // With 68 of 100 left, 0.03 of the missing 32 truncates to 0, so at least 1 point is healed.
    HP += std::max(amount, 1);
}

void PlayerState::Reset() {
    HP = health_->MaxHP;
    Combo = 0;
}

void PlayerPrefScoreKeeper::SetHighScore(int score) {
    if (settings_.get(Zelvana_Highscore) < score) settings_.set(Zelvana_Highscore, score);
}

void PlayerPrefScoreKeeper::IncrementCurrentScore(int score) {
    CurrentScore += score;
    SetHighScore(CurrentScore);
}

namespace {

int checkedSlots(int maxSlots, const PlayerState* player) {
    if (maxSlots <= 0) throw std::invalid_argument("Max Slots should be at least 1");
    if (!player) throw std::invalid_argument("Player cannot be null");
    return maxSlots;
}

}  // namespace

// MaxSlots is declared first, so its checks run before the random draw uses maxSlots.
Difficulty::Difficulty(const PlayerState* player, int maxSlots, int introPlatforms, float almostDeadLimit,
                       Random& random)
    : MaxSlots(checkedSlots(maxSlots, player)),
      lastSlot(random.below(maxSlots)),
      player_(player),
      introPlatforms_(introPlatforms),
      almostDeadLimit_(almostDeadLimit),
      random_(random) {}

int Difficulty::NextSlot() {
    // Repeating lastSlot without a draw gives every slice of a disc one colour.
    if (NearDeath() || forceSingleColor) return lastSlot;
    lastSlot = random_.below(MaxSlots);
    return lastSlot;
}

namespace {

template <class T>
T& checked(T* part) {
    if (!part) throw std::invalid_argument("Score Keeper, Player State or the Difficulty cannot be null.");
    return *part;
}

}  // namespace

Zelvana::Zelvana(PlayerPrefScoreKeeper* scoreKeeper, PlayerState* playerState, Difficulty* difficulty)
    : scoreKeeper(checked(scoreKeeper)), playerState(checked(playerState)), difficulty(checked(difficulty)) {}

void Zelvana::NewGame() {
    playerState.Reset();
    scoreKeeper.ResetScore();
    State = GameState::InProgress;
    // Raised after the resets, because listeners rebuild discs and read health and score.
    OnNewGame();
}

HitResult Zelvana::HitCheck(int ballColorId, int targetColorId) {
    HitResult result;
    if (ballColorId == targetColorId) {
        playerState.Regen();
        // Regen has already raised the combo, so three hits in a row score 1, 2 and 3.
        scoreKeeper.IncrementCurrentScore(playerState.Combo);
        OnSuccessfulHit();
        result.successfulHit = true;
    } else {
        playerState.TakeDamage();
        OnDamage();
        if (playerState.IsDead()) {
            State = GameState::GameOver;
            OnGameOver();
            result.playerDead = true;
        }
    }
    OnHit();
    return result;
}

// The parts keep the addresses of their siblings, so a Rules object must stay where it was built.
Rules::Rules(const Configuration& c, Settings& settings, Random& random)
    : health{c.playerMaxHP, c.regenRate, c.damageRate},
      playerState(&health),
      scoreKeeper(settings),
      difficulty(&playerState, c.colorCount, c.introPlatformCount, c.nearDeathRatio, random),
      tower(&scoreKeeper, &playerState, &difficulty) {}

}  // namespace tembarol::zelvana
