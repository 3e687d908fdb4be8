#pragma once

#include "engine/engine.h"
#include "engine/physics/physics2d.h"
#include "games/arcade/arcade.h"

/// Throw the ice cube up out of its sliding glass into the next one, five units higher; a cube that falls past
/// the glasses ends the run.
namespace tembarol::ice_cube_jump {

/// The run's state, kept by the app for as long as it runs; `GameMenus::reset` restores it.
struct Vars {
    bool canJump = true;
    float cupMovementSpeed = 0;  ///< Units a physics step, on top of 0.05.
    int score = 0;
};
/// This app's run state.
inline Vars& vars(const Behaviour& caller) {
    return caller.engine().service<Vars>();
}

/// Where the glasses stand and how hard the cube is thrown.
struct Tuning {
    float firstCupY = -1.5f;  ///< The first glass, with the cube in it; the next stands `cupSpacing` higher.
    float cupSpacing = 5;
    float cupReach = 2.5f;   ///< A new glass stands within ±this, and a carrying glass turns back there.
    float throwForce = 600;  ///< Newtons, for one fixed step.
    float cubeGravity = 1.15f;
    float cubeSize = 0.5f;
};

/// The cube: a tap throws it; it passes up through glasses and lands in them on the way down.
class IceJump : public Behaviour {
public:
    Tuning tuning;
    float timer = 0;
    bool startTimer = false;
    void update() override;
    void onTriggerEnter(const Contact& contact) override;
    void onTriggerExit(const Contact& contact) override;
};

/// The trigger inside a glass: a cube that falls in makes the next glass, lifts the camera and scores.
class BallInCup : public Behaviour {
public:
    Tuning tuning;
    float cameraMovePositonY = 0;  ///< The camera's next height.
    bool moveCamera = false;
    float timer = 0;
    void onTriggerEnter(const Contact& contact) override;
    void fixedUpdate() override;

private:
    /// 0.7 seconds after the landing, when the trigger goes.
    void scored();
};

/// Slides a carrying glass from side to side.
class CupMovement : public Behaviour {
public:
    bool left = true;  ///< Moving toward +x.
    float xPos = 0;
    float reach = 2.5f;
    void onStart() override { xPos = object().position.x; }
    void fixedUpdate() override;
};

/// Below the view: a cube here has fallen; a glass here is left behind.
class GameOver : public Behaviour {
public:
    void onTriggerEnter(const Contact& contact) override;
};

/// The panels and their buttons.
class GameMenus : public Behaviour {
public:
    struct Widgets {
        arcade::MenuPanel mainUI;
        ui::Widget gameUI, scoreText;
        ui::Widget gameOverMenuUI, gameOverScore;
    };
    Widgets widgets;
    Tuning tuning;
    GameRewardFrame* frame = nullptr;

    void play();
    void restart();
    void exitToMainMenu();
    void exitTheGame();
    void reset();
    void removeAllObjects();
    void lost();

    /// A glass on its platform at height `y`, with the cube in it or waiting for it.
    Object& cupPlatform(float y, bool withBall);

    void onStart() override;
};

}  // namespace tembarol::ice_cube_jump
