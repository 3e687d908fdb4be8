/*
 * Runs the dinosaur with an automatic jumper and checks the 50-metre win, the crash, the stored
 * scores and the single jump. The helper reads obstacle positions and the current speed each frame
 * and taps when one comes close. Stopping it lets the dinosaur run into the next obstacle, which
 * is how the tests end a round.
 */
#include "games/grid/DinoRunner/dino_runner.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using namespace dino_runner;

constexpr IntKey gunlukGorev{"gunlukGorev"};
constexpr IntKey hiscore{"hiscore"};

class DinoRunnerTest : public AppTest {
protected:
    void SetUp() override { open("Dino"); }

    GameManager6& game() { return behaviour<GameManager6>(); }
    Object& dino() { return *scene().findNamed("Player"); }

    /// Taps when the next obstacle is as far ahead as the speed covers in the first half of a jump.
    void runTo(float distance) {
        // The loop also ends on a crash, so callers check that the game is still running before
        // trusting the distance.
        while (game().running() && game().score < distance) {
            const float x = dino().position.x;
            bool jump = false;
            for (Obstacle9* obstacle : scene().findAll<Obstacle9>()) {
                const float ahead = obstacle->object().position.x - x;
                // A jump leaves at speed 8 against gravity 19.62 and peaks after about 0.41
                // seconds, so 0.4 puts the peak over the obstacle. At a speed of 10, the tap comes
                // once it is less than 4 units ahead.
                if (ahead > 0 && ahead < game().gameSpeed * 0.4f) jump = true;
            }
            if (jump && dino().get<CharacterController>()->grounded())
                tap(Vec2{540, 900});
            else
                step();
        }
    }
};

TEST_F(DinoRunnerTest, PassingFiftyMetresWinsAtOnceAndTheRunGoesOn) {
    EXPECT_EQ(player().dinozori, 2) << "entering counts a play, and so does the first round";
    // The stops at 49 and 52 lie on either side of the 50-metre win, so its moment is pinned down
    // without needing an exact score.
    runTo(49);
    ASSERT_TRUE(game().running());
    EXPECT_FALSE(visible("kazanildi"));
    runTo(52);
    ASSERT_TRUE(game().running());
    EXPECT_TRUE(visible("kazanildi"));
    EXPECT_EQ(player().dinozor25, 1);
    EXPECT_EQ(player().bespuanSkor, 20);

    runTo(70);
    ASSERT_TRUE(game().running());
    stepUntil([&] { return !game().running(); }, 20);  // Left alone, it runs into the next obstacle.
    ASSERT_FALSE(game().running());
    EXPECT_TRUE(visible("Result"));
    const PlayerData player = this->player();
    EXPECT_EQ(player.dinozork, 1);
    // The crash ends a round that is already won, so it adds no loss.
    EXPECT_EQ(player.dinozory, 0);
    // The player record keeps whole metres while the best distance keeps the fraction: 74.6 is
    // stored as 74 and 74.6.
    EXPECT_EQ(player.dinozorskor, static_cast<int>(game().score));
    EXPECT_EQ(settings().get(gunlukGorev), 1);
    EXPECT_FLOAT_EQ(settings().get(hiscore_dinozor), game().score);
    EXPECT_FALSE(settings().has(hiscore)) << "the other game's best is left alone";

    const float before = game().score;
    stepSeconds(2);
    EXPECT_EQ(game().score, before) << "the world stands still after the crash";
    tap("tekraroyna");
    EXPECT_TRUE(game().running());
    EXPECT_TRUE(scene().findAll<Obstacle9>().empty());
    // Two plays were counted on entry, and the replay adds one more.
    EXPECT_EQ(this->player().dinozori, 3);
}

TEST_F(DinoRunnerTest, IdlingRunsIntoAnObstacleAndLoses) {
    ASSERT_TRUE(stepUntil([&] { return !game().running(); }, 20));
    EXPECT_LT(game().score, 50);
    EXPECT_FALSE(visible("kazanildi"));
    EXPECT_EQ(player().dinozory, 1);
    EXPECT_EQ(player().dinozork, 0);
    EXPECT_EQ(settings().get(gunlukGorev), 0);
}

TEST_F(DinoRunnerTest, ATapInTheAirDoesNotJumpAgain) {
    tap(Vec2{540, 900});
    // Six frames put the dinosaur well into the air before the second tap.
    step(6);
    tap(Vec2{540, 900});
    float highest = 0;
    for (int frame = 0; frame < 40; ++frame, step()) highest = std::max(highest, dino().position.y);
    // The peak is v * v / (2 * g) = 64 / 39.24, about 1.63; a second jump in the air would go
    // clearly above it.
    EXPECT_NEAR(highest, 8.f * 8 / (2 * 19.62f), 0.1f) << "one jump's height, not two";
    ASSERT_TRUE(stepUntil([&] { return dino().get<CharacterController>()->grounded(); }, 2));
    EXPECT_NEAR(dino().position.y, 0, 0.1f);
}

TEST_F(DinoRunnerTest, TheMainMenuOpensTheSameGame) {
    open("dinozor");
    step();
    EXPECT_EQ(scene().name(), "dinozor");
    EXPECT_NE(scene().find<GameManager6>(), nullptr);
}

}  // namespace
}  // namespace tembarol
