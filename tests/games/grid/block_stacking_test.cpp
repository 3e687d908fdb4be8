/*
 * Plays the stacking game through simulated key presses and checks the countdown, the lives and
 * the stored player record. The fixture opens the scene, and its drop helper waits for a swinging
 * block to reach a chosen x: 0 puts it on the stack, 3 sends it past the edge. The tests then let
 * game time pass and read labels, visibility and counters.
 */
#include "games/grid/BlockStacking/block_stacking.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using namespace block_stacking;

constexpr IntKey gunlukGorev{"gunlukGorev"};

class BlockStackingTest : public AppTest {
protected:
    void SetUp() override {
        open("BlokYerlestir");
        step();
    }

    GameManager5& game() { return behaviour<GameManager5>(); }

    /// Waits for the next block and drops it when it swings past `x`.
    void dropAt(float x) {
        // currentBlock is tested before its position is read, because it can be null between
        // drops. A failed ASSERT returns only from this helper, so the calling test carries on.
        ASSERT_TRUE(
            stepUntil([&] { return game().currentBlock && std::abs(game().currentBlock->position.x - x) < 0.1f; }));
        key(KeyCode::Space);
    }
};

TEST_F(BlockStackingTest, TenBlocksThatStayOnTheStackThroughTheCountdownWin) {
    for (int block = 0; block < 10; ++block) dropAt(0);
    EXPECT_TRUE(visible("gerisay"));
    EXPECT_EQ(text("icerde"), "10");
    // Ten blocks start the countdown but do not yet count as a win; the record changes once it has
    // run out.
    EXPECT_EQ(player().kutuk, 0);
    stepSeconds(6);
    EXPECT_TRUE(visible("kazanildi"));
    EXPECT_TRUE(visible("Result"));
    EXPECT_FALSE(game().playing);
    // The local variable hides the method even in its own initialiser, hence the this->.
    const PlayerData player = this->player();
    EXPECT_EQ(player.kutui, 1);
    EXPECT_EQ(player.kutuk, 1);
    EXPECT_EQ(player.kutuy, 0);
    EXPECT_EQ(player.kutu25, 1);
    EXPECT_EQ(player.bespuanSkor, 20);
    EXPECT_EQ(settings().get(gunlukGorev), 1);
    EXPECT_EQ(text("livesText"), "3") << "the stack stood";

    tap("tekraroyna");
    step(2);
    EXPECT_EQ(this->player().kutui, 2);
    EXPECT_EQ(text("icerde"), "0");
}

TEST_F(BlockStackingTest, ThreeBlocksDroppedOffTheEdgeLoseOnceAndNeverWin) {
    dropAt(0);
    for (int block = 0; block < 3; ++block) dropAt(3);
    ASSERT_TRUE(stepUntil([&] { return !game().playing; }, 4));
    EXPECT_EQ(text("livesText"), "0");
    EXPECT_EQ(text("icerde"), "1") << "each lost block leaves the count";
    EXPECT_TRUE(visible("Result"));
    EXPECT_EQ(player().kutuy, 1);
    // Eight seconds outlast the five-second countdown, so a win that came late would show here.
    stepSeconds(8);
    EXPECT_FALSE(visible("kazanildi"));
    EXPECT_EQ(player().kutuk, 0);
    EXPECT_EQ(player().kutuy, 1);
}

TEST_F(BlockStackingTest, ALostBlockCancelsTheCountdown) {
    for (int block = 0; block < 9; ++block) dropAt(0);
    dropAt(3);  // The tenth starts the countdown, and falls.
    EXPECT_TRUE(visible("gerisay"));
    stepSeconds(3);
    EXPECT_FALSE(visible("gerisay"));
    // The hidden label is back at its starting value, so the next countdown would run in full.
    EXPECT_EQ(text("gerisay"), "5");
    EXPECT_EQ(text("livesText"), "2");
    stepSeconds(6);
    EXPECT_FALSE(visible("kazanildi"));
}

TEST_F(BlockStackingTest, OfflineAWinIsShownButNotCounted) {
    device().setOnline(false);
    for (int block = 0; block < 10; ++block) dropAt(0);
    stepSeconds(6);
    EXPECT_TRUE(visible("kazanildi"));
    EXPECT_EQ(settings().get(gunlukGorev), 0);
    EXPECT_EQ(player().kutuk, 0);
}

TEST_F(BlockStackingTest, IdlingCountsOnlyThePlay) {
    stepSeconds(30);
    EXPECT_TRUE(game().playing);
    EXPECT_EQ(player().kutui, 1);
    EXPECT_EQ(player().kutuk + player().kutuy, 0);
}

TEST_F(BlockStackingTest, TheMainMenuOpensTheSameGame) {
    open("kutu");
    step();
    EXPECT_EQ(scene().name(), "kutu");
    EXPECT_NE(scene().find<GameManager5>(), nullptr);
}

}  // namespace
}  // namespace tembarol
