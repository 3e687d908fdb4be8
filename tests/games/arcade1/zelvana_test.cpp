/*
 * Checks the tower game twice over: first its rules alone, on a Rules object with a seeded Random,
 * then the whole scene played by a simulated finger. The scene tests reach the running game
 * through the renderer, which holds the tower, and compare it with the player's counters, the
 * settings and the panels. The play helper turns the tower towards a matching or a wrong colour,
 * so one routine can produce both a winning streak and a loss. The end of a run is recorded a few
 * steps after the state turns to GameOver, hence the short waits before the counters are read.
 */
#include "games/arcade1/Zelvana/tower.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using namespace zelvana;

constexpr IntKey ciftlikReklam{"ciftlikReklam"}, gunlukGorev{"gunlukGorev"};

class ZelvanaTest : public AppTest {
protected:
    void SetUp() override {
        open("kule");
        step();
    }

    ZelvanaRenderer& renderer() { return behaviour<ZelvanaRenderer>(); }
    Zelvana& tower() { return *renderer().tower; }
    // The angle around the vertical axis in degrees, with height ignored. The minus on z sets the
    // direction of turn: (1, 0, 0) gives 0 and (0, 0, -1) gives 90.
    static float angleOf(Vec3 v) { return glm::degrees(std::atan2(-v.z, v.x)); }

    /// Spins the tower with a held finger so that a slice of the ball's colour (or, with `miss`, of another) waits
    /// under the ball, until `done`.
    void play(const std::function<bool()>& done, bool miss = false) {
        float x = 540;
        press({x, 700});
        // The limit of 18000 rounds ends the loop even if `done` never turns true, so the caller
        // has to check the outcome itself.
        for (int frame = 0; frame < 60 * 300 && !done(); ++frame) {
            const Vec3 ball = renderer().playerBall->object().worldPosition();
            float error = 0, best = 1e9f;
            if (!renderer().platformList.empty() && renderer().platformList.front())
                for (PlatformSlice* slice : renderer().platformList.front()->getInChildren<PlatformSlice>()) {
                    // One comparison serves both modes: without `miss` it skips slices of another
                    // colour, with `miss` it skips those of the ball's own.
                    if ((slice->colorId == renderer().playerBall->colorId) == miss) continue;
                    // The remainder folds the difference into -180 to 180, so 350 degrees becomes
                    // -10 and the tower turns the short way.
                    const float turn =
                        std::remainder(angleOf({ball.x, 0, ball.z}) - angleOf(slice->direction()), 360.f);
                    if (std::abs(turn) < std::abs(best)) best = turn;
                }
            // When no slice qualifies, best keeps its huge start value and the error stays 0, so
            // the finger rests.
            if (best < 1e8f) error = best;
            // Turns degrees into pixels, against the sign of the error: 7 degrees move the finger
            // 20 pixels, and from 14 degrees on the clamp holds it to 40 a round.
            x += std::clamp(-error / 0.35f, -40.f, 40.f);
            // Near the screen edge the finger lifts and presses again in the middle, so the drag
            // can go on in the same direction.
            if (x < 100 || x > 980) {
                release();
                x = 540;
                press({x, 700});
            } else {
                moveTo({x, 700});
            }
            step();
        }
        release();
    }
};

TEST_F(ZelvanaTest, MissesCostAFixedShareAndStreaksAddTheirCombo) {
    Random random(3);
    Rules engine({}, settings(), random);
    std::vector<std::string> events;
    engine.tower.OnDamage.add([&] { events.push_back("damage"); });
    engine.tower.OnGameOver.add([&] { events.push_back("over"); });
    engine.tower.OnHit.add([&] { events.push_back("hit"); });
    engine.tower.NewGame();
    // The values lie 32 apart, so a miss costs the same however much is left. The fourth asks for
    // 32 with 4 remaining and ends the game.
    for (const int hp : {68, 36, 4}) {
        EXPECT_FALSE(engine.tower.HitCheck(0, 1).playerDead);
        EXPECT_EQ(engine.playerState.HP, hp);
    }
    // Drops the events of the first three misses, so that the comparison sees the order of the
    // fatal one alone.
    events.clear();
    EXPECT_TRUE(engine.tower.HitCheck(0, 1).playerDead);
    EXPECT_EQ(events, (std::vector<std::string>{"damage", "over", "hit"}));
    EXPECT_EQ(engine.tower.State, GameState::GameOver);

    engine.tower.NewGame();
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(engine.tower.HitCheck(2, 2).successfulHit);
    // The streak adds 1 + 2 + 3 + 4 + 5.
    EXPECT_EQ(engine.scoreKeeper.CurrentScore, 15);
    EXPECT_EQ(settings().get(Zelvana_Highscore), 15) << "kept as it is passed";
    engine.playerState.HP = 15;
    // The limit itself is not near death: 15 is still outside, 14 is inside.
    EXPECT_FALSE(engine.difficulty.NearDeath());
    engine.playerState.HP = 14;
    EXPECT_TRUE(engine.difficulty.NearDeath());
    EXPECT_THROW(Difficulty(nullptr, 0, 2, 0.15f, random), std::invalid_argument);
}

TEST_F(ZelvanaTest, AStreakOfRightColoursWinsAt150AndTheRunEndsOnMisses) {
    EXPECT_EQ(settings().get(ciftlikReklam), 1);
    tap("Canvas/idlePanel/Card/tekraroyna");
    EXPECT_EQ(player().kulei, 1);
    EXPECT_EQ(tower().State, GameState::InProgress);
    tap("Canvas/idlePanel/Card/tekraroyna");
    EXPECT_EQ(player().kulei, 1) << "the fading panel's button is dead";
    stepSeconds(0.5f);

    // The badge needs more than 150, so the run is played to at least 151; a combo can jump past
    // that number.
    play([&] { return tower().scoreKeeper.CurrentScore >= 151; });
    ASSERT_GE(tower().scoreKeeper.CurrentScore, 151);
    EXPECT_TRUE(visible("Canvas/kazanildi")) << "the badge shows once the score passes 150";
    EXPECT_EQ(player().kulek, 0) << "the win is counted at the end";

    play([&] { return tower().State == GameState::GameOver; }, true);
    ASSERT_EQ(tower().State, GameState::GameOver);
    // Read after the game is over, because the run went on beyond the first check and the records
    // must match the final score.
    const int score = tower().scoreKeeper.CurrentScore;
    step(3);
    EXPECT_EQ(player().kulek, 1);
    EXPECT_EQ(player().kuleskor, score);
    EXPECT_EQ(settings().get(gunlukGorev), 1);
    EXPECT_EQ(settings().get(Zelvana_Highscore), score);
    EXPECT_EQ(settings().get(ciftlikReklam), 0);
    stepSeconds(1);
    EXPECT_TRUE(visible("Canvas/idlePanel"));
    EXPECT_EQ(text("Canvas/idlePanel/Card/highscore"), fmt::format("En iyi: {}", score));
    EXPECT_EQ(text("Canvas/idlePanel/Card/Title"), "Oyun Bitti");
    EXPECT_EQ(text("Canvas/idlePanel/Card/runScore"), fmt::format("Puan : {}", score));
    EXPECT_EQ(text("Canvas/idlePanel/Card/tekraroyna"), "Tekrar Oyna");

    // A second run in the same visit builds a fresh stack and counts one more play.
    tap("Canvas/idlePanel/Card/tekraroyna");
    EXPECT_EQ(player().kulei, 2);
    EXPECT_EQ(renderer().platformList.size(), 5u);
    EXPECT_EQ(text("Canvas/inGamePanel/alinanpuan"), "0");
}

TEST_F(ZelvanaTest, IdlingLosesAndHomeLeaves) {
    tap("Canvas/idlePanel/Card/tekraroyna");
    ASSERT_TRUE(stepUntil([&] { return tower().State == GameState::GameOver; }, 120));
    step(3);
    // A run that ends under 150 goes into kuley and leaves the win counter kulek at 0.
    EXPECT_EQ(player().kuley, 1);
    EXPECT_EQ(player().kulek, 0);
    EXPECT_LT(player().kuleskor, 150);
    stepSeconds(1);
    tap("Canvas/idlePanel/Card/anamenu");
    step(3);
    EXPECT_EQ(scene().name(), "AnaProfil");
}

}  // namespace
}  // namespace tembarol
