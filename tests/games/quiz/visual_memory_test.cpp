/*
 * Plays the pairs game by looking up in the dealt cards where each animal lies. It checks the
 * deal, a mismatch, a full win, a win on the last moment and a loss by idling. After each pair the
 * tests wait for the check to finish, since a third card cannot be turned before that.
 */
#include "games/quiz/VisualMemory/visual_memory.h"
#include "shell/kept_objects.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using namespace visual_memory;

class VisualMemoryTest : public AppTest {
protected:
    std::string card(int number) { return "Canvas/kart" + std::to_string(number); }
    /// The cards that carry the animal, numbered from 1.
    std::vector<int> cardsOf(std::string_view animal) {
        // The deal is indexed from 0 and the card objects are numbered from 1, hence the added
        // one.
        std::vector<int> found;
        const auto& dealt = behaviour<VisualMemoryGame>().kart;
        for (int n = 0; n < cardCount; ++n)
            if (dealt[n] == animal) found.push_back(n + 1);
        return found;
    }
};

TEST_F(VisualMemoryTest, EveryAnimalIsDealtTwiceAndAMismatchTurnsBothCardsBack) {
    open("GorselHafiza");
    for (const std::string_view animal : animals) EXPECT_EQ(cardsOf(animal).size(), 2u) << animal;

    const int fil = cardsOf("fil")[0], at = cardsOf("at")[0];
    tap(card(fil));
    tap(card(fil));  // The open card cannot be turned twice.
    // desen covers a closed card, so it is hidden while the card is open. Still hidden after the
    // second tap, it shows that the tap did not turn the card back.
    EXPECT_FALSE(visible(card(fil) + "/desen"));
    tap(card(at));
    tap(card(cardsOf("at")[1]));  // Nor a third one while the pair is checked.
    EXPECT_TRUE(visible(card(cardsOf("at")[1]) + "/desen"));
    stepSeconds(0.6f);
    EXPECT_TRUE(visible(card(fil) + "/desen"));
    EXPECT_TRUE(visible(card(at) + "/desen"));
    // Back at 0 the game takes taps again, with no half-open pair left over.
    EXPECT_EQ(behaviour<VisualMemoryGame>().kontrol, 0);
}

TEST_F(VisualMemoryTest, FindingTheTenPairsWins) {
    signIn();
    settings().set(IntKey{"ReklamSayisi"}, 4);
    const PlayerData before = player();
    open("GorselHafiza");
    // With 4 stored beforehand, opening the screen leaves the count at 1 and not at 5.
    EXPECT_EQ(scene().require<AdGecisRek>().reklamsayisi, 1);
    for (const std::string_view animal : animals) {
        // Taps both cards of one animal, then waits out the check, after which a found pair is
        // gone from the table.
        for (const int number : cardsOf(animal)) tap(card(number));
        stepSeconds(0.6f);
        for (const int number : cardsOf(animal)) EXPECT_FALSE(visible(card(number))) << animal;
    }
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "GorselHafizaBitti"; }, 1));
    step(3);
    const PlayerData after = player();
    EXPECT_EQ(after.hafizai, before.hafizai + 1);
    EXPECT_EQ(after.hafizak, before.hafizak + 1);
    EXPECT_EQ(after.kart25, before.kart25 + 1);
}

// The clock runs out while the last pair is being checked: the check still completes, and its win leaves first.
TEST_F(VisualMemoryTest, TheLastPairCheckedAsTheClockRunsOutStillWins) {
    signIn();
    const PlayerData before = player();
    open("GorselHafiza");
    for (const std::string_view animal : animals) {
        // Shorter than the 0.6 seconds waited below, so time runs out while the pair is still
        // being checked.
        if (animal == animals.back()) behaviour<VisualMemoryGame>().clock.zaman = 0.1f;
        for (const int number : cardsOf(animal)) tap(card(number));
        stepSeconds(0.6f);
    }
    // Waits for any change of scene, not for the win, so that a loss leaving first would be caught
    // by the next line.
    ASSERT_TRUE(stepUntil([&] { return scene().name() != "GorselHafiza"; }, 3));
    EXPECT_EQ(scene().name(), "GorselHafizaBitti");
    step(3);
    EXPECT_EQ(player().hafizak, before.hafizak + 1);
    EXPECT_EQ(player().hafizay, before.hafizay);
}

TEST_F(VisualMemoryTest, IdlingLosesWhenTheClockRunsOut) {
    signIn();
    const PlayerData before = player();
    open("GorselHafiza");
    // One second before the end the round must still be running, which shows that the loss below
    // comes from the clock.
    stepSeconds(VisualMemoryGame::roundSeconds - 1);
    EXPECT_EQ(scene().name(), "GorselHafiza");
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "GorselHafizaKazanamadi"; }, 4));
    step(2);
    EXPECT_EQ(player().hafizay, before.hafizay + 1);
    EXPECT_EQ(player().hafizak, before.hafizak);
}

}  // namespace
}  // namespace tembarol
