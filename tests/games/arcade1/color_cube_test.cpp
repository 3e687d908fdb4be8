/*
 * Plays the colour matching game by comparing the runner's boxes with the next wall and tapping
 * those that need to change. The fixture starts a run from the menu, and its helper then either
 * matches every wall or spoils one lane on purpose. The tests follow speed, score and stored
 * settings through a crash, a continue, a pause and a replay, and check the hint's place in two
 * languages.
 */
#include "engine/render/camera.h"
#include "engine/render/scene_painter.h"
#include "games/arcade/keys.h"
#include "games/arcade1/ColorCube/cube.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using namespace color_cube;
namespace key = arcade::key;

constexpr IntKey bloki{"9bloki"}, blokskor{"9blokskor"}, ciftlikReklam{"ciftlikReklam"};

class ColorCubeTest : public AppTest {
protected:
    void SetUp() override {
        open("ColorCube");
        step();
        tap("Canvas/mainMenu/Card/playButton");
    }

    // Null after a crash, when the player object is gone; the loop in run() relies on this to
    // stop.
    PlayerLogic2* runner() {
        Object* player = scene().findNamed("player");
        return player ? player->get<PlayerLogic2>() : nullptr;
    }
    // The unpassed wall with the smallest z, or null if none is left; run() needs at least one
    // ahead.
    Obstacle* nextWall() {
        Obstacle* next = nullptr;
        for (Obstacle* wall : scene().findAll<Obstacle>())
            if (!wall->passed && (!next || wall->object().position.z < next->object().position.z)) next = wall;
        return next;
    }

    /// Taps every box whose colour differs from the wall's in its lane (or, with `wrong`, one that matches).
    void run(int walls, bool wrong = false) {
        while (runner() && runner()->score < walls) {
            Obstacle& wall = *nextWall();
            if (wall.object().position.z - runner()->object().position.z < 60) {
                // The two comparisons act as a switch: with `wrong` false a differing lane is
                // tapped, with `wrong` true a matching one. A tapped box matches from then on, so
                // later frames leave it alone.
                for (int lane = 0; lane < lanes * lanes; ++lane)
                    if ((runner()->isCyan(lane) != wall.cyanLane[lane]) != wrong) {
                        const Camera& camera = *activeCamera(scene());
                        tap(camera.worldToScreen(runner()->boxes[lane]->worldPosition()));
                        if (wrong) break;
                    }
                // One spoiled lane is enough. Without this second break the next frame would spoil
                // further lanes.
                if (wrong) break;
            }
            step();
        }
    }
};

TEST_F(ColorCubeTest, TheTwoLineHintStandsClearOfTheLowerEdge) {
    for (const char* language : {"tr", "us"}) {
        settings().put("dil", std::string(language));
        open("ColorCube");
        step();
        tap("Canvas/mainMenu/Card/playButton");
        stepSeconds(0.5f);
        ASSERT_TRUE(visible("gameplayUI/Hint")) << language;
        EXPECT_THAT(clippedLabels(), testing::IsEmpty()) << language;  // Lays the frame out, too.
        EXPECT_GE(boundsOnScreen(object("gameplayUI/Hint"))->y, 160) << language;
    }
}

TEST_F(ColorCubeTest, MatchingColoursPassWallsAndAMismatchCrashes) {
    EXPECT_EQ(settings().get(bloki), 1);
    EXPECT_EQ(settings().get(ciftlikReklam), 1);
    run(10);
    ASSERT_NE(runner(), nullptr);
    EXPECT_EQ(runner()->score, 10);
    EXPECT_NEAR(runner()->speed, 0.4f, 1e-4f) << "after ten walls";
    EXPECT_EQ(settings().get(key::bestScore), 10);
    EXPECT_GT(settings().get(colorChange), 5);
    EXPECT_LE(scene().findTagged("floor").size(), 4u) << "floor far behind is cleared";

    // The score is already 10, so the target of 11 keeps the helper going until its single wrong
    // tap; the crash itself follows in the wait below.
    run(11, true);
    ASSERT_TRUE(stepUntil([&] { return visible("Canvas/gameOverMenu"); }, 20));
    EXPECT_EQ(runner(), nullptr);
    EXPECT_EQ(settings().get(blokskor), 10);
    EXPECT_EQ(settings().get(ciftlikReklam), 0);

    tap("Canvas/gameOverMenu/Card/continue");
    step();
    ASSERT_NE(runner(), nullptr);
    // Ten walls give 0.1 + 0.3 = 0.4, the speed before the crash; an integer division would drop
    // it to 0.3.
    EXPECT_FLOAT_EQ(runner()->speed, 10.f / 100 + 0.3f) << "a real division";
    EXPECT_NEAR(nextWall()->object().position.z, obstacleZ(11), 0.01f);
    run(12);
    EXPECT_EQ(runner()->score, 12);
    EXPECT_EQ(settings().get(bloki), 1);
}

TEST_F(ColorCubeTest, IdlingCrashesAndPauseHoldsTheSwaps) {
    tap("Canvas/gameplayUI/pause");
    EXPECT_FALSE(runner()->object().get<ColorSwap>()->enabled()) << "no swaps while paused";
    tap("Canvas/pauseMenu/Card/resume");
    ASSERT_TRUE(stepUntil([&] { return visible("Canvas/gameOverMenu"); }, 60));
    EXPECT_LT(settings().get(key::lastScore), 2);
    tap("Canvas/gameOverMenu/Card/replay");
    step(2);
    EXPECT_EQ(settings().get(bloki), 2);
    EXPECT_TRUE(runner()->enabled());
}

}  // namespace
}  // namespace tembarol
