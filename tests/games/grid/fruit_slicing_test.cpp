/*
 * Plays rounds of the slicing game through pointer strokes and checks what each kind of ending
 * leaves on screen, in the player record and in the settings. The fixture opens the scene and
 * starts a round before each test, so a test body begins with the clock already running. Scripted
 * play finds fruits in the scene, converts their positions to screen points and swipes there,
 * which itself uses up frames of the round. Endings covered are a win, a win at exactly 30, a win
 * offline, the clock running out and a cut bomb.
 */
#include "games/grid/FruitSlicing/fruit_slicing.h"
#include "engine/render/camera.h"
#include "platform/settings.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using namespace fruit_slicing;

constexpr IntKey gunlukGorev{"gunlukGorev"};
constexpr IntKey ciftlikReklam{"ciftlikReklam"};

class FruitSlicingTest : public AppTest {
protected:
    void SetUp() override {
        open("KeskinKilic");
        tap("baslat");
    }

    GameManager8& game() { return behaviour<GameManager8>(); }
    // Objects sit in world units, while pointer calls and the distance limits in these helpers are
    // in screen units.
    Vec2 screenOf(const Object& object) { return activeCamera(scene())->worldToScreen(object.position); }

    /// A quick stroke across the point, one frame down, one across, one up.
    void swipeAcross(Vec2 point) {
        press(point - Vec2{140, 0});
        moveTo(point + Vec2{140, 0});
        release();
    }

    /// Cuts every fruit in view that has no bomb near it, until the round ends or has `enough` points.
    void playWell(int enough = 1000) {
        // Both conditions are tested again before each stroke, so with `enough` at 30 no further
        // swipe starts once the score reaches 30.
        while (game().playing() && game().score < enough) {
            bool swiped = false;
            for (Fruit* fruit : scene().findAll<Fruit>()) {
                const Vec2 place = screenOf(fruit->object());
                if (place.y < 300 || place.y > 1600 || bombNear(place)) continue;
                swipeAcross(place);
                swiped = true;
                // The stroke let frames pass, so the list of fruits and their places is out of
                // date; search afresh.
                break;
            }
            // Without a stroke no time would pass, and the loop would look at the same frame
            // forever.
            if (!swiped) step();
        }
    }

    bool bombNear(Vec2 place) {
        // A stroke reaches 140 to either side of its point, so 420 leaves 280 beyond its ends for
        // bombs that move meanwhile.
        for (Bomb* bomb : scene().findAll<Bomb>())
            if (glm::distance(screenOf(bomb->object()), place) < 420) return true;
        return false;
    }
};

TEST_F(FruitSlicingTest, SlicingThirtyFruitsWinsTheRoundAndItsRewardsOnce) {
    // Read before play, to show that the 0 after the win is a change.
    EXPECT_EQ(settings().get(ciftlikReklam), 1);
    playWell();
    EXPECT_GT(game().score, 30);
    EXPECT_TRUE(visible("kazanildi"));
    EXPECT_TRUE(visible("Result"));
    EXPECT_TRUE(visible("extra"));

    // A local named `player` hides the accessor, hence `this->`. It holds the record as of now;
    // the replay check below has to fetch it again.
    const PlayerData player = this->player();
    EXPECT_EQ(player.ninjai, 1);
    EXPECT_EQ(player.ninjak, 1);
    EXPECT_EQ(player.ninjay, 0);
    EXPECT_EQ(player.ninjaskor, game().score);
    EXPECT_EQ(player.ninja25, 1);
    EXPECT_EQ(player.bespuanSkor, 20) << "the points step runs once however far past 30 the round goes";
    EXPECT_EQ(settings().get(gunlukGorev), 1);
    EXPECT_EQ(settings().get(ciftlikReklam), 0);

    // The next round starts in place and counts another play.
    tap("tekraroyna");
    EXPECT_TRUE(game().playing());
    EXPECT_EQ(game().score, 0);
    EXPECT_FALSE(visible("kazanildi"));
    EXPECT_EQ(this->player().ninjai, 2);
}

TEST_F(FruitSlicingTest, ARoundEndingAtExactlyThirtyIsWon) {
    playWell(30);
    // A last stroke through two fruits could jump from 29 to 31, which would not test the
    // boundary.
    ASSERT_EQ(game().score, 30);
    stepUntil([&] { return !game().playing(); }, 60);
    EXPECT_EQ(game().score, 30);
    EXPECT_TRUE(visible("extra"));
    const PlayerData player = this->player();
    EXPECT_EQ(player.ninjak, 1);
    EXPECT_EQ(player.ninjay, 0);
    EXPECT_EQ(player.bespuanSkor, 20);
    EXPECT_EQ(settings().get(gunlukGorev), 1);
}

TEST_F(FruitSlicingTest, OfflineAWinStillCountsForTheDayButRecordsNothing) {
    // SetUp has already started the round, so only its ending meets the offline device.
    device().setOnline(false);
    playWell();
    EXPECT_GT(game().score, 30);
    EXPECT_EQ(settings().get(gunlukGorev), 1);
    const PlayerData player = this->player();
    EXPECT_EQ(player.ninjai, 1) << "counted when the round started, still online";
    EXPECT_EQ(player.ninjak, 0);
    EXPECT_EQ(player.ninjaskor, 0);
    EXPECT_EQ(player.bespuanSkor, 0);
}

TEST_F(FruitSlicingTest, IdlingLosesWhenTheClockRunsOut) {
    // The two waits bracket the end of the round between 59 and 61 seconds.
    stepSeconds(59);
    EXPECT_TRUE(game().playing());
    stepSeconds(2);
    EXPECT_FALSE(game().playing());
    EXPECT_EQ(text("sure"), "0");
    EXPECT_FALSE(visible("kazanildi"));
    EXPECT_FALSE(visible("extra"));
    const PlayerData player = this->player();
    EXPECT_EQ(player.ninjay, 1);
    EXPECT_EQ(player.ninjak, 0);
    EXPECT_EQ(player.bespuanSkor, 0);
    EXPECT_EQ(settings().get(gunlukGorev), 0);
}

TEST_F(FruitSlicingTest, ABombEndsTheRoundAtOnceAndStopsTheClock) {
    ASSERT_TRUE(stepUntil([&] { return !scene().findAll<Bomb>().empty(); }, 58));
    Bomb* bomb = scene().findAll<Bomb>().front();
    // A height of 400 is inside the 300 to 1600 band that playWell() cuts in, so the stroke meets
    // the bomb in view.
    ASSERT_TRUE(stepUntil([&] { return screenOf(bomb->object()).y > 400; }, 3));
    swipeAcross(screenOf(bomb->object()));
    EXPECT_FALSE(game().playing());
    const std::string left = text("sure");
    // Time left on the clock shows that the bomb, not the timer, ended the round.
    EXPECT_NE(left, "0");
    stepSeconds(3);
    EXPECT_EQ(text("sure"), left);
    EXPECT_EQ(player().ninjay, 1);
    EXPECT_TRUE(visible("Result"));
}

TEST_F(FruitSlicingTest, AHeldStillPointerSlicesNothing) {
    ASSERT_TRUE(stepUntil([&] { return !scene().findAll<Fruit>().empty(); }, 5));
    const Vec2 place = screenOf(scene().findAll<Fruit>().front()->object());
    press(place);
    step(90);
    release();
    EXPECT_EQ(game().score, 0);
}

TEST_F(FruitSlicingTest, TheMainMenuOpensTheSameGame) {
    open("MeyveKesme");
    step();
    EXPECT_EQ(scene().name(), "MeyveKesme");
    EXPECT_NE(scene().find<GameManager8>(), nullptr);
}

}  // namespace
}  // namespace tembarol
