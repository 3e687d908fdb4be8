/*
 * Plays the ice cube game by waiting for two sliding glasses to line up and then tapping to throw.
 * One helper makes both good throws and deliberate misses, and waits until the throw has been
 * decided. The tests check score, speed, stored settings and the glasses' turn at the edge, then
 * leave through the game over panel.
 */
#include "games/arcade1/IceCubeJump/ice.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using namespace ice_cube_jump;

constexpr IntKey buzziplati{"buzziplati"}, buzziplatskor{"buzziplatskor"}, ciftlikReklam{"ciftlikReklam"};

class IceCubeJumpTest : public AppTest {
protected:
    Vars& run() { return engine().service<Vars>(); }
    void SetUp() override {
        open("IceCubeJump");
        step();
        tap("Canvas/mainMenu/Card/playButton");
    }

    Object* cube() { return scene().findNamed("ball"); }
    /// The glass that waits for the cube: the highest one.
    Object* target() {
        Object* highest = nullptr;
        for (Object* platform : scene().findTagged("platform"))
            if (!highest || platform->position.y > highest->position.y) highest = platform;
        return highest ? highest->find("cup") : nullptr;
    }

    /// Throws whenever the carrying glass passes under the waiting one (or, with `miss`, far from it).
    void throwOnce(bool miss = false) {
        const int before = run().score;
        // A fatal assertion leaves only this helper, not the test that called it, so callers check
        // the outcome of the throw themselves.
        ASSERT_TRUE(stepUntil([&] {
            if (!run().canJump || !cube()) return false;
            const float gap = std::abs(cube()->worldPosition().x - target()->worldPosition().x);
            // A hit needs the two glasses within 0.1 of each other in x; a miss waits until they
            // are more than 1.5 apart.
            return miss ? gap > 1.5f : gap < 0.1f;
        }));
        tap({540, 900});
        // Ends at the first landing or at the game over panel, whichever comes sooner, and gives
        // up after five seconds.
        stepUntil([&] { return run().score > before || visible("Canvas/gameOverMenu"); }, 5);
    }
};

TEST_F(IceCubeJumpTest, LandingsScoreAndAMissEndsTheRun) {
    EXPECT_EQ(settings().get(buzziplati), 1);
    EXPECT_EQ(settings().get(ciftlikReklam), 1);
    EXPECT_EQ(scene().findAll<BallInCup>().size(), 1u) << "the first glass has no scorer";

    for (int landing = 1; landing <= 5; ++landing) {
        throwOnce();
        ASSERT_EQ(run().score, landing);
    }
    EXPECT_EQ(text("Canvas/gameUI/scoreText"), "Puan: 5");
    EXPECT_EQ(settings().get(buzziplatskor), 5);
    EXPECT_EQ(settings().get(ciftlikReklam), 0);
    EXPECT_GT(run().cupMovementSpeed, 0.02f) << "the glasses slide faster";

    // A tap right after a throw does nothing.
    throwOnce(true);
    EXPECT_TRUE(visible("Canvas/gameOverMenu"));
    EXPECT_EQ(cube(), nullptr);
    EXPECT_EQ(settings().get(buzziplatskor), 5);

    tap("Canvas/gameOverMenu/Card/replay");
    EXPECT_EQ(settings().get(buzziplati), 2);
    EXPECT_EQ(text("Canvas/gameUI/scoreText"), "Puan: 0");
    EXPECT_EQ(scene().findTagged("platform").size(), 2u);
}

TEST_F(IceCubeJumpTest, AGlassTurnsAtTheEdgeAndTheMenuLeaves) {
    // The cube rides as a child of the glass that carries it, so its parent holds the movement.
    auto& slides = *cube()->parent()->get<CupMovement>();
    EXPECT_TRUE(slides.left) << "it starts toward +x";
    // Despite its name, `left` is true while the glass moves toward +x, so it turns false at the
    // right edge, once xPos has reached 2.5.
    ASSERT_TRUE(stepUntil([&] { return !slides.left; }, 5));
    EXPECT_GE(slides.xPos, 2.5f);

    throwOnce(true);
    tap("Canvas/gameOverMenu/Card/menu");
    EXPECT_TRUE(visible("Canvas/mainMenu"));
    EXPECT_TRUE(scene().findTagged("platform").empty());
    tap("Canvas/mainMenu/Card/anamenu");
    step(3);
    EXPECT_EQ(scene().name(), "AnaProfil");
    // No throw landed in this run, so there is no score to keep.
    EXPECT_EQ(settings().get(buzziplatskor), 0);
}

}  // namespace
}  // namespace tembarol
