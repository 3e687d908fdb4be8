#pragma once

#include <set>

#include "games/frame/game_reward_frame.h"

namespace tembarol::mole {

class GameManager;

/// The pictures of a mole in each state.
struct MoleSprites {
    Picture mole, moleHardHat, moleHatBroken, moleHit, moleHatHit, bomb;
};

/// One hole and what rises out of it: a mole, a hard-hat mole or a bomb.
class Mole : public Behaviour {
public:
    enum class Type { Standard, HardHat, Bomb };

    struct Tuning {
        float startPosition = 260;  ///< Canvas units below the rim where it waits; it stands fully out at 0.
        float showDuration = 0.5f;  ///< Seconds to rise or to sink.
        float quickHide = 0.25f;    ///< Seconds that a hit mole stays before it drops.
    };

    Mole(Tuning tuning, const MoleSprites& sprites) : tuning_(tuning), sprites_(sprites) {}

    ui::Widget body;  ///< The picture that rises, inside the hole's mask.
    ui::Widget mask;  ///< Cuts the body off at the rim; only what shows can be hit.

    Type type() const { return moleType; }
    bool hittable() const { return hittable_; }
    /// Fully out of the hole.
    bool up() const { return body.object().position.y >= 0; }
    int lives() const { return lives_; }

    void SetIndex(int index) { moleIndex_ = index; }
    void Activate(int level);
    void Hide();
    void StopGame();

    void onStart() override;
    void update() override;

private:
    void SetLevel(int level);
    void CreateNext();
    Sequence ShowHide();
    Sequence QuickHide();
    void hit();
    void setHeight(float share);

    Tuning tuning_;
    const MoleSprites& sprites_;
    Ref<GameManager> gameManager_;
    Type moleType = Type::Standard;
    bool hittable_ = false;
    int lives_ = 1, moleIndex_ = 0;
    float hardRate = 0, bombRate = 0, duration_ = 1;
    Job showHide_, quickHide_;
};

/// The round: thirty seconds plus a second a hit, and moles that come thicker as the score grows.
class GameManager : public Behaviour {
public:
    /// The clips of a hit, a bomb and the time running out; the frame's badge sounds the win.
    struct Clips {
        std::string vurma = "mole/bonk", patlama = "mole/boom", surebitti = "mole/timeup";
    };

    struct Tuning {
        float startingTime = 30;
        int winningScore = 35;
        float hitBonus = 1, missPenalty = 2;  ///< Seconds.
        int pointsPerLevel = 10;
        Clips Ses2;
    };
    struct Widgets {
        ui::Widget playButton, gameUI, scoreText, timeText, outOfTimeText, bombText;
    };

    explicit GameManager(Tuning tuning) : tuning_(tuning) {}

    Widgets widgets;
    Ref<GameRewardFrame> frame;

    int score() const { return score_; }
    bool playing() const { return playing_; }
    float timeRemaining() const { return timeRemaining_; }
    const std::vector<Ref<Mole>>& moles() const { return moles_; }

    void StartGame();
    void AddScore(int moleIndex);
    void Missed(int moleIndex, bool isMole);
    void GameOver(int type);

    void onStart() override;
    void update() override;

private:
    void showTime();

    Tuning tuning_;
    std::vector<Ref<Mole>> moles_;
    std::set<int> currentMoles;  ///< The moles that are up, by index.
    float timeRemaining_ = 0;
    int score_ = 0;
    bool playing_ = false;
    bool kazanmadurum_ = true;  ///< The round is still to be won.
};

}  // namespace tembarol::mole
