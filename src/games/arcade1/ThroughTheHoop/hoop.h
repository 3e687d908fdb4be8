#pragma once

#include "engine/engine.h"
#include "engine/physics/physics2d.h"
#include "games/arcade/arcade.h"
#include "games/arcade/skin_shop.h"

/// Tap to keep a rolling ball in the air and fly it through hoop after hoop; each hoop opens the gate behind it.
/// Stars picked up on the way buy ball skins in the shop.
namespace tembarol::through_the_hoop {

inline constexpr IntKey NumberOfJumps{"NumberOfJumps"};
inline constexpr IntKey GatesOpened{"GatesOpened"};

/// The run's state, kept by the app for as long as it runs and reset at every run start.
struct Vars {
    int score = 0;
    float playerSpeed = 0;  ///< Added to the ball's forward 2 units a second.
};
/// This app's run state.
inline Vars& vars(const Behaviour& caller) {
    return caller.engine().service<Vars>();
}

/// Where the course's pieces lie within one area, and how the ball flies.
struct Tuning {
    float areaSpacing = 7.76f;  ///< Between the two areas of the menu; each pass builds one twice as far on.
    float hoopReach = 4.5f;     ///< The hoop's height is drawn from ±this.
    float hoopOpening = 2;      ///< Between the rims' centres.
    float gateX = 3.6f;         ///< From the hoop to its gate.
    float borderY = 5.4f;       ///< Height of the deadly top and bottom strips.
    float jumpForce = 500;      ///< Newtons, for one fixed step.
    float ballMass = 3.2f;      ///< So a jump lifts the ball about half a unit.
    float ballRadius = 0.32f;
    float forwardSpeed = 2;  ///< Units a second, before `Vars::playerSpeed`.
    float speedUp = 0.05f;   ///< Added to `Vars::playerSpeed` at each hoop.
};

class Menus;

/// The ball: forward motion, jumps, rim knocks and stars.
class PlayerMovement : public Behaviour {
public:
    Tuning tuning;
    void Jump();
    void fixedUpdate() override;
    void update() override;
    void onCollisionEnter(const Contact& contact) override;
    void onTriggerEnter(const Contact& contact) override;
};

/// Scores a hoop once the ball has been through both of its sides.
class ThroughTheHoop : public Behaviour {
public:
    bool hoopBackSide = false, hoopFrontSide = false;
    void onTriggerEnter(const Contact& contact) override;
    void PassedThroughTheHoop(Object& trigger);
};

/// Ends the run at a border or a gate.
class GameOver : public Behaviour {
public:
    void onTriggerEnter(const Contact& contact) override;
};

/// Slides the two halves of a gate apart, once enabled.
class OpenTheGate : public Behaviour {
public:
    Ref<Object> upperGate, lowerGate;
    float speed = 2;
    void onEnable() override;
    void update() override;
};

/// Fades a passed hoop out in a fifth of a second.
class DestroyTheHoop : public Behaviour {
public:
    float opacity = 1;
    void update() override;
};

/// Keeps the ball two units left of the middle of the view, and never goes back.
class CameraFollow : public Behaviour {
public:
    Ref<Object> player;
    void FindThePlayer() { player = Ref<Object>(scene().findNamed("Player")); }
    void lateUpdate() override;

private:
    float velocity_ = 0;
};

/// The panels, their fades and buttons.
class Menus : public Behaviour {
public:
    struct Widgets {
        arcade::MenuPanel mainMenu;
        ui::Widget gameplayMenu, scoreText, starsText;
        ui::Widget tapToStart, tutorialBall1, tutorialBall2, tutorialLines1, tutorialLines2;
        arcade::StatsPanel stats;
    };
    Widgets widgets;
    Tuning tuning;
    GameRewardFrame* frame = nullptr;
    arcade::MenuTransitionAnimation* transition = nullptr;
    arcade::SkinShop* shop = nullptr;

    void StartTheGame();
    void QuitTheGame();
    void OpenShopMenu() { open(2); }
    void CloseShopMenu() { open(3); }
    void OpenStatsMenu() { open(4); }
    void CloseStatsMenu() { open(5); }
    void GameOver();
    void BackToTheMainMenu() { transition->start(0); }
    /// The tap-to-start panel's button: the ball drops and takes its first jump.
    void TapToStart();

    // The fade's actions, 0 to 5.
    void ShowTheMainMenu();
    void ShowTapToStartDialog();
    void ShowShopMenu();
    void HideShopMenu();
    void ShowStatsMenu();
    void HideStatsMenu();

    /// Builds an area, a hoop and its gate, at `x`.
    Object& makeArea(float x);

    void onStart() override;
    void update() override;

private:
    void open(int action);
    float tutorialTimer_ = 0;
    bool firstTutorial_ = false;
};

}  // namespace tembarol::through_the_hoop
