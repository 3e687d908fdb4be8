/*
 * Plays the brick game through its screens: the self-playing menu, a scored run with continue and
 * replay, the wave clock under changed time scales, the ball shop in two languages, and the brick
 * colours. The helpers turn world places into screen taps, so the paddle is steered the way a
 * finger would steer it. A run goes from startRun, which leaves a ball waiting on the paddle, to
 * launch and then playTo, which keeps the balls alive, or idleUntilOver, which lets them go. Vars
 * holds the live score, level and wave timer, while the settings hold what survives the run.
 */
#include "games/arcade2/BrickBreaker/brick_breaker.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "games/arcade/keys.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using namespace brick_breaker;
namespace key = arcade2::key;

// In this file `key` means arcade2::key, so bestScore and restartTheGame are written out with
// arcade::key. pinponi counts started runs, and pinponskor follows the score at every broken
// brick.
constexpr IntKey pinponi{"pinponi"}, pinponskor{"pinponskor"}, ciftlikReklam{"ciftlikReklam"};

class BrickBreakerTest : public AppTest {
protected:
    void SetUp() override {
        open("BrickBreaker");
        step();
    }

    Vars& run() { return engine().service<Vars>(); }
    // Taps and moves take screen points, while the paddle and balls live in world units, so places
    // go through the active camera at depth 0.
    Vec2 screenOf(Vec2 world) { return activeCamera(scene())->worldToScreen({world, 0}); }
    Object* paddle() { return scene().findNamed("paddle"); }

    // Collected anew for each use, because balls come and go during a run. The list also holds a
    // ball that still waits on the paddle.
    std::vector<Object*> balls() {
        std::vector<Object*> found;
        for (BallLogic* ball : scene().findAll<BallLogic>()) found.push_back(&ball->object());
        return found;
    }

    void startRun() {
        tap("Canvas/mainMenu/Card/playButton");
        step();
        ASSERT_TRUE(visible("Canvas/upperMenu"));
    }

    // Taps at the paddle's own x, so the launch does not ask it to move.
    void launch() { tap(screenOf({paddle()->position.x, Tuning::paddleY})); }

    /// Keeps the paddle under the lowest falling ball, a little off its centre so that the bounces spread, until
    /// `score` bricks are broken. Every ball in flight keeps the launch speed all the while.
    void playTo(int score) {
        float worstSpeedError = 0;
        int frames = 0;
        // Stops at the score, at game over or after 14400 rounds. It does not report which, so
        // callers check the score themselves.
        while (run().score < score && !visible("Canvas/gameOverMenu") && frames++ < 60 * 240) {
            Object* lowest = nullptr;
            for (Object* ball : balls()) {
                // A ball whose body is switched off is not in flight: it would spoil the speed
                // check and draw the paddle to itself.
                if (!ball->get<Body2D>()->enabled()) continue;
                const float speed = glm::length(ball->get<Body2D>()->velocity());
                // Keeps the largest deviation seen and checks it once after the loop, which gives
                // one failure instead of one a frame.
                worstSpeedError = std::max(worstSpeedError, std::abs(speed - Tuning::ballSpeed()));
                // Chosen by height alone, so the lowest ball may also be one on its way up.
                if (!lowest || ball->position.y < lowest->position.y) lowest = ball;
            }
            // Swings between -0.35 and 0.35, a full swing taking about 483 rounds, so the ball
            // meets the paddle at changing points.
            const float offset = 0.35f * std::sin(static_cast<float>(frames) * 0.013f);
            moveTo(screenOf({lowest ? lowest->position.x + offset : 0, Tuning::paddleY}));
        }
        EXPECT_LT(worstSpeedError, 0.05f) << "no ball slows down or speeds up";
    }

    // Parks the paddle at the left and leaves it there. A ball can still come down on it for a
    // while, hence the long limit.
    void idleUntilOver() {
        moveTo(screenOf({-2.6f, Tuning::paddleY}));
        ASSERT_TRUE(stepUntil([&] { return visible("Canvas/gameOverMenu"); }, 240));
    }
};

TEST_F(BrickBreakerTest, TheMenuPlaysItselfAndARunScoresUntilTheBallsAreLost) {
    // The demo keeps its ball in play.
    Object& demo = *scene().findNamed("demoBall");
    // A copy, not a reference: `demo` is the live object, so its later position is compared with
    // this old one.
    const Vec3 before = demo.position;
    stepSeconds(20);
    EXPECT_NE(demo.position, before);
    // A ball that had slipped past the paddle would be lower than this.
    EXPECT_GT(demo.position.y, Tuning::paddleY - 0.6f);
    EXPECT_EQ(text("Canvas/mainMenu/Card/Best"), "BEST\n0");

    startRun();
    EXPECT_EQ(settings().get(pinponi), 1);
    EXPECT_EQ(settings().get(ciftlikReklam), 1);
    EXPECT_FALSE(visible("demoBall"));
    ASSERT_EQ(scene().findTagged("object").size() >= 1, true) << "the first row";
    launch();
    EXPECT_FALSE(run().canShootTheBall);
    playTo(6);
    ASSERT_GE(run().score, 6);
    EXPECT_EQ(settings().get(arcade::key::bestScore), run().score);
    EXPECT_EQ(settings().get(pinponskor), run().score) << "kept at every broken brick";
    EXPECT_EQ(settings().get(ciftlikReklam), 0);
    EXPECT_EQ(text("Canvas/upperMenu/scoreText"), fmt::format("Puan \n{}", run().score));

    idleUntilOver();
    // Read again after game over, since bricks can go on breaking after playTo has returned.
    const int score = run().score;
    EXPECT_EQ(text("Canvas/gameOverMenu/Card/Score"), std::to_string(score));

    // A free continue puts a new ball on the paddle, and that is the one the tap launches.
    tap("Canvas/gameOverMenu/Card/continue");
    step();
    EXPECT_FALSE(visible("Canvas/gameOverMenu"));
    // The waiting ball is a child of the paddle. The pointer is kept so that the checks after the
    // launch speak of this very ball: it has left its parent and is moving up.
    Object* waiting = paddle()->find("ball");
    ASSERT_NE(waiting, nullptr);
    // After a continue no row object may sit below -0.5, or the new ball would start with bricks
    // close to the bottom line.
    for (Object* low : scene().findTagged("object")) EXPECT_GE(low->position.y, -0.5f);
    launch();
    step(5);
    EXPECT_EQ(waiting->parent(), nullptr);
    EXPECT_GT(waiting->get<Body2D>()->velocity().y, 0);

    idleUntilOver();
    tap("Canvas/gameOverMenu/Card/replay");
    step(2);
    EXPECT_TRUE(visible("Canvas/upperMenu")) << "a replay starts the next run at once";
    EXPECT_FALSE(visible("Canvas/mainMenu"));
    EXPECT_EQ(settings().get(pinponi), 2);
    EXPECT_EQ(settings().get(arcade::key::restartTheGame), 0);
    EXPECT_EQ(run().score, 0);
    // Not an equality: the continued run kept its score and may have broken more bricks after
    // `score` was read.
    EXPECT_GE(settings().get(arcade::key::bestScore), score);
}

TEST_F(BrickBreakerTest, RowsComeWithTheClockAndTheLevel) {
    startRun();
    const std::size_t firstRow = scene().findTagged("object").size();
    EXPECT_GE(firstRow, 1u);
    EXPECT_LE(firstRow, 2u);
    // Gives the first row time to slide to its resting height, which is then compared as an exact
    // position.
    stepSeconds(2);
    for (Object* object : scene().findTagged("object")) EXPECT_FLOAT_EQ(object->position.y, Field::restY);

    // Speeding up makes the clock run five times as fast; the button goes.
    tap("Canvas/upperMenu/speedUpButton");
    EXPECT_EQ(engine().time.scale, 5);
    EXPECT_FALSE(visible("Canvas/upperMenu/speedUpButton"));
    ASSERT_TRUE(stepUntil([&] { return run().level == 2; }, 4));
    // The second wave has pushed the first down by one step. The extra second lets the slide
    // finish, since a row caught between two heights would match neither.
    stepSeconds(1);
    for (Object* object : scene().findTagged("object"))
        EXPECT_TRUE(object->position.y == Field::restY || object->position.y == Field::restY - Field::rowStep);

    // Pausing stops the clock; home puts time back to normal.
    tap("Canvas/upperMenu/pause");
    EXPECT_EQ(engine().time.scale, 0);
    const float left = run().newWaveTimer;
    stepSeconds(1);
    // The steps go on, but with the scale at 0 they add no game time, so the timer must not have
    // moved.
    EXPECT_FLOAT_EQ(run().newWaveTimer, left);
    tap("Canvas/pauseMenu/Card/resume");
    // Resuming gives normal speed, not the 5 that was set before the pause.
    EXPECT_EQ(engine().time.scale, 1);

    // Unserved rows march down until a brick crosses the bottom line.
    ASSERT_TRUE(stepUntil([&] { return visible("Canvas/gameOverMenu"); }, 200));
    EXPECT_GE(run().level, 9);
    tap("Canvas/gameOverMenu/Card/anamenu");
    step(3);
    EXPECT_EQ(scene().name(), "AnaProfil");
    EXPECT_EQ(engine().time.scale, 1);
}

TEST_F(BrickBreakerTest, TheShopNamesItsBallsInEitherLanguage) {
    const struct {
        const char* language;
        const char *green, *silver;
    } cases[] = {{"tr", "yeşil", "gümüş"}, {"us", "green", "silver"}};
    for (const auto& c : cases) {
        // Set before the scene opens, so the shop is built with this language already in place;
        // the loop therefore reopens the game for both cases.
        settings().put("dil", std::string(c.language));
        open("BrickBreaker");
        step();
        tap("Canvas/mainMenu/Card/More/shopButton");
        EXPECT_EQ(text("Canvas/ballsShop/Card/Tiles/green/greenBall"), c.green);
        EXPECT_EQ(text("Canvas/ballsShop/Card/Tiles/silver/silverBall"), c.silver);
    }
}

TEST_F(BrickBreakerTest, TheShopSellsBallsForStars) {
    // Lies between the two prices tried below: too little for the football at 500, enough for the
    // red ball at 200.
    settings().set(key::numberOfStars, 250);
    tap("Canvas/mainMenu/Card/More/shopButton");
    ASSERT_TRUE(visible("Canvas/ballsShop"));
    EXPECT_EQ(text("Canvas/ballsShop/Card/Head/numberOfStarsShop/Text"), "250");

    tap("Canvas/ballsShop/Card/Tiles/football");  // 500: too dear.
    EXPECT_EQ(settings().get(key::numberOfStars), 250);
    // A ball's own name is the key for its ownership, and a refused purchase leaves it at 0.
    EXPECT_EQ(settings().get(IntKey{"football"}), 0);
    EXPECT_EQ(settings().get(key::selectedBall), "");

    tap("Canvas/ballsShop/Card/Tiles/red");
    EXPECT_EQ(settings().get(key::numberOfStars), 50);
    // Spending is recorded as a negative number: 250 - 200 leaves 50 in the purse and -200 here.
    EXPECT_EQ(settings().get(key::starsSpent), -200);
    EXPECT_EQ(settings().get(IntKey{"red"}), 1);
    EXPECT_EQ(settings().get(key::selectedBall), "red");
    EXPECT_FALSE(visible("Canvas/ballsShop/Card/Tiles/red/price"));
    EXPECT_TRUE(visible("Canvas/ballsShop/Card/Tiles/red/Selected"));

    tap("Canvas/ballsShop/Card/Tiles/white");  // Always free.
    EXPECT_EQ(settings().get(key::selectedBall), "white");
    EXPECT_EQ(settings().get(key::numberOfStars), 50);
    // The mark moves with the choice, although the red ball stays owned.
    EXPECT_FALSE(visible("Canvas/ballsShop/Card/Tiles/red/Selected"));

    tap("Canvas/ballsShop/Card/Tiles/red");  // Owned: chosen again for nothing.
    EXPECT_EQ(settings().get(key::numberOfStars), 50);
    tap("Canvas/ballsShop/Card/Head/ExitBallsShop");
    EXPECT_FALSE(visible("Canvas/ballsShop"));
    EXPECT_EQ(text("Canvas/mainMenu/numberOfStarsMainMenu/Text"), "50");

    // The chosen look goes onto the run's balls.
    startRun();
    EXPECT_EQ(paddle()->find("ball")->get<Sprite>()->tint, (Color{1, 0, 0, 1}));
}

TEST_F(BrickBreakerTest, BrickColoursRunFromYellowThroughRedAndMagentaToBlue) {
    startRun();
    // A row can hold objects other than bricks, so one with a BricksWave is looked for, and one is
    // made if the row has none.
    Object* brick = nullptr;
    for (Object* object : scene().findTagged("object"))
        if (object->get<arcade2::BricksWave>()) brick = object;
    if (!brick) brick = &arcade2::makeRowObject(scene(), "brick", 0);
    // Lets a newly made brick run a frame before its wave is overwritten.
    step();
    auto& wave = *brick->get<arcade2::BricksWave>();
    // A channel changes by 1/30 a wave. At 15 green is halfway down, at 45 blue is halfway up and
    // at 75 red is halfway down. Red is not held at 0: at 120 it is 1 - 60/30 = -1.
    const struct {
        int wave;
        Color color;
    } cases[] = {{15, {1, 0.5f, 0, 1}}, {45, {1, 0, 0.5f, 1}}, {75, {0.5f, 0, 1, 1}}, {120, {-1, 0, 1, 1}}};
    for (const auto& c : cases) {
        // Sets the wave and recolours directly, so late waves are tested without waiting for the
        // clock.
        wave.wave = c.wave;
        wave.ColorBrick();
        const Color got = brick->get<Sprite>()->tint;
        EXPECT_NEAR(got.r, c.color.r, 1e-5f) << c.wave;
        EXPECT_NEAR(got.g, c.color.g, 1e-5f) << c.wave;
        EXPECT_NEAR(got.b, c.color.b, 1e-5f) << c.wave;
    }
}

}  // namespace
}  // namespace tembarol
