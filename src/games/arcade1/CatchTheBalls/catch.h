#pragma once

#include "engine/engine.h"
#include "engine/physics/physics2d.h"
#include "games/arcade/arcade.h"

/// Slide the basket along the bottom and catch the balls that drop from above; the first one missed ends the run.
namespace tembarol::catch_the_balls {

/// The run's state, kept by the app for as long as it runs; the menu's start, replay and home reset it.
struct Vars {
    int score = 0;  ///< Catches in this run.
};
/// This app's run state.
inline Vars& vars(const Behaviour& caller) {
    return caller.engine().service<Vars>();
}

/// Drops the balls: a wave a little sooner each time, and every third wave a little heavier.
class LoadBalls : public Behaviour {
public:
    float ballWaveTimer = 1.5f;  ///< Seconds between waves, less up to half a second drawn each frame.
    int waveCounter = 0;
    int increaseBallSpeedEveryThisAmountOfWaves = 3;
    float ballSpeed = 0.1f;  ///< The gravity scale of the next balls.
    float timer = 0;
    std::function<Object&(Scene&)> ball;  ///< Makes one ball, tagged "ball".

    void reset();
    void update() override;
};

/// The basket: it follows the finger along the bottom and catches what falls in.
class Player : public Behaviour {
public:
    ui::Widget scoreText;
    GameRewardFrame* frame = nullptr;
    void update() override;
    void onTriggerEnter(const Contact& contact) override;
};

/// Under the basket: a ball here is a miss.
class GameOver : public Behaviour {
public:
    void onTriggerEnter(const Contact& contact) override;
};

/// Two backgrounds, 12.8 units tall, rising one after the other for ever.
class BackgroundMovement : public Behaviour {
public:
    float backgroundMovementSpeed = 0.005f;  ///< Units a frame.
    std::array<Ref<Object>, 2> backgrounds;
    void update() override;
};

/// The panels and their buttons.
class MenuSelect : public Behaviour {
public:
    struct Widgets {
        arcade::MenuPanel mainMenu;
        ui::Widget gameplayGUI, scoreText;
        ui::Widget gameoverMenu, gameoverScore, pauseMenu;
    };
    Widgets widgets;
    Ref<Object> player;
    GameRewardFrame* frame = nullptr;

    void startTheGame();
    void pauseGame();
    void continueGame();
    void replay();
    void mainMenu();
    void destroyBalls();
    /// The miss: the basket goes and the panel comes.
    void lost();

    void onStart() override;

private:
    void click();
    void showBest();
    LoadBalls& balls() const { return *scene().find<LoadBalls>(); }
};

}  // namespace tembarol::catch_the_balls
