/*
 * Plays the number guessing game on its keypad and follows the hints in the speech bubble. One
 * test wins by halving the range, one loses by letting the clock run out, and one plays without a
 * language file. Wins and losses are checked by the scene that follows and by the player's
 * counters.
 */
#include "games/quiz/NumberGuess/number_guess.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using number_guess::NumberGuessGame;

class NumberGuessTest : public AppTest {
protected:
    // Types the number digit by digit and confirms it: 50 taps a5, a0 and ok.
    void guess(int number) {
        for (const char digit : std::to_string(number)) tap(std::string("Canvas/a") + digit);
        tap("Canvas/ok");
    }
};

TEST_F(NumberGuessTest, HalvingTheRangeByTheHintsFindsTheNumberAndCountsTheWin) {
    signIn();
    const PlayerData before = player();
    open("SayiTuttum");
    EXPECT_TRUE(visible("Canvas/balon"));

    // The number lies from 1 to 99, so halving needs seven guesses at most and the limit of eight
    // is never what ends a good run. The first guess is 50; told to go up, low becomes 51 and the
    // next guess is 75.
    int low = 1, high = 99, guesses = 0;
    while (scene().name() == "SayiTuttum" && guesses < 8) {
        const int middle = (low + high) / 2;
        guess(middle);
        ++guesses;
        const std::string hint = text("Canvas/balon/yazi");
        if (hint.find("Yukarı") != std::string::npos) {
            EXPECT_EQ(hint, std::to_string(middle) + " değil!\nYukarı çık.");
            low = middle + 1;
        } else if (hint.find("Aşağı") != std::string::npos) {
            high = middle - 1;
        } else {
            EXPECT_EQ(hint, "Aferin, bildin!");
            EXPECT_EQ(middle, behaviour<NumberGuessGame>().randomsayi);
            break;
        }
    }
    // The win shows its message first and changes the scene a little later, so the change is
    // waited for.
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "SayiTuttumBitti"; }, 1));
    step(3);
    const PlayerData after = player();
    EXPECT_EQ(after.bilbakalimi, before.bilbakalimi + 1);
    EXPECT_EQ(after.bilbakalimk, before.bilbakalimk + 1);
    EXPECT_EQ(after.bilbakalim30, before.bilbakalim30 + 1);
    EXPECT_EQ(after.bespuanSkor, before.bespuanSkor + 20);
    EXPECT_EQ(settings().get(IntKey{"gunlukGorev"}), 1);
}

TEST_F(NumberGuessTest, TheClockRunningOutLosesAndOnlyTwoDigitsAreTaken) {
    signIn();
    const PlayerData before = player();
    open("SayiTuttum");
    // The third digit is ignored, which leaves 12. Confirming empties the field for the next
    // guess.
    for (const char* digit : {"Canvas/a1", "Canvas/a2", "Canvas/a3"}) tap(digit);
    EXPECT_EQ(text("Canvas/sayi/sayi"), "12");
    tap("Canvas/ok");
    EXPECT_EQ(text("Canvas/sayi/sayi"), "");
    tap("Canvas/ok");  // Nothing typed guesses 0, which is always too low.
    EXPECT_EQ(text("Canvas/balon/yazi"), "0 değil!\nYukarı çık.");

    stepSeconds(12);
    EXPECT_EQ(scene().name(), "SayiTuttum");
    EXPECT_EQ(text("Canvas/sure"), "1");
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "SayiTuttumKazanamadi"; }, 4));
    step(2);
    const PlayerData after = player();
    EXPECT_EQ(after.bilbakalimi, before.bilbakalimi + 1);
    EXPECT_EQ(after.bilbakalimy, before.bilbakalimy + 1);
    EXPECT_EQ(after.bilbakalimk, before.bilbakalimk);
}

TEST_F(NumberGuessTest, WithoutALanguageFileAWrongGuessShowsTheNumberAndASpaceOnly) {
    signIn();
    // No language file goes by this name, so the texts come out empty and just the number and the
    // space after it remain.
    settings().set(TextKey{"dil"}, "zz");
    open("SayiTuttum");
    const int secret = behaviour<NumberGuessGame>().randomsayi;
    tap("Canvas/ok");
    EXPECT_EQ(text("Canvas/balon/yazi"), "0 ");
    // Must be wrong whatever was drawn: 99, or 1 when the secret is 99 itself.
    guess(secret == 99 ? 1 : 99);
    EXPECT_EQ(text("Canvas/balon/yazi"), secret == 99 ? "1 " : "99 ");
    guess(secret);
    EXPECT_EQ(text("Canvas/balon/yazi"), "");
    logged.clear();  // The missing file is logged.
}

}  // namespace
}  // namespace tembarol
