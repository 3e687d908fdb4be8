/*
 * Steers the bouncing ball with pointer moves and checks the best height, the play count and the
 * time scale across climbing, falling, pausing and restarting. Two helpers read live platform
 * positions each pass of their loops: one aims at the next platform up, the other keeps clear of
 * the nearest one below. Every test starts in a run already opened from the menu, so one play is
 * already counted.
 */
#include "games/grid/Bounce/bounce.h"
#include "engine/render/camera.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using namespace bounce;

constexpr IntKey bouncei{"bouncei"}, bounceskor{"bounceskor"}, ciftlikReklam{"ciftlikReklam"};

class BounceTest : public AppTest {
protected:
    void SetUp() override {
        open("ToplaTirman");
        step();
        tap("play");
        stepSeconds(1);
        ASSERT_TRUE(visible("gameUI"));
    }

    Object& ball() { return *scene().findNamed("ball"); }
    PlayerMovement& movement() { return behaviour<PlayerMovement>(); }
    // Uses the camera's own height, so the point stays on the view's middle row however far the
    // view has climbed; only x steers.
    Vec2 screenAt(float x) {
        const Camera& camera = *activeCamera(scene());
        return camera.worldToScreen({x, camera.object().position.y, 0});
    }

    /// Steers under the next platform above the one it last bounced from, until it is `height` up.
    void climbTo(int height) {
        // The ball waits on the start platform until it is touched, so this tap launches it.
        tap(screenAt(0));
        float base = 0;
        // Starting as true keeps the launch from counting as a bounce, so base stays 0 until the
        // first real one.
        bool rising = true;
        while (movement().height < height && !visible("gameOverUI")) {
            const float vy = ball().get<Body2D>()->velocity().y;
            // A change from falling to rising marks a bounce, and the ball's height at that moment
            // becomes the new base.
            if (vy > 0 && !rising) base = ball().position.y;
            rising = vy > 0;
            // The half-unit margin leaves out the platform just bounced from. With base 3,
            // platforms at 2.9, 4.8 and 6.6 give 4.8 as the target. If none qualifies, the goal is
            // the centre.
            float goal = 0, lowest = 1e9f;
            for (Object* platform : scene().findTagged("platform"))
                if (platform->position.y > base + 0.5f && platform->position.y < lowest)
                    lowest = platform->position.y, goal = platform->position.x;
            // The loop has no step of its own and relies on this move to advance the game.
            moveTo(screenAt(goal));
        }
    }

    /// Steers away from every platform until the ball drops out of the view.
    void fallOut() {
        while (!visible("gameOverUI")) {
            float nearest = 0, gap = 1e9f;
            for (Object* platform : scene().findTagged("platform")) {
                const float below = ball().position.y - platform->position.y;
                if (below > 0 && below < gap) gap = below, nearest = platform->position.x;
            }
            // Goes to the side opposite the nearest platform below: one at x = 1.2 sends the ball
            // to -2.8, one at -0.5 or 0 sends it to 2.8.
            moveTo(screenAt(nearest > 0 ? -2.8f : 2.8f));
        }
    }
};

TEST_F(BounceTest, ClimbingKeepsTheBestHeightAsItIsPassed) {
    EXPECT_EQ(settings().get(bouncei), 1);
    climbTo(20);
    EXPECT_GE(settings().get(bounceskor), 20) << "stored during the run";
    EXPECT_EQ(settings().get(ciftlikReklam), 0);
    EXPECT_GT(engine().time.scale, 1.05f) << "every platform speeds the game up";

    fallOut();
    const int best = movement().height;
    EXPECT_EQ(settings().get(bounceskor), best);
    EXPECT_EQ(text("scoreText"), fmt::format("Puan: {}", best));

    // A restart keeps the start platform, puts the ball back on it and counts a play.
    tap("restart");
    EXPECT_EQ(settings().get(bouncei), 2);
    EXPECT_TRUE(visible("Base"));
    EXPECT_FALSE(visible("gameOverUI"));
    EXPECT_EQ(text("scoreText"), "Puan: 0");
    stepSeconds(2);
    EXPECT_NEAR(ball().position.y, 0.65f, 0.05f) << "it waits on the start platform for the launch";
    EXPECT_EQ(settings().get(bounceskor), best);
}

TEST_F(BounceTest, IdlingNeitherLaunchesNorScores) {
    stepSeconds(10);
    EXPECT_FALSE(movement().start);
    EXPECT_EQ(settings().get(bounceskor), 0);
    EXPECT_FALSE(visible("gameOverUI"));
}

TEST_F(BounceTest, PauseFreezesTheRunAndTheMenuCountsAPlay) {
    climbTo(6);
    tap("pause");
    const float y = ball().position.y;
    stepSeconds(2);
    // Exact equality is intended: a paused ball must not move at all.
    EXPECT_EQ(ball().position.y, y);
    tap("resume");
    EXPECT_GT(engine().time.scale, 1);

    tap("pause");
    tap("exit");
    stepSeconds(1);
    EXPECT_TRUE(visible("mainUI"));
    EXPECT_FALSE(visible("ball"));
    // The run had raised the scale above 1, so leaving for the menu has to reset it.
    EXPECT_EQ(engine().time.scale, 1);
    // Leaving already counts the second play, and pressing play again makes it three.
    EXPECT_EQ(settings().get(bouncei), 2);
    tap("play");
    stepSeconds(1);
    EXPECT_EQ(settings().get(bouncei), 3);
    EXPECT_TRUE(visible("Base"));
}

TEST_F(BounceTest, TheMainMenuOpensTheSameGame) {
    open("Bounce");
    step();
    EXPECT_EQ(scene().name(), "Bounce");
    EXPECT_NE(scene().find<MenuSelect3>(), nullptr);
}

}  // namespace
}  // namespace tembarol
