#pragma once

#include "engine/physics/physics2d.h"
#include "engine/render/label.h"
#include "games/arcade/arcade.h"
#include "games/arcade2/common/balls.h"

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

/// Where things lie on the field, in world units (y up), and how the ball flies.
struct Field {
    static constexpr float paddleY = -3.35f, paddleReach = 2.35f;
    static constexpr float ballOnPaddleY = -2.97f;
    static constexpr std::array<float, 7> columns = {-2.55f, -1.7f, -0.85f, 0, 0.85f, 1.7f, 2.55f};
    static constexpr float entryY = 5.4f, restY = 4.55f, rowStep = 0.85f, leaveY = -2.3f, slideStep = 0.04f;
    static constexpr float touchCeiling = 5;                 ///< Touches above this never launch or steer.
    static constexpr float launchForce = 800, ballMass = 2;  ///< The launch gives 8 units a second.
    static constexpr float ballRadius = 0.15f, brickSize = 0.8f;
    static constexpr float rowSeconds = 11;
    static float ballSpeed() { return launchForce * 0.02f / ballMass; }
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
    void PlaceNewObjectsOnTheScene();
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

/// A brick's hits left, shown on it, and its colour from yellow through red and magenta to blue.
class BricksWave : public Behaviour {
public:
    int wave = 1;
    Label* waveText = nullptr;  ///< On the child "brickWaveText".
    void ColorBrick();
    void onStart() override;
    void onCollisionEnter(const Contact& contact) override;
};

/// A row object's slide in from the top and its moves down a row; below the bottom line it leaves the field.
class MoveDownObjects : public Behaviour {
public:
    bool moveBrickDown = false, firstRow = true;
    float newPositionY = 0, movingDownStep = Field::slideStep;
    void MoveObjectkDown();
    void fixedUpdate() override;
};

/// A bonus ball: a new ball flies off from it.
class CollectBall : public Behaviour {
public:
    void onTriggerEnter(const Contact& contact) override;
};

/// A star: one more in the purse.
class CollectStar : public Behaviour {
public:
    void onTriggerEnter(const Contact& contact) override;
};

/// Below the paddle: a ball that falls in is lost, and with the last one the run is over.
class GameOver : public Behaviour {
public:
    void onTriggerEnter(const Contact& contact) override;
};

/// The start menu's ball, which bounces off the walls and the demo paddle.
class StartMenuBall : public Behaviour {
public:
    void ShootTheBall();
    void onEnable() override { ShootTheBall(); }
    void fixedUpdate() override;
};

/// The start menu's paddle, which follows the falling demo ball ever more tightly.
class PaddleAutomaticMovement : public Behaviour {
public:
    Ref<Object> ball;
    float speed = 0.005f;
    void fixedUpdate() override;
};

/// The panels and their buttons.
class Menus : public Behaviour {
public:
    struct Widgets {
        arcade::MenuPanel mainMenu;
        ui::Widget upperMenu, scoreText, numberOfStarsMainMenu, speedUpButton, pauseButton;
        arcade::PausePanel pause;
        arcade::GameOverPanel over;
        ui::Widget continueButton;
    };
    Widgets widgets;
    GameRewardFrame* frame = nullptr;
    arcade2::BallShop* shop = nullptr;
    Ref<Object> mainBall, mainMenuBouncingBall, paddle, demoPaddle;

    void StartTheGame();
    void BallsShop();
    void ExitBallsShop();
    void ShowPauseMenu();
    void HidePauseMenu();
    void SpeedUpGame();
    void ContinueGame();
    void RestartGame();
    void ExitToMainMenu();
    void ExitTheGame();
    void ShowGameoverMenu();
    /// Counts a broken brick: the score, its label, the best score and the reward's record.
    void brickBroken();

    void onStart() override;

private:
    void click();
    void showBest();
};

/// A ball of the run at `at`, at rest.
Object& makeBall(Scene& scene, Vec2 at);
/// A row object, "brick", "star" or "bonusBall", entering the field above the column at `x`.
Object& makeRowObject(Scene& scene, std::string_view kind, float x);

}  // namespace tembarol::brick_breaker
