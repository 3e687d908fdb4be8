#pragma once

#include "engine/physics/physics2d.h"
#include "games/arcade2/common/brick_menus.h"

/// Steer a paddle, keep balls in play and break numbered bricks before the rows reach the bottom line. Every 11 s
/// the field moves down one row; bonus balls add a ball, stars buy ball looks in the shop.
namespace tembarol::brick_breaker {

/// The run's state: one value for the app, set back to its start values whenever the scene starts.
struct Vars {
    bool canShootTheBall = true;  ///< A ball waits on the paddle for the next tap.
    int score = 0;                ///< Bricks broken in this run.
    int level = 1;                ///< Raised by every row the clock adds.
    int numberOfBalls = 0;        ///< Balls in play.
    float newWaveTimer = 11;      ///< Seconds until the next row.
    void RestartAllVariables() { *this = Vars{}; }
};
Vars& vars(const Behaviour& caller);

using arcade2::Field;

/// The paddle and the ball, in world units and seconds.
struct Tuning {
    static constexpr float paddleY = -3.35f, paddleReach = 2.35f;
    static constexpr float ballOnPaddleY = -2.97f;
    static constexpr float launchForce = 800;  ///< For one fixed step: 8 units a second.
    static constexpr float rowSeconds = 11;
    static float ballSpeed() { return launchForce * 0.02f / Field::ballMass; }
};

class Menus;

/// The row clock: counts down, then moves the field down a row, adds a new one and raises the level.
class WaveTimer : public Behaviour {
public:
    ui::Widget nextWave;
    void update() override;
};

/// Places a row of one to five objects in distinct columns.
class ObjectPlacement : public Behaviour {
public:
    void PlaceNewObjectsOnTheScene() { arcade2::placeRow(scene(), random(), vars(*this).level, 5, 20); }
    void onEnable() override { PlaceNewObjectsOnTheScene(); }
};

/// Follows the finger along the bottom and launches the waiting ball.
class PaddleMovement : public Behaviour {
public:
    Ref<Object> ball;  ///< The ball that waits on the paddle.
    void update() override;
};

/// Every ball of the run: its look, its count, a speed that never changes and pushes when it is caught in a loop.
class BallLogic : public Behaviour {
public:
    float ballStuckYTimer = 0, ballStuckYPos = 0, ballStuckXTimer = 0, ballStuckXPos = 0;
    void BallColorAndSprite();
    /// Leaves the paddle straight up along its up direction.
    void launch(Vec2 up);
    void onStart() override;
    void update() override;
    void fixedUpdate() override { keepSpeed(); }
    void onCollisionEnter(const Contact& contact) override;

private:
    void keepSpeed();
};

/// Below the paddle: a ball that falls in is lost, and with the last one the run is over.
class GameOver : public Behaviour {
public:
    void onTriggerEnter(const Contact& contact) override;
};

/// The start menu's paddle, which follows the falling demo ball ever more tightly.
class PaddleAutomaticMovement : public Behaviour {
public:
    Ref<Object> ball;
    float speed = 0.005f;
    void fixedUpdate() override;
};

/// The panels and their buttons, and the field's events.
class Menus : public arcade2::BrickMenus {
public:
    struct Widgets : arcade2::BrickPanels {
        ui::Widget pauseButton;
    };
    Widgets widgets;
    Ref<Object> paddle, demoPaddle;

    arcade2::BrickPanels& panels() override { return widgets; }
    void StartTheGame() override;
    void ContinueGame() override;
    void ShowGameoverMenu() override;
    void ExitTheGame();
    // What the field's events do here.
    int level() const override;
    std::string sounds() const override { return "BrickBreaker"; }
    /// The score, its label, the best score and the reward's record.
    void brickBroken(Object& brick) override;
    /// A new ball flies off from it.
    void bonusCollected(Object& bonus) override;
    void starCollected(Object& star) override;
    void brickLeft() override { ShowGameoverMenu(); }

    Menus() { restartClicks = false; }

protected:
    /// The paddle and the row clock.
    void steer(bool on) override;
    void resetRun() override;
    void showBest() override;
    void restartRun() override { StartTheGame(); }
};

/// A ball of the run at `at`, at rest.
Object& makeBall(Scene& scene, Vec2 at);

}  // namespace tembarol::brick_breaker
