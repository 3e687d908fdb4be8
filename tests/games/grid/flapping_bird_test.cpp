/*
 * Flies the brain through the gaps with an automatic player and checks the ten-gap win, the loss,
 * the stored record, the order of web requests and the time scale. The helper looks for the next
 * gap each frame and flaps to stay near its middle; when a test stops calling it, the brain falls
 * and the round ends. The fixture has already pressed the start button, so a round is running when
 * each test begins.
 */
#include "games/grid/FlappingBird/flapping_bird.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using namespace flapping_bird;

constexpr IntKey gunlukGorev{"gunlukGorev"};
constexpr IntKey bird{"bird"};

class FlappingBirdTest : public AppTest {
protected:
    void SetUp() override {
        open("BeyinGocu");
        step();
        tap("oyna");
    }

    GameManager3& game() { return behaviour<GameManager3>(); }
    Player& brain() { return behaviour<Player>(); }

    /// Flaps whenever the brain has sunk below the middle of the next gap, until it has `points` or the round ends.
    void flyTo(int points) {
        // It also returns when the round ends early, so tests that need the round to go on check
        // playing() afterwards.
        while (game().playing() && game().score < points) {
            const float x = brain().object().position.x;
            float target = 0;
            float nearest = 1e9f;
            for (Pipes* pipes : scene().findAll<Pipes>()) {
                const Vec3 at = pipes->object().position;
                // A pipe stays the target until it is 0.7 behind the brain, so the aim does not
                // jump to the next gap while still inside this one. With the brain at x = 0, a
                // pipe at -0.5 still counts and one at -0.8 does not.
                if (at.x + 0.7f > x && at.x < nearest) nearest = at.x, target = at.y;
            }
            // The second condition holds back a flap while the last one is still lifting the
            // brain. For a gap at height 1, it flaps at 0.6 when falling, but not at 0.8.
            if (brain().object().position.y < target - 0.3f && brain().direction.y <= 0)
                key(KeyCode::Space);
            else
                step();
        }
    }
};

TEST_F(FlappingBirdTest, TheTenthGapWinsAtOnceAndTheRoundGoesOn) {
    EXPECT_EQ(settings().get(bird), 1);
    flyTo(9);
    EXPECT_EQ(player().birdk, 0);
    flyTo(10);
    ASSERT_TRUE(game().playing());
    EXPECT_TRUE(visible("kazanildi"));
    PlayerData player = this->player();
    EXPECT_EQ(player.birdk, 1);
    EXPECT_EQ(player.bird25, 1);
    EXPECT_EQ(player.bespuanSkor, 20);
    EXPECT_EQ(settings().get(gunlukGorev), 1);

    flyTo(12);
    ASSERT_TRUE(game().playing());
    stepUntil([&] { return !game().playing(); });  // Left alone, it drops onto the ground.
    EXPECT_TRUE(visible("Result"));
    player = this->player();
    EXPECT_EQ(player.birdi, 1);
    EXPECT_EQ(player.birdk, 1);
    // Hitting the ground after the win is not booked as a loss.
    EXPECT_EQ(player.birdy, 0);
    EXPECT_EQ(player.birdskor, 12);
    EXPECT_EQ(player.bespuanSkor, 20);
    // This setting reads 1 while the round runs and 0 after it has ended.
    EXPECT_EQ(settings().get(bird), 0);
    EXPECT_EQ(engine().time.scale, 0) << "the pencils stand still between rounds";

    tap("tekraroyna");
    EXPECT_TRUE(game().playing());
    EXPECT_EQ(game().score, 0);
    EXPECT_TRUE(scene().findAll<Pipes>().empty());
    flyTo(10);
    EXPECT_EQ(this->player().birdk, 2) << "every round can be won again";
}

// This copy starts its task step before its points step, so the task request leaves before the bundle.
TEST_F(FlappingBirdTest, TheTaskIsAskedBeforeTheBundleIsReported) {
    // Both counters start just short of their limits, so one win sets off both requests: it takes
    // bird25 from 24 to 25, and the points fill the bundle, which leaves jpuan at 0.
    editPlayer([](PlayerData& player) {
        player.bird25 = 24;
        player.jpuan = 990;
    });
    flyTo(10);
    step(2);
    std::vector<std::string> asked = http().requests(".php");
    // Dropping every other request keeps the remaining ones in order, so the match below checks
    // that each of the two was sent exactly once, the task first.
    std::erase_if(asked, [](const std::string& url) {
        return url.find("gorev2.php") == std::string::npos && url.find("binpuan.php") == std::string::npos;
    });
    EXPECT_THAT(asked, testing::ElementsAre(testing::HasSubstr("gorev2.php"), testing::HasSubstr("binpuan.php")));
    EXPECT_EQ(player().bird25durum, 1);
    EXPECT_EQ(player().jpuan, 0);
}

TEST_F(FlappingBirdTest, IdlingFallsAndLoses) {
    stepSeconds(3);
    EXPECT_FALSE(game().playing());
    const PlayerData player = this->player();
    EXPECT_EQ(player.birdy, 1);
    EXPECT_EQ(player.birdk, 0);
    EXPECT_FALSE(visible("kazanildi"));
}

TEST_F(FlappingBirdTest, NineGapsAreALoss) {
    flyTo(9);
    stepUntil([&] { return !game().playing(); });
    // One gap short of the win, the score is still stored, but the round counts as lost.
    EXPECT_EQ(game().score, 9);
    EXPECT_EQ(player().birdy, 1);
    EXPECT_EQ(player().birdskor, 9);
}

TEST_F(FlappingBirdTest, TheMenuButtonLeavesWithTimeRunning) {
    // Three idle seconds end the round, which stops time; the menu button must set it going again
    // for the next scene.
    stepSeconds(3);
    tap("anamenu");
    step(2);
    EXPECT_EQ(scene().name(), "AnaProfil");
    EXPECT_EQ(engine().time.scale, 1);
}

TEST_F(FlappingBirdTest, TheMainMenuOpensTheSameGame) {
    open("bird");
    step();
    EXPECT_EQ(scene().name(), "bird");
    EXPECT_NE(scene().find<GameManager3>(), nullptr);
}

}  // namespace
}  // namespace tembarol
