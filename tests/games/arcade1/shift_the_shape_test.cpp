/*
 * Plays the shape game by dragging a finger up and down so that the shape's scale suits the next
 * gate. The helper works out the range of scales that fit, converts the difference into pixels and
 * corrects it every frame. The tests cover scoring, a crash with a continue, a restart, the
 * options and statistics panels, and who writes the drag sensitivity. The fixture stops at the
 * main menu, because some tests visit its panels before they start a run.
 */
#include "games/arcade/keys.h"
#include "games/arcade1/ShiftTheShape/shape.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using namespace shift_the_shape;
namespace key = arcade::key;

constexpr IntKey uzaykupui{"uzaykupui"}, uzaykupuskor{"uzaykupuskor"}, ciftlikReklam{"ciftlikReklam"};

class ShiftTheShapeTest : public AppTest {
protected:
    // Shares its name with the helper below; that one has no default for `fits`, so a call without
    // arguments always means this one.
    Vars& run() { return engine().service<Vars>(); }
    void SetUp() override {
        open("ShiftTheShape");
        step();
    }

    PlayerLogic* runner() {
        Object* player = scene().findNamed("player");
        return player ? player->get<PlayerLogic>() : nullptr;
    }
    // The unpassed gate with the smallest z; null if none is left, which run() does not expect.
    Obstacle* nextObstacle() {
        Obstacle* next = nullptr;
        for (Obstacle* obstacle : scene().findAll<Obstacle>())
            if (!obstacle->passed && (!next || obstacle->object().position.z < next->object().position.z))
                next = obstacle;
        return next;
    }

    /// Drags the shape toward the middle of what fits the next opening (or, with `wrong`, the opposite end).
    void run(int fits, bool wrong = false) {
        float y = 960;
        press({540, y});
        while (runner() && runner()->score < fits) {
            const Obstacle& next = *nextObstacle();
            // The low end comes from the gate's width and the high end from its height, both held
            // within -1.5 to 1.5. A half width of 0.75 and a height of 4 give 0.5 to 1.5, so the
            // goal is 1.
            const float low = std::max(2 - 2 * next.halfWidth(), -1.5f), high = std::min(next.height() - 2, 1.5f);
            // A low end above 0 means the gate is too narrow for the untouched shape, so the wrong
            // choice is the wide end; otherwise it is the tall one.
            const float goal = wrong ? (low > 0 ? -1.5f : 1.5f) : (low + high) / 2;
            // A drag over the full 1920 pixels changes the scale by the sensitivity. At 7, a
            // change of 1 takes about 274 pixels.
            const float dy = (goal - runner()->scale) * 1920 / runner()->mouseDragSensitivity;
            // Near the screen's edge the finger is lifted and set down in the middle, and the next
            // pass computes the drag anew. At 7 a full swing of 3 takes about 823 pixels, which
            // fits into the 860 available from there.
            if (y + dy < 100 || y + dy > 1820) {
                release();
                y = 960;
                press({540, y});
            } else {
                y += dy;
                moveTo({540, y});
            }
            step();
        }
        release();
    }
};

TEST_F(ShiftTheShapeTest, FittingScoresAndACrashOffersAContinue) {
    tap("Canvas/mainMenu/Card/playButton");
    EXPECT_EQ(settings().get(uzaykupui), 1);
    EXPECT_EQ(settings().get(key::gamesPlayed), 1);
    EXPECT_EQ(settings().get(ciftlikReklam), 1);

    run(6);
    ASSERT_NE(runner(), nullptr);
    EXPECT_EQ(runner()->score, 6);
    EXPECT_EQ(settings().get(key::lastScore), 6);
    EXPECT_EQ(settings().get(key::bestScore), 6) << "a first best is kept from 1 on";
    EXPECT_EQ(settings().get(shapeFitted), 6);
    EXPECT_NEAR(runner()->speed, 1.12f, 1e-4f);
    EXPECT_EQ(text("Canvas/gameplayUI/score"), "Puan: 6");

    // The wrong shape breaks the next gate.
    run(100, true);
    // The target of 100 is only a number out of reach; the helper returns because the runner is
    // gone.
    EXPECT_EQ(runner(), nullptr);
    ASSERT_TRUE(stepUntil([&] { return visible("Canvas/gameOverMenu"); }, 3));
    EXPECT_EQ(settings().get(uzaykupuskor), 6);
    EXPECT_EQ(settings().get(ciftlikReklam), 0);
    EXPECT_EQ(text("Canvas/gameOverMenu/Card/Best"), "BEST SCORE: 6");

    // Going on starts 20 units before the broken gate, with the score, and a fresh gate 100 units on.
    tap("Canvas/gameOverMenu/Card/continue");
    step();
    ASSERT_NE(runner(), nullptr);
    EXPECT_EQ(run().collision, 1);
    EXPECT_EQ(runner()->score, 6);
    // Six fits give 0.12 + 1 = 1.12, as before the crash; an integer division would give 1.
    EXPECT_FLOAT_EQ(runner()->speed, 6.f / 50 + 1) << "a real division";
    EXPECT_NEAR(nextObstacle()->object().position.z, obstacleZ(7), 0.01f);
    EXPECT_NEAR(runner()->object().position.z, obstacleZ(6) - 20 + runner()->speed, 3);
    run(8);
    EXPECT_EQ(settings().get(key::bestScore), 8);
    EXPECT_EQ(settings().get(uzaykupui), 1) << "a continue is no new run";

    // Replay reloads the scene and starts at once.
    tap("Canvas/gameplayUI/pause");
    tap("Canvas/pauseMenu/Card/restart");
    step(2);
    EXPECT_EQ(settings().get(uzaykupui), 2);
    // The restart request must be cleared once it has been served, or a later load would start a
    // run by itself.
    EXPECT_EQ(settings().get(key::restartTheGame), 0);
    EXPECT_TRUE(runner()->enabled());
    EXPECT_EQ(runner()->score, 0);
}

TEST_F(ShiftTheShapeTest, IdlingCrashesAndTheOptionsAreKept) {
    tap("Canvas/mainMenu/Card/More/settingsButton");
    tap("Canvas/settingsMenu/Card/soundRow/sound");
    EXPECT_EQ(settings().get(key::soundOff), 1);
    tap("Canvas/settingsMenu/Card/closeSettings");
    tap("Canvas/mainMenu/Card/playButton");
    // The untouched shape is a 2 by 2 box: a gate either too narrow or too low for it ends the run soon enough.
    ASSERT_TRUE(stepUntil([&] { return visible("Canvas/gameOverMenu"); }, 60));
    EXPECT_LT(settings().get(key::lastScore), 5);
    tap("Canvas/gameOverMenu/Card/menu");
    step(2);
    EXPECT_TRUE(visible("Canvas/mainMenu"));
    tap("Canvas/mainMenu/Card/More/statsButton");
    EXPECT_EQ(text("Canvas/statsMenu/Card/gamesPlayedRow/gamesPlayed"), "GAMES PLAYED: 1");
}

// Neither the scene's start nor the settings panel stores the sensitivity; the player's start turns 0 into 7.
TEST_F(ShiftTheShapeTest, OnlyThePlayerAndTheSliderStoreTheSensitivity) {
    // Each pair holds the stored value, where nullopt stands for a missing key, and the value
    // expected once a run has started.
    const std::pair<std::optional<float>, float> cases[] = {{std::nullopt, 7}, {0.f, 7}, {1.5f, 1.5f}, {9.f, 9}};
    for (const auto& [stored, played] : cases) {
        if (stored)
            settings().set(sensitivity, *stored);
        else
            settings().remove(sensitivity);
        load("ShiftTheShape");
        step();
        tap("Canvas/mainMenu/Card/More/settingsButton");
        tap("Canvas/settingsMenu/Card/closeSettings");
        // Reading a missing key gives 0 as well, so only has() can tell it from a stored 0.
        EXPECT_EQ(settings().has(sensitivity), stored.has_value());
        EXPECT_EQ(settings().get(sensitivity), stored.value_or(0));
        tap("Canvas/mainMenu/Card/playButton");
        step();
        EXPECT_EQ(settings().get(sensitivity), played);
        EXPECT_EQ(runner()->mouseDragSensitivity, played);
    }
    load("ShiftTheShape");
    step();
    tap("Canvas/mainMenu/Card/More/settingsButton");
    stepSeconds(1);
    const Vec2 knob = pointOf("sensitivitySlider/Knob");
    // The last case left 9 in the settings; the drag alone has to store 14, with no run started.
    drag(knob, knob + Vec2{600, 0});
    EXPECT_EQ(settings().get(sensitivity), 14);
}

}  // namespace
}  // namespace tembarol
