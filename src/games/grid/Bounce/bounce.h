#pragma once

#include "engine/physics/physics2d.h"
#include "games/frame/game_reward_frame.h"

/// Climb as high as you can: the ball bounces up from platform to platform and drifts toward the finger.
namespace tembarol::bounce {

class ObstacleSpawn;
class PlayerMovement;
class CameraFollow;

/// The screen's panels and fades, with the frame's buttons.
class MenuSelect3 : public Behaviour {
public:
    struct Parts {
        ui::Widget mainUI, gameUI, pauseMenuUI, gameOverUI;
        ui::Widget transition;  ///< The black fade over everything.
        ui::Widget heightText;  ///< "Puan: N".
        ui::Widget bestText;    ///< The best height, on the game's own menu.
        ui::Widget finalText;   ///< The run's height, on the game-over panel.
        Ref<Object> startPlatform, ball;
    };
    explicit MenuSelect3(Parts parts) : parts(std::move(parts)) {}

    Parts parts;
    GameRewardFrame* frame = nullptr;

    bool changeMenu = false;  ///< A fade is running.
    float imageTransparency = 0;
    bool increaseTransparency = true;  ///< Fading to black.
    int chooseMenu = 1;                ///< What the fade switches to: 1 the game, 2 the game's own menu.

    // The buttons.
    void play();
    void exit();
    void pause();
    void resume();
    void restart();
    void playSound();
    void anamenu();
    void skorGoster();

    void onStart() override;
    void update() override;

private:
    void startFade(int menu);
    void showBest();
    void playSwitch();
    void exitSwitch();

    float timer_ = 0;
    Ref<ObstacleSpawn> spawner_;
    Ref<PlayerMovement> movement_;
    Ref<CameraFollow> camera_;
};

/// The ball: launched by a tap, steered toward the pointer, bounced up by every platform it falls onto.
class PlayerMovement : public Behaviour {
public:
    float launchForce = 420;  ///< Newtons, for one fixed step.
    bool start = false;       ///< Launched.
    int height = 0;           ///< The score: the highest whole height reached.
    ui::Widget scoreText;
    GameRewardFrame* frame = nullptr;

    /// Stops it where it is, ready to be put back on the start platform.
    void restart();
    /// It fell out of the view.
    void fallOut();

    void update() override;
    void onTriggerEnter(const Contact& contact) override;

private:
    void jump();
};

/// Puts platforms above the ball, and speeds the game up a little with each.
class ObstacleSpawn : public Behaviour {
public:
    using Templates = std::vector<std::function<Object&(Scene&)>>;
    explicit ObstacleSpawn(Templates templates) : templates_(std::move(templates)) {}

    float lastSpawnPlatformYPosition = 0;
    float time = 1;  ///< The game's speed, which is also the time scale during a run.
    float spacing = 3, reach = 12, halfWidth = 2.4f;
    float speedUp = 0.01f;

    void update() override;

private:
    Templates templates_;
};

/// Slides its platform from side to side, a little each fixed step.
class PlatformMovement : public Behaviour {
public:
    bool left = true;
    float posX = 0;
    float speed = 0.05f;  ///< Units per fixed step.
    float limit = 2.4f;

    void onStart() override { posX = object().position.x; }
    void fixedUpdate() override;
};

/// Follows the ball up, never down.
class CameraFollow : public Behaviour {
public:
    float posY = 0.65f;
    Ref<Object> ball;

    void restartPosition();
    void lateUpdate() override;
};

/// The trigger along the bottom of the view: the ball ends the run there, and platforms left behind go.
class CameraBottomCollider : public Behaviour {
public:
    void onTriggerEnter(const Contact& contact) override;
};

}  // namespace tembarol::bounce
