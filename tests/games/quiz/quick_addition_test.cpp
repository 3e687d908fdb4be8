/*
 * Plays the addition game by reading the target and the four numbers off the screen and tapping
 * buttons that add up to it. It covers a win with the clock running out in the last pause, an
 * overshoot followed by a loss on time, and the range of the drawn targets. The first two are
 * played by taps, while the last calls the draw directly.
 */
#include "games/quiz/QuickAddition/quick_addition.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using quick_addition::QuickAdditionGame;

class QuickAdditionTest : public AppTest {
protected:
    int number(int button) { return std::stoi(text("Canvas/buton" + std::to_string(button) + "/sayi")); }

    /// The buttons to tap, in order, to add up to the target exactly.
    std::vector<int> wayToTarget() {
        const int target = std::stoi(text("Canvas/otosayi"));
        std::vector<int> via(target + 1, -1);  // The button that last reached each sum.
        via[0] = 0;
        for (int sum = 1; sum <= target; ++sum)
            for (int button = 1; button <= 4; ++button)
                if (const int rest = sum - number(button); rest >= 0 && via[rest] >= 0) via[sum] = button;
        std::vector<int> taps;
        // Walks back from the target by the noted buttons, giving 3 then 1 in that example. The
        // target must be reachable, as an unreached sum holds -1, which is no button.
        for (int sum = target; sum > 0; sum -= number(taps.back())) taps.push_back(via[sum]);
        return taps;
    }
};

TEST_F(QuickAdditionTest, ThreeTargetsReachedInTimeWinEvenWhenTheClockRunsOutInThePauseAfterTheThird) {
    signIn();
    const PlayerData before = player();
    open("HizliToplama");
    for (int target = 1; target <= 3; ++target) {
        stepSeconds(0.5f);  // The new numbers pop in.
        const std::vector<int> taps = wayToTarget();
        for (const int button : taps) tap("Canvas/buton" + std::to_string(button));
        EXPECT_THAT(text("Canvas/yazilan"), testing::EndsWith("=" + text("Canvas/otosayi")));
        // Leaves less time than the next wait of 0.4 seconds, so the clock reaches zero inside the
        // pause after the third target.
        if (target == 3) behaviour<QuickAdditionGame>().clock.zaman = 0.2f;
        stepSeconds(0.4f);
        EXPECT_TRUE(visible("Canvas/okey"));
        EXPECT_TRUE(visible("Canvas/yildiz" + std::to_string(target) + "/yildiz"));
        stepSeconds(1.5f);
    }
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "HizliToplamaBitti"; }, 1));
    step(3);
    const PlayerData after = player();
    EXPECT_EQ(after.toplai, before.toplai + 1);
    EXPECT_EQ(after.toplak, before.toplak + 1);
    EXPECT_EQ(after.topla25, before.topla25 + 1);
}

TEST_F(QuickAdditionTest, AnOvershootKeepsTheTargetAndIdlingLoses) {
    signIn();
    const PlayerData before = player();
    open("HizliToplama");
    const std::string target = text("Canvas/otosayi");
    stepSeconds(0.5f);
    while (!visible("Canvas/block")) tap("Canvas/buton1");
    stepSeconds(0.4f);
    EXPECT_TRUE(visible("Canvas/carpi"));
    stepSeconds(1);
    // The same target stays, the typed sum is cleared and the blocker lifts, so the player can try
    // again.
    EXPECT_EQ(text("Canvas/otosayi"), target);
    EXPECT_EQ(text("Canvas/yazilan"), "");
    EXPECT_FALSE(visible("Canvas/block"));

    // The waits above already used 1.9 seconds, so this stops shortly before the end of the round,
    // with the game still open.
    stepSeconds(QuickAdditionGame::roundSeconds - 2.5f);
    EXPECT_EQ(scene().name(), "HizliToplama");
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "HizliToplamaKazanamadi"; }, 4));
    step(2);
    EXPECT_EQ(player().toplay, before.toplay + 1);
    EXPECT_EQ(player().toplai, before.toplai + 1);
}

TEST_F(QuickAdditionTest, EveryTargetIsAMixedSumInRangeAndFourEqualNumbersAreDrawnAgain) {
    open("HizliToplama");
    auto& game = behaviour<QuickAdditionGame>();
    // The numbers are random, so many draws are checked. Comparing with the first number is enough
    // to find four equal ones.
    for (int draw = 0; draw < 300; ++draw) {
        game.sorucek();
        EXPECT_GE(game.sayi, QuickAdditionGame::lowestTarget);
        EXPECT_LE(game.sayi, QuickAdditionGame::highestTarget);
        EXPECT_LT(std::ranges::count(game.cevap, game.cevap[0]), 4);
    }
}

}  // namespace
}  // namespace tembarol
