#pragma once

#include "engine/physics/physics2d.h"
#include "games/arcade/arcade.h"

/// Hold a finger down to open the gate under a pile of 100 balls, and drop them into the trailers of the trucks
/// driving by. A caught ball scores the trailer's multiplier times the combo and goes back on the pile; a missed one
/// is lost. The game ends with the last ball.
namespace tembarol::fill_the_trucks {

/// The game's state: one value for the app, set back to its start values whenever the scene starts.
struct Vars {
    int numberOfBalls = 100;  ///< Still in play.
    int ballsInTheTrucks = 0;
    int combo = 0;  ///< Delivered since the last miss.
    int comboMultiplier = 1;
    int score = 0;
    int level = 1;
    void ResetVariables() { *this = Vars{}; }
};
Vars& vars(const Behaviour& caller);

struct Tuning {
    static constexpr int pile = 100;
    static constexpr float ballRadius = 0.13f;
    static constexpr float truckY = -3.4f, wrapX = 5, restartX = -10;
    static constexpr float gateY = 1.6f;
    static constexpr float gateOpening = 2000;  ///< Degrees a second, up to 135.
};

/// The colour of a trailer by its multiplier.
Color trailerColour(int multiplier);

/// Opens the two wings of the gate while a finger is down away from the buttons.
class GateControl : public Behaviour {
public:
    Ref<Object> leftGate, rightGate;
    float gateRotation = 0;
    void update() override;
};

/// Pulls every ball down a little harder than gravity.
class BallFallingSpeed : public Behaviour {
public:
    void fixedUpdate() override;
};

/// Drives the trucks to the right, wraps them round, and turns their wheels.
class TruckMovement : public Behaviour {
public:
    std::array<Ref<Object>, 3> trucks;
    Vec2 velocity{0};  ///< Shared by the three trucks.
    void update() override;
};

/// The trigger inside a trailer.
class TruckScoreCalculator : public Behaviour {
public:
    int multiplier = 1;
    int score = 0;  ///< Since the truck last came round.
    ui::Widget comboSlider;
    /// A new multiplier from 1 to the level, shown on the trailer and in its colour.
    void ScoreMultiplier();
    void onTriggerEnter(const Contact& contact) override;
};

/// The trigger below the trucks, which takes missed balls.
class BottomBoundaryCollider : public Behaviour {
public:
    void onTriggerEnter(const Contact& contact) override;
};

/// The panels and the flow of a game.
class Menus : public Behaviour {
public:
    struct Widgets {
        arcade::MenuPanel mainMenuUI;
        ui::Widget lastScore, soundOff, gameplayUI, numberOfBalls, totalScore, currentLevel, multiplierText;
        look::Bar comboSlider;
        look::Dialog pauseMenuUI;
        arcade::GameOverPanel gameOverUI;
    };
    Widgets widgets;
    GameRewardFrame* frame = nullptr;
    arcade::MenuTransitionAnimation* transition = nullptr;
    Ref<Object> balls;  ///< The running pile.

    void StartTheGameTransitionAnimation();
    void ReplayTrasitionAnimation();
    void BackToTheMainMenuTransitionAnimation();
    void StartTheGame();
    void BackToTheMainMenu();
    void Replay();
    void ShowPauseMenu();
    void ClosePauseMenu();
    void SoundOnOff();
    void ShowGameOverMenu();
    void Quit();
    /// The combo's label and bar.
    void showCombo();
    bool playing() const { return started_; }

    void onStart() override;
    /// Leaving the scene in mid-game still records the game's score.
    void onDestroy() override;

private:
    void click();
    void showScores();
    void record();
    bool started_ = false;
};

/// The pile of 100 balls above the gate.
Object& makePile(Scene& scene);

}  // namespace tembarol::fill_the_trucks
