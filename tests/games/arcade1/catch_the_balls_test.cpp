#include "engine/render/camera.h"
#include "games/arcade1/CatchTheBalls/catch.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using namespace catch_the_balls;

constexpr IntKey toplariyakalai{"toplariyakalai"}, toplariyakalaskor{"toplariyakalaskor"},
    ciftlikReklam{"ciftlikReklam"};

class CatchTheBallsTest : public AppTest {
protected:
    Vars& run() { return engine().service<Vars>(); }
    void SetUp() override {
        open("CatchTheBalls");
        step();
        tap("Canvas/mainMenu/Card/playButton");
    }

    Vec2 screenAt(float x) { return activeCamera(scene())->worldToScreen({x, -2, 0}); }

    /// Holds the finger under the lowest ball until `catches` are in.
    void catchBalls(int catches) {
        press(screenAt(0));
        while (run().score < catches && !visible("Canvas/gameOverMenu")) {
            float lowest = 1e9f, x = 0;
            for (Object* ball : scene().findTagged("ball"))
                if (ball->position.y < lowest) lowest = ball->position.y, x = ball->position.x;
            // The basket stops at the edge of its band; its width still covers a ball at the wall.
            moveTo(screenAt(std::clamp(x, -1.85f, 1.85f)));
            step();
        }
        release();
    }
};

TEST_F(CatchTheBallsTest, CatchingScoresUntilABallGetsPast) {
    EXPECT_EQ(settings().get(toplariyakalai), 1);
    EXPECT_EQ(settings().get(ciftlikReklam), 1);
    catchBalls(25);
    ASSERT_EQ(run().score, 25);
    EXPECT_EQ(text("Canvas/gameplayGUI/scoreText"), "Puan: 25");
    EXPECT_EQ(settings().get(toplariyakalaskor), 25) << "kept at every catch";
    EXPECT_EQ(settings().get(ciftlikReklam), 0);
    EXPECT_GT(behaviour<LoadBalls>().ballSpeed, 0.15f) << "the balls fall harder";

    // A finger far to the side leaves the basket inside its band, and the next ball gets past.
    press(screenAt(2.6f));
    const float x = scene().findNamed("player")->position.x;
    EXPECT_LT(std::abs(x), 1.9f);
    ASSERT_TRUE(stepUntil([&] { return visible("Canvas/gameOverMenu"); }, 20));
    release();
    EXPECT_FALSE(visible("player"));
    EXPECT_TRUE(scene().findTagged("ball").empty());
    EXPECT_EQ(settings().get(toplariyakalaskor), 25);

    tap("Canvas/gameOverMenu/Card/replay");
    EXPECT_EQ(settings().get(toplariyakalai), 2);
    EXPECT_EQ(text("Canvas/gameplayGUI/scoreText"), "Puan: 0");
    EXPECT_EQ(behaviour<LoadBalls>().ballSpeed, 0.1f);
    EXPECT_TRUE(visible("player"));
}

TEST_F(CatchTheBallsTest, TwoAppsKeepTheirOwnRuns) {
    TestApp other;
    other.open("CatchTheBalls");
    other.step();
    other.tap("Canvas/mainMenu/Card/playButton");
    const Vars& otherRun = other.engine().service<Vars>();

    catchBalls(3);
    EXPECT_EQ(otherRun.score, 0);
    EXPECT_EQ(other.text("Canvas/gameplayGUI/scoreText"), "Puan: 0");

    // A restart over there clears only its own count.
    other.tap("Canvas/gameplayGUI/pause");
    other.tap("Canvas/pauseMenu/Card/restart");
    EXPECT_EQ(run().score, 3);
    EXPECT_EQ(text("Canvas/gameplayGUI/scoreText"), "Puan: 3");
}

TEST_F(CatchTheBallsTest, IdlingMissesAndPauseFreezesTheDrop) {
    tap("Canvas/gameplayGUI/pause");
    EXPECT_EQ(engine().time.scale, 0);
    const float timer = behaviour<LoadBalls>().timer;
    stepSeconds(3);
    EXPECT_EQ(behaviour<LoadBalls>().timer, timer);
    tap("Canvas/pauseMenu/Card/resume");

    // The basket waits in the middle; the balls fall anywhere.
    ASSERT_TRUE(stepUntil([&] { return visible("Canvas/gameOverMenu"); }, 60));
    EXPECT_LT(run().score, 10);
    tap("Canvas/gameOverMenu/Card/menu");
    EXPECT_TRUE(visible("Canvas/mainMenu"));
    EXPECT_FALSE(visible("player"));
    tap("Canvas/mainMenu/Card/anamenu");
    step(3);
    EXPECT_EQ(scene().name(), "AnaProfil");
    EXPECT_EQ(engine().time.scale, 1);
}

}  // namespace
}  // namespace tembarol
