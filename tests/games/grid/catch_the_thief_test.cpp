/*
 * Turns cards on the thief board by tapping and dragging, and checks points, the end of the round
 * and the stored record. The helpers read each card's kind straight from the scene, so a test can
 * pick gold, fish or shark whatever the deal. Gold is worth 10 and fish 5; reaching 50 wins, and a
 * shark ends the round.
 */
#include "games/grid/CatchTheThief/game.h"
#include "shell/keys.h"
#include "support/app_test.h"

namespace tembarol::thief {
namespace {

using testing::Eq;

class CatchTheThiefTest : public AppTest {
protected:
    GameManager15& game() { return behaviour<GameManager15>(); }
    // Card objects are named by position: row 2, column 3 is "2-3". Both taps and drags find them
    // by this name.
    std::string cardAt(int row, int col) { return std::to_string(row) + "-" + std::to_string(col); }

    /// Taps the first card of that kind not yet turned.
    void turnA(Choice kind) {
        // Skipping turned cards lets repeated calls for one kind each turn a new card. The return
        // after the tap means the failure below is reached only when no card of that kind is left.
        for (Card* card : scene().findAll<Card>())
            if (!card->hasClicked && card->mychoice == kind) {
                tap(cardAt(card->row, card->col));
                return;
            }
        FAIL() << "no such card left";
    }
};

TEST_F(CatchTheThiefTest, FishAndGoldToFiftyWinAndASharkAfterwardsCostsNothing) {
    open("hirsiz");
    // Four golds and one fish make 45, just short of the win; the second fish brings exactly 50.
    for (int i = 0; i < 4; ++i) turnA(Choice::GOLD);
    turnA(Choice::FISH);
    EXPECT_FALSE(visible("kazanildi"));
    turnA(Choice::FISH);  // 50
    EXPECT_THAT(game().kazanilanpuan(), Eq(50));
    EXPECT_TRUE(visible("kazanildi"));
    turnA(Choice::GOLD);  // Play goes on after the win, which counts once.
    turnA(Choice::SHARK);
    EXPECT_TRUE(game().hasGameFinsihed());
    // The two waits, 0.5 and then 0.7 seconds, fall on either side of the one-second delay.
    stepSeconds(0.5f);
    EXPECT_FALSE(visible("tekraroyna"));  // The end buttons wait a second.
    stepSeconds(0.7f);
    EXPECT_TRUE(visible("tekraroyna"));

    const PlayerData player = this->player();
    EXPECT_THAT(player.hirsizi, Eq(1));
    EXPECT_THAT(player.hirsizk, Eq(1));
    EXPECT_THAT(player.hirsizy, Eq(0));
    // The stored score is 50 plus the gold turned after the win; the shark takes nothing away.
    EXPECT_THAT(player.hirsizskor, Eq(60));
    EXPECT_THAT(player.hirsiz40, Eq(1));
    EXPECT_THAT(player.bespuanSkor, Eq(20));
    EXPECT_THAT(settings().get(key::gunlukGorev), Eq(1));
    EXPECT_THAT(settings().get(key::ciftlikReklam), Eq(1));  // This screen never clears it.
}

TEST_F(CatchTheThiefTest, ASharkFirstIsALossAndReplayDealsANewBoard) {
    open("HirsiziYakala");
    int sharks = 0;
    for (int row = 0; row < Board::rows; ++row)
        for (int col = 0; col < Board::cols; ++col) sharks += game().board().GetChoice(row, col) == Choice::SHARK;
    EXPECT_THAT(sharks, Eq(Board::sharks));
    turnA(Choice::SHARK);
    turnA(Choice::FISH);  // Nothing turns once the shark is up.
    EXPECT_THAT(game().kazanilanpuan(), Eq(0));
    stepSeconds(1.2f);

    PlayerData player = this->player();
    EXPECT_THAT(player.hirsizy, Eq(1));
    EXPECT_THAT(player.hirsizk, Eq(0));
    EXPECT_THAT(player.bespuanSkor, Eq(0));

    std::vector<Choice> first;
    for (Card* card : scene().findAll<Card>()) first.push_back(card->mychoice);
    tap("tekraroyna");
    step(2);
    std::vector<Choice> second;
    for (Card* card : scene().findAll<Card>()) second.push_back(card->mychoice);
    EXPECT_NE(first, second);
    EXPECT_THAT(this->player().hirsizi, Eq(2));
}

TEST_F(CatchTheThiefTest, AFingerDrawnAcrossARowTurnsEachCardOnce) {
    open("hirsiz");
    int row = 0;
    // A shark in the row would end the round halfway through the drag, so the test needs a row
    // without one. The search below has no bound and relies on the deal leaving such a row.
    auto clear = [&](int r) {
        for (int col = 0; col < Board::cols; ++col)
            if (game().board().GetChoice(r, col) == Choice::SHARK) return false;
        return true;
    };
    while (!clear(row)) ++row;
    int expected = 0;
    // With no shark in the row, whatever is not gold is fish: two golds and three fish would give
    // 2 * 10 + 3 * 5 = 35.
    for (int col = 0; col < Board::cols; ++col) expected += game().board().GetChoice(row, col) == Choice::GOLD ? 10 : 5;
    // Over and back again: the turned cards are not counted twice.
    drag(pointOf(cardAt(row, 0)), pointOf(cardAt(row, 4)), 0.5f);
    drag(pointOf(cardAt(row, 4)), pointOf(cardAt(row, 0)), 0.5f);
    EXPECT_THAT(game().kazanilanpuan(), Eq(expected));
}

}  // namespace
}  // namespace tembarol::thief
