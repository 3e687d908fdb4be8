/*
 * Plays the three cups game with the answer read from the game itself. Each pick waits until the
 * blocker lifts, because the cups can't be tapped during the opening show or a shuffle. Three
 * right picks win, and a wrong one loses while the stars already earned stay.
 */
#include "games/quiz/ThreeCups/three_cups.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using three_cups::ThreeCupsGame;

class ThreeCupsTest : public AppTest {
protected:
    // Takes an index from 0, as secilen does, while the objects are numbered from 1: cup(0) is
    // bardak1 inside its parent of the same name.
    std::string cup(int index) {
        return "Canvas/bardak" + std::to_string(index + 1) + "/bardak" + std::to_string(index + 1);
    }
    ThreeCupsGame& game() { return behaviour<ThreeCupsGame>(); }
    /// Waits until the blocker lifts: the shuffle is over.
    void awaitPick() {
        ASSERT_TRUE(stepUntil([&] { return !visible("Canvas/block"); }, 12));
    }
};

TEST_F(ThreeCupsTest, FollowingTheBallThreeTimesWins) {
    signIn();
    const PlayerData before = player();
    open("UcBardak");
    EXPECT_TRUE(visible("Canvas/block"));  // Nothing can be picked during the opening show.
    for (int round = 1; round <= ThreeCupsGame::picksToWin; ++round) {
        awaitPick();
        // secilen is read after the wait, when the shuffle is over and the pick is open.
        tap(cup(game().secilen));
        stepSeconds(0.6f);
        EXPECT_TRUE(visible("Canvas/yildiz" + std::to_string(round) + "/yildiz" + std::to_string(round)));
    }
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "UcBardakBitti"; }, 1));
    step(3);
    const PlayerData after = player();
    EXPECT_EQ(after.bulbakalimi, before.bulbakalimi + 1);
    EXPECT_EQ(after.bulbakalimk, before.bulbakalimk + 1);
    EXPECT_EQ(after.bulbakalim25, before.bulbakalim25 + 1);
}

TEST_F(ThreeCupsTest, AWrongPickAfterARightOneLosesAndKeepsTheStar) {
    signIn();
    const PlayerData before = player();
    open("UcBardak");
    awaitPick();
    tap(cup(game().secilen));
    stepSeconds(0.6f);
    awaitPick();
    // Another cup than the right one, whichever that is: 2 wraps round to 0.
    tap(cup((game().secilen + 1) % 3));
    stepSeconds(0.6f);
    EXPECT_TRUE(game().yenilgi);
    // The one right pick still counts, so the first star stays lit and the second never lights.
    EXPECT_EQ(game().kazanma, 1);
    EXPECT_TRUE(visible("Canvas/yildiz1/yildiz1"));
    EXPECT_FALSE(visible("Canvas/yildiz2/yildiz2"));
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "UcBardakKazanamadi"; }, 3));
    step(2);
    EXPECT_EQ(player().bulbakalimy, before.bulbakalimy + 1);
    EXPECT_EQ(player().bulbakalimk, before.bulbakalimk);
}

}  // namespace
}  // namespace tembarol
