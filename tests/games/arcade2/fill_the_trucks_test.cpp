/*
 * Plays the truck game through its own screen and reads the outcome from the shared Vars, the
 * settings store and the texts on the canvas. A press on the field holds the gate open and a
 * release shuts it, so the tests time their presses by the trucks' positions while they step
 * frames. SetUp stops at the main menu, so start() has to come before any play. The combo test
 * calls a trailer's trigger directly, which gives it exact ball counts that falling balls could
 * not.
 */
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/scene_painter.h"
#include "games/arcade/keys.h"
#include "games/arcade2/FillTheTrucks/trucks.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using namespace fill_the_trucks;
namespace key = arcade::key;

constexpr IntKey kamyoni{"kamyoni"}, kamyonskor{"kamyonskor"}, ciftlikReklam{"ciftlikReklam"};

class FillTheTrucksTest : public AppTest {
protected:
    void SetUp() override {
        open("FillTheTrucks");
        step();
    }

    Vars& run() { return engine().service<Vars>(); }
    const Vec2 field{540, 1100};

    void start() {
        tap("Canvas/mainMenu/Card/playButton");
        stepSeconds(0.8f);
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_TRUE(visible("Canvas/gameplayUI"));
    }

    /// Whether a trailer is right under the gate, with the truck's speed to carry it on for a moment.
    bool trailerUnderGate() {
        // The window is lopsided: a truck at -0.5 counts, one at 0.5 does not.
        for (int i = 1; i <= 3; ++i) {
            const float x = scene().findNamed(fmt::format("Truck{}", i))->position.x;
            if (x > -0.9f && x < 0.3f) return true;
        }
        return false;
    }

    /// Holds the gate open while a trailer passes under it, until `score` points are in.
    void fillTo(int score) {
        bool holding = false;
        // The limit of 7200 passes ends the loop when the score stops rising, say because the pile
        // has run out. Nothing fails here in that case, so the caller has to check the score
        // itself.
        for (int frames = 0; run().score < score && frames < 60 * 120; ++frames) {
            const bool want = trailerUnderGate();
            if (want && !holding) press(field);
            if (!want && holding) release();
            // A pass that has just pressed or released does not call step() as well.
            if (want == holding) step();
            holding = want;
        }
        // The target can be reached in the middle of a hold. Letting go here hands the caller a
        // shut gate.
        if (holding) release();
    }
};

TEST_F(FillTheTrucksTest, TimedDropsFillTheTrucksAndAnOpenGateLosesTheBalls) {
    start();
    EXPECT_EQ(settings().get(kamyoni), 1);
    EXPECT_EQ(settings().get(ciftlikReklam), 1);
    EXPECT_EQ(scene().findNamed("Balls")->children().size(), 100u);
    stepSeconds(2);
    EXPECT_EQ(run().numberOfBalls, 100) << "a shut gate holds the pile";

    fillTo(40);
    ASSERT_GE(run().score, 40);
    // Both are written while the round still runs, and they agree because no earlier round has set
    // a higher best.
    EXPECT_EQ(settings().get(key::LastScore), run().score);
    EXPECT_EQ(settings().get(key::BestScore), run().score);
    EXPECT_EQ(text("Canvas/gameplayUI/totalScore"), std::to_string(run().score));
    EXPECT_GT(run().numberOfBalls, 50) << "timed drops lose few balls";

    // A gate held open empties the pile onto the road.
    press(field);
    ASSERT_TRUE(stepUntil([&] { return visible("Canvas/gameOverMenu"); }, 240));
    release();
    EXPECT_EQ(run().numberOfBalls, 0);
    EXPECT_EQ(text("Canvas/gameplayUI/numberOfBalls/Text"), "0");
    // Copied now, because the replay puts the running score back to 0.
    const int score = run().score;
    EXPECT_EQ(settings().get(kamyonskor), 0) << "recorded on the way out, not at the end";

    tap("Canvas/gameOverMenu/Card/replay");
    stepSeconds(0.8f);
    EXPECT_EQ(settings().get(kamyonskor), score);
    EXPECT_EQ(settings().get(kamyoni), 2);
    EXPECT_EQ(settings().get(key::LastScore), 0);
    EXPECT_EQ(run().score, 0);
    EXPECT_EQ(scene().findNamed("Balls")->children().size(), 100u);
}

TEST_F(FillTheTrucksTest, BallsThatMissTheTrailerFallBehindTheCab) {
    start();
    press(field);
    int overlaps = 0;
    for (int frames = 0; frames < 60 * 20 && overlaps < 5; ++frames) {
        step();
        for (int i = 1; i <= 3; ++i) {
            const Object& cab = *scene().find(fmt::format("Truck{}/Cab", i));
            const auto cabBounds = boundsOnScreen(cab);
            if (!cabBounds) continue;
            for (Object* ball : scene().findNamed("Balls")->children()) {
                const auto bounds = boundsOnScreen(*ball);
                // A ball counts once its centre is inside the cab's bounds; touching the edge is
                // not enough.
                if (!bounds || !cabBounds->contains(bounds->centre())) continue;
                ++overlaps;
                EXPECT_GT(cab.get<Sprite>()->order, ball->get<Sprite>()->order);
            }
        }
    }
    release();
    // Without this the test would pass even if no pair had been compared.
    EXPECT_GT(overlaps, 0) << "no ball passed a cab";
}

TEST_F(FillTheTrucksTest, CombosAndLevelsRiseWithDeliveries) {
    start();
    auto& trailer = *scene().find("Truck1/Trailer/ScoreCalculator")->get<TruckScoreCalculator>();
    EXPECT_EQ(trailer.multiplier, 1);
    Object& ball = *scene().findNamed("Balls")->children().front();
    // Deliveries straight into the first trailer's trigger, as its contact would make them.
    const auto deliver = [&] {
        // The same ball serves for all the deliveries, so it is shown again before the next one.
        ball.show();
        trailer.onTriggerEnter(Contact{trailer.object(), ball, Vec3{0}, Vec3{0}, Vec3{0}});
    };
    for (int n = 0; n < 49; ++n) deliver();
    EXPECT_EQ(run().comboMultiplier, 1);
    deliver();
    EXPECT_EQ(run().comboMultiplier, 2) << "the 50th";
    EXPECT_EQ(text("Canvas/gameplayUI/Combo/ComboMultiplier"), "2X");
    for (int n = 0; n < 50; ++n) deliver();
    EXPECT_EQ(run().comboMultiplier, 3) << "the 100th";
    for (int n = 0; n < 50; ++n) deliver();
    EXPECT_EQ(run().ballsInTheTrucks, 150);
    EXPECT_EQ(run().level, 2);
    EXPECT_EQ(text("Canvas/gameplayUI/currentLevel"), "Seviye 2");
    // The 50th ball still scores at the old multiplier and raises it afterwards. Were it raised
    // first, the sum would be 303, not 300.
    EXPECT_EQ(run().score, 50 * 1 + 50 * 2 + 50 * 3);

    // Home in mid-game records the score and puts time right.
    tap("Canvas/gameplayUI/pause");
    EXPECT_EQ(engine().time.scale, 0);
    tap("Canvas/pauseMenu/Card/anamenu");
    step(3);
    EXPECT_EQ(scene().name(), "AnaProfil");
    EXPECT_EQ(engine().time.scale, 1);
    EXPECT_EQ(settings().get(kamyonskor), 300);
}

}  // namespace
}  // namespace tembarol
