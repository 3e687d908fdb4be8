#include "games/arcade/keys.h"
#include "games/arcade1/EndlessMaze/maze.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using namespace endless_maze;
namespace key = arcade::key;

constexpr IntKey sonsuzengeli{"sonsuzengeli"}, sonsuzengelskor{"sonsuzengelskor"}, ciftlikReklam{"ciftlikReklam"};

// From any turn of any ring, and at the slowest and fastest spins, some arrival between letting go all the way
// (five seconds a ring) and holding all the way (under a second and a half) finds every band open for the whole
// crossing.
TEST(EndlessMazeRings, EveryRingIsPassableFromAnyTurn) {
    constexpr float slowest = 5, fastest = 50.f / 35;
    for (std::size_t d = 0; d < ringDesigns().size(); ++d)
        for (const float rot : {20.f, -40.f, 60.f, -80.f})
            for (float start = 0; start < 360; start += 5) {
                bool passable = false;
                for (float t = fastest; t <= slowest && !passable; t += 0.02f) {
                    // Two units of depth, at the speed that takes t to cover fifty.
                    const float crossing = 2 * t / ringSpacing;
                    bool open = true;
                    for (float c = 0; c <= crossing && open; c += 0.01f)
                        for (const RingDesign::Band& band : ringDesigns()[d].bands) {
                            const float turn = start + band.offset + (band.reverse ? -rot : rot) * (t + c);
                            open = open && bandOpen(band, turn);
                        }
                    passable = open;
                }
                EXPECT_TRUE(passable) << "ring " << d + 1 << " spinning " << rot << " from " << start;
            }
}

class EndlessMazeTest : public AppTest {
protected:
    Vars& run() { return engine().service<Vars>(); }
    void SetUp() override {
        open("EndlessMaze");
        step();
        tap("Canvas/mainMenu/Card/playButton");
    }

    Object* cube() { return scene().findNamed("PlayerCube"); }
    Ring* nextRing() {
        Ring* next = nullptr;
        for (Ring* ring : scene().findAll<Ring>())
            if (!ring->passed && (!next || ring->object().position.z < next->object().position.z)) next = ring;
        return next;
    }

    /// Whether holding for `hold` more physics steps, then letting go, brings the cube through the next ring.
    bool getsThrough(const Ring& ring, int hold) {
        float speed = cube()->get<PlayerLogic>()->speed, z = cube()->position.z, t = 0;
        const float wall = ring.object().position.z;
        for (int step = 0; z - 0.5f <= wall + 0.5f; ++step) {
            speed = step < hold ? std::min(speed + 0.05f, 0.75f) : 0.2f;
            z += speed;
            t += Time::fixedDelta;
            if (z + 0.5f < wall - 0.5f) continue;
            // A step either side, for the frames between turns.
            for (const float slack : {-Time::fixedDelta, 0.f, Time::fixedDelta})
                for (const Ref<ObstacleRotation>& band : ring.bands)
                    if (!bandOpen(band->band, band->turn + band->spin() * (t + slack))) return false;
        }
        return true;
    }

    /// Chooses, every frame, how long to hold so that the cube comes to the next ring at a gap.
    void fly(int points) {
        bool holding = false;
        while (cube() && run().score < points) {
            const Ring& ring = *nextRing();
            int best = -1;
            for (int hold = 0; hold <= 240 && best < 0; hold += 3)
                if (getsThrough(ring, hold)) best = hold;
            const bool hold = best > 0;
            if (hold && !holding) press({540, 900});
            if (!hold && holding) release();
            holding = hold;
            step();
        }
        if (holding) release();
    }
};

TEST_F(EndlessMazeTest, FlyingThroughRingsScoresCombosUntilACrash) {
    EXPECT_EQ(settings().get(sonsuzengeli), 1);
    EXPECT_EQ(settings().get(ciftlikReklam), 1);
    EXPECT_EQ(scene().findTagged("Obstacle").size(), 5u);
    fly(30);
    ASSERT_NE(cube(), nullptr);
    EXPECT_GE(run().score, 30);
    EXPECT_EQ(text("Canvas/gamePlayMenu/ScoreText"), fmt::format("Puan: {}", run().score));

    // Idling at the slowest speed meets a closed ring sooner or later.
    const int score = run().score;
    ASSERT_TRUE(stepUntil([&] { return visible("Canvas/gameOverMenu"); }, 120));
    EXPECT_EQ(settings().get(sonsuzengelskor), run().score);
    EXPECT_EQ(settings().get(key::BestScore), run().score);
    EXPECT_GE(run().score, score);
    EXPECT_EQ(settings().get(ciftlikReklam), 0);
    EXPECT_EQ(text("Canvas/gameOverMenu/Card/Best"), fmt::format("BEST SCORE: {}", run().score));

    tap("Canvas/gameOverMenu/Card/replay");
    EXPECT_EQ(settings().get(sonsuzengeli), 2);
    EXPECT_EQ(run().score, 0);
    EXPECT_EQ(scene().findTagged("Obstacle").size(), 5u);
}

TEST_F(EndlessMazeTest, HoldingSpeedsUpAndPauseStopsTheCube) {
    press({540, 900});
    step(30);
    EXPECT_NEAR(cube()->get<PlayerLogic>()->speed, 0.7f, 0.051f);
    release();
    step(2);
    EXPECT_FLOAT_EQ(cube()->get<PlayerLogic>()->speed, 0.2f);
    tap("Canvas/gamePlayMenu/pause");
    const float z = cube()->position.z;
    step(30);
    EXPECT_EQ(cube()->position.z, z);
    tap("Canvas/pauseMenu/Card/backToMenu");
    EXPECT_EQ(engine().time.scale, 1);
    EXPECT_EQ(cube(), nullptr);
    EXPECT_TRUE(visible("Canvas/mainMenu"));
}

}  // namespace
}  // namespace tembarol
