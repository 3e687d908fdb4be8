/*
 * Plays the hoop game, its skin shop and its way home as a user would, with taps on canvas paths
 * followed by enough steps for panels and scenes to change. Results are read back from the
 * settings, the on-screen texts, the run's shared Vars and the scene itself. The fixture opens the
 * game on its menu, so a test that plays has to go through startRun before it steers the ball.
 * Later checks lean on what earlier ones left behind: the second run in the first test expects the
 * scores of the first.
 */
#include "engine/render/camera.h"
#include "games/arcade/keys.h"
#include "games/arcade/skin_shop.h"
#include "games/arcade1/ThroughTheHoop/hoop.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using namespace through_the_hoop;
namespace key = arcade::key;

// The tests read these settings by their stored names. basketi goes up by one per started run,
// basketskor follows the score, and ciftlikReklam is 1 from the start of a run until the first
// hoop puts it to 0.
constexpr IntKey basketi{"basketi"}, basketskor{"basketskor"}, ciftlikReklam{"ciftlikReklam"};

class ThroughTheHoopTest : public AppTest {
protected:
    Vars& run() { return engine().service<Vars>(); }
    void SetUp() override {
        open("ThroughTheHoop");
        step();
    }

    // Expects the main menu to be in front. A failed ASSERT_TRUE leaves this helper but not the
    // test that called it, so the checks after the call still run.
    void startRun() {
        tap("Canvas/mainMenu/Card/playButton");
        stepSeconds(0.6f);
        ASSERT_TRUE(visible("Canvas/tapToStart"));
        tap("Canvas/tapToStart/tapButton");
    }

    // Looked up again on every call, because the object goes away in a crash. A null result is how
    // the tests see that the run has ended.
    Object* ball() { return scene().findNamed("Player"); }

    /// Keeps the ball level with the next hoop ahead, tapping whenever it sinks below it.
    void flyThroughHoops(int hoops) {
        const Vec2 anywhere{540, 900};
        // Two points a hoop, one for the front and one for the back, so 10 hoops stop the loop at
        // 20. A crash stops it too, which is why the caller checks ball() afterwards.
        while (ball() && run().score < 2 * hoops) {
            // With no hoop ahead the goal stays 0 and the ball is held near that height.
            float goal = 0, nearest = 1e9f;
            for (Object* front : scene().findTagged("AreaObstacles"))
                if (Object* trigger = front->find("Hoop/HoopFront"); trigger && trigger->get<Collider2D>()->enabled()) {
                    const float ahead = trigger->worldPosition().x - ball()->position.x;
                    // A front up to 0.3 behind the ball still counts, so the target does not jump
                    // to the next hoop while the ball is inside this one. Of fronts at -0.2 and 4,
                    // the first wins.
                    if (ahead > -0.3f && ahead < nearest) nearest = ahead, goal = trigger->worldPosition().y;
                }
            const Body2D& body = *ball()->get<Body2D>();
            // With the goal at 1, a falling ball at 0.7 gets a tap and one at 0.8 does not. The
            // velocity test keeps taps from piling up while the ball still rises.
            if (ball()->position.y < goal - 0.25f && body.velocity().y <= 0)
                tap(anywhere);
            else
                step();
        }
    }
};

TEST_F(ThroughTheHoopTest, HoopsScoreUntilTheCrashAndTheMenuComesBack) {
    startRun();
    EXPECT_EQ(settings().get(basketi), 1);
    EXPECT_EQ(settings().get(key::GamesPlayed), 1);
    EXPECT_EQ(settings().get(ciftlikReklam), 1);

    flyThroughHoops(10);
    ASSERT_NE(ball(), nullptr);
    EXPECT_EQ(run().score, 20) << "clean passes through the front and then the back";
    EXPECT_NEAR(run().playerSpeed, 0.5f, 1e-4f) << "the ball goes 2.5 units a second after ten hoops";
    EXPECT_EQ(settings().get(basketskor), 20);
    EXPECT_EQ(settings().get(key::LastScore), 20);
    EXPECT_EQ(settings().get(key::BestScore), 20);
    EXPECT_EQ(settings().get(GatesOpened), 10);
    EXPECT_EQ(settings().get(ciftlikReklam), 0) << "cleared at the first hoop";
    EXPECT_EQ(text("Canvas/gameplayMenu/ScoreText"), "20");
    EXPECT_GT(settings().get(NumberOfJumps), 10);

    // Without taps the ball drops onto the bottom strip.
    ASSERT_TRUE(stepUntil([&] { return ball() == nullptr; }, 10));
    EXPECT_TRUE(stepUntil([&] { return visible("Canvas/mainMenu"); }, 4));
    EXPECT_EQ(text("Canvas/mainMenu/Card/Best"), "En iyi: 20");
    EXPECT_EQ(scene().findTagged("AreaObstacles").size(), 2u) << "the menu lays out a fresh course";

    // A run that crashes before its first hoop keeps the scores and leaves adverts held.
    stepSeconds(0.3f);
    startRun();
    EXPECT_EQ(settings().get(basketi), 2);
    ASSERT_TRUE(stepUntil([&] { return ball() == nullptr; }, 10));
    // The second run scored nothing, so the 20 of the first run must still stand here and in
    // basketskor.
    EXPECT_EQ(settings().get(key::LastScore), 20);
    EXPECT_EQ(settings().get(basketskor), 20);
    // The new run set this to 1 again, and no hoop was reached to clear it.
    EXPECT_EQ(settings().get(ciftlikReklam), 1);
}

TEST_F(ThroughTheHoopTest, TheShopSellsSkinsForStars) {
    // The purse holds exactly the price of skin 3, which tests the boundary: equal is enough to
    // buy, while skin 4 must leave both the purse and its ownership flag untouched.
    settings().set(key::NumberOfStars, arcade::skinPrice(3));
    tap("Canvas/mainMenu/Card/More/shopButton");
    stepSeconds(0.6f);
    ASSERT_TRUE(visible("Canvas/shopMenu"));
    tap("Canvas/shopMenu/Card/Tiles/4");  // Dearer than the purse.
    EXPECT_EQ(settings().get(key::NumberOfStars), arcade::skinPrice(3));
    EXPECT_EQ(settings().get(key::Item(4)), 0);

    tap("Canvas/shopMenu/Card/Tiles/3");
    EXPECT_EQ(settings().get(key::NumberOfStars), 0) << "exactly the price";
    EXPECT_EQ(settings().get(key::Item(3)), 1);
    EXPECT_EQ(settings().get(key::ChoosenItem), 3);
    EXPECT_EQ(settings().get(key::ItemsOwned), 1);
    EXPECT_TRUE(visible("Canvas/shopMenu")) << "a purchase keeps the shop open";
    EXPECT_FALSE(visible("Canvas/shopMenu/Card/Tiles/3/Price3"));

    tap("Canvas/shopMenu/Card/Tiles/1");  // Owned: chosen, and the shop closes.
    stepSeconds(0.6f);
    EXPECT_EQ(settings().get(key::ChoosenItem), 1);
    EXPECT_FALSE(visible("Canvas/shopMenu"));

    tap("Canvas/mainMenu/Card/More/statsButton");
    stepSeconds(0.6f);
    // One more than the stored ItemsOwned, which is 1 after the purchase: skin 1 is owned without
    // being bought.
    EXPECT_EQ(text("Canvas/statsMenu/Card/ItemsOwnedRow/ItemsOwned"), "ITEMS OWNED: 2/25");
    EXPECT_EQ(arcade::skinTint(3).b, 1);
    EXPECT_EQ(arcade::skinTint(3).r, 0);
}

// The start takes a tap anywhere, on the hint too, and the way home stays on the play screen.
TEST_F(ThroughTheHoopTest, ATapAnywhereStartsAndHomeStaysInReach) {
    for (const char* where : {"hint", "low"}) {
        open("ThroughTheHoop");
        step();
        tap("Canvas/mainMenu/Card/playButton");
        stepSeconds(0.6f);
        // The string_view makes this compare characters; two const char pointers would compare
        // addresses.
        tap(where == std::string_view("hint") ? pointOf("Canvas/tapToStart/Hint") : Vec2{540, 150});
        EXPECT_FALSE(visible("Canvas/tapToStart")) << where;
        ASSERT_NE(ball(), nullptr);
    }
    // The second start of the loop is still in play here, so the button is tried in the middle of
    // a run.
    tap("Canvas/gameplayMenu/geri");
    step(3);
    EXPECT_EQ(scene().name(), "AnaProfil");
}

TEST_F(ThroughTheHoopTest, HomeEndsTheKeptMusic) {
    ASSERT_NE(scene().findNamed("Sound"), nullptr);
    // Opening another game must leave a Sound object in place; going home from there must remove
    // it.
    open("TopuGecir");
    step();
    EXPECT_EQ(scene().findNamed("Sound") != nullptr, true) << "one music across loads";
    tap("Canvas/mainMenu/Card/anamenu");
    step(3);
    EXPECT_EQ(scene().name(), "AnaProfil");
    EXPECT_EQ(scene().findNamed("Sound"), nullptr);
}

}  // namespace
}  // namespace tembarol
