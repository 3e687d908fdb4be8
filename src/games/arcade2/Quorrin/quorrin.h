#pragma once

#include "games/arcade2/common/brick_menus.h"

/// Aim from the bottom line and fire a volley of balls into rows of numbered bricks; after every volley the rows
/// move down one step and a new one comes in. Bonus balls make the next volley bigger; stars buy ball looks.
namespace tembarol::quorrin {

using arcade2::Field;

inline constexpr IntKey currentLanguage{"currentLanguage"};  ///< 0, 1 or 2: the table's slot.
inline constexpr IntKey numberOfGames{"numberOfGames"};
inline constexpr IntKey numberOfBricksDestroyed{"numberOfBricksDestroyed"};
inline constexpr IntKey numberOfBallsCollected{"numberOfBallsCollected"};

/// The run's state: one value for the app, set back to its start values whenever the scene starts.
struct Vars {
    int level = 1;                            ///< 1 + the volleys finished.
    int numberOfBalls = 1;                    ///< Fired in this volley, the player's ball included.
    int newBalls = 1;                         ///< For the next volley.
    int ballHitBottom = 0;                    ///< Balls of this volley that have landed.
    bool startMovingTowardsMainBall = false;  ///< All have landed and gather at the first landing point.
    int ballsReachedDistance = 0;
    bool firstBallHitBottomCollider = false;
    float firstBallHitXPos = 0;
    bool newWaveOfBricks = false;  ///< All have gathered: the volley end is due.
    void RestartAllVariables() { *this = Vars{}; }
};
Vars& vars(const Behaviour& caller);

struct Tuning {
    static constexpr float groundY = -3;        ///< The landing line, where balls rest between volleys.
    static constexpr float launchForce = 1250;  ///< For one fixed step.
    static constexpr float gatherSpeed = 35;    ///< Units a second.
    static constexpr float interval = 0.1f;     ///< Between two balls of a volley.
    static float ballSpeed() { return launchForce * 0.02f / Field::ballMass; }
};

/// A ball of the volley: it lands on the bottom line, gathers at the first landing point, never slows down and is
/// pushed up when its height stays the same for five seconds.
class OtherBalls : public Behaviour {
public:
    bool waveEnd = false, flying = false;
    float ballStuckTimer = 0, ballStuckYPos = 0;
    /// Sends it off at the volley's speed.
    void fire(Vec2 direction);
    void onStart() override;
    void update() override;
    void fixedUpdate() override { keepSpeed(); }
    void onTriggerEnter(const Contact& contact) override;
    void onCollisionEnter(const Contact& contact) override;

protected:
    /// True while the gathering took this frame.
    bool gather();
    void stuckPush();
    void keepSpeed();
};

/// The player's ball: aiming, the volley, and the volley's end.
class MainBall : public OtherBalls {
public:
    bool canShoot = true, multipleBalls = false;
    int ballsShooted = 0;
    float timer = 0, speedUpTimer = 0;
    float aim = 90;  ///< Degrees, counter-clockwise from the right.
    Label* numberOfBallsText = nullptr;
    Polyline* lines = nullptr;  ///< The aim guide.

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void VolleyEnd();
};

/// The game's achievements: a flag each, set once its condition holds.
struct Achievement {
    const char* flag;
    const char* name;  ///< As the unlock message knows it.
    const char* tile;  ///< The tile of the achievements panel.
    const char* picture;
    bool message;
};
const std::vector<Achievement>& achievements();

/// The unlock message: a card that slides down with the achievement's name and picture.
class AchievementUnlocked : public Behaviour {
public:
    ui::Widget achievement, heading, name, picture;
    void NameOfTheAchievement(const std::string& which);
};

/// The interface in three languages, and the flag picker that chooses one.
class ChangeLanguage : public Behaviour {
public:
    std::array<ui::Widget, 3> langButtons;
    std::vector<std::pair<std::string, ui::Widget>> labels;  ///< By the table's label names.
    void Translate(int language);
    void SetAmericanLanguage() { set(0); }
    void SetItalianLanguage() { set(1); }
    void SetSerbianLanguage() { set(2); }
    void ShowOrHideLanguageSprites();
    void LanguageButton2();
    void LanguageButton3();
    void onStart() override;

private:
    void set(int language);
    void showFlags(int language);
    std::array<int, 3> shown_{0, 1, 2};
};

/// "best\n", "migliore\n" or "rekord\n" and the number; for an unknown language the label keeps its text.
void showBest(ui::Widget label, int language, int best);

/// The panels and buttons, the field's events and the achievements.
class Menus : public arcade2::BrickMenus {
public:
    struct Widgets : arcade2::BrickPanels {
        ui::Widget bestScoreText, numberOfStarsText, achievementsUI, soundButton;
    };
    Widgets widgets;
    AchievementUnlocked* unlocked = nullptr;

    arcade2::BrickPanels& panels() override { return widgets; }
    void StartTheGame() override;
    void ContinueGame() override;
    void ShowGameoverMenu() override;
    void AchievementsMenu();
    void ExitAchievementsMenu();
    void TurnOnOffSound();

    /// Sets the flag once `holds`, with its message where it has one.
    void unlock(std::string_view flag, bool holds = true, bool always = false);

    int level() const override { return vars(*this).level; }
    std::string sounds() const override { return "Quorrin"; }
    void brickBroken(Object& brick) override;
    void bonusCollected(Object& bonus) override;
    void starCollected(Object& star) override;
    void brickLeft() override { ShowGameoverMenu(); }

    void onStart() override;

protected:
    /// The player's ball.
    void steer(bool on) override;
    void resetRun() override { vars(*this).RestartAllVariables(); }
    void showBest() override;
    void restartRun() override { showRun(); }

private:
    void showRun();
};

}  // namespace tembarol::quorrin
