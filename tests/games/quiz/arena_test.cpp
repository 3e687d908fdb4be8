/*
 * Plays the quiz arena through its screen, from the first tap to the player's stored counters,
 * after checking the ladder, score text and fifty-fifty rules by direct calls. The fixture signs
 * in and copies the player before a round, so most counters are compared as differences from that
 * copy. Tests that need question files look for them first and skip when one is absent. A round
 * then runs from start() through answerRight() and joker taps to a win, a wrong answer or the
 * clock. The later tests script, hold or refuse the server's replies by script name and check
 * which counters are still written.
 */
#include "games/quiz/KnowledgeArena/arena.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/text/questions.h"
#include "support/app_test.h"
#include "support/replies.h"

namespace tembarol {
namespace {

using namespace arena;

// The first argument is the question the player stands on, not the number answered. Losing at
// question 5 therefore pays ladderPoints(5, 3) = 5, and 13 means that all twelve were answered.
TEST(ArenaRules, LadderPointsByTheQuestionReached) {
    // The pairs pin both sides of the steps: 5 and 7 both pay 5 while 8 pays 7, and 11 and 12 both
    // pay 15.
    const std::array<std::pair<int, int>, 8> points{
        {{1, 0}, {2, 3}, {5, 5}, {7, 5}, {8, 7}, {10, 10}, {11, 15}, {12, 15}}};
    for (const auto& [reached, expected] : points) EXPECT_EQ(ladderPoints(reached, 3), expected) << reached;
    // Past the last question the second argument decides the prize: 1 gives 70, 5 gives 90, and 6,
    // beyond the range, gives 0 instead of failing.
    EXPECT_EQ(ladderPoints(13, 1), 70);
    EXPECT_EQ(ladderPoints(13, 5), 90);
    EXPECT_EQ(ladderPoints(13, 6), 0);
    // scoreText counts right answers, one less than the question reached: 9 right answers means
    // question 10, so 10 points. No right answer gives a bare 0 without the unit, and all twelve
    // show the prize text passed in.
    EXPECT_EQ(scoreText(0, "80 Puan"), "Skorunuz : 0");
    EXPECT_EQ(scoreText(9, "80 Puan"), "Skorunuz : 10 Puan");
    EXPECT_EQ(scoreText(12, "80 Puan"), "Skorunuz : 80 Puan");
}

TEST(ArenaRules, FiftyFiftyNeverTakesTheRightOption) {
    EXPECT_EQ(fiftyFiftyRemoves(3, 1), (std::array{0, 2}));  // D right, r = 1: A and C go.
    // Runs through all twelve pairs of right option and r. The two removed options must also
    // differ from each other, as a repeated index would leave three options standing instead of
    // two.
    for (int right = 0; right < 4; ++right)
        for (int r = 1; r <= 3; ++r) {
            const auto removed = fiftyFiftyRemoves(right, r);
            EXPECT_NE(removed[0], right);
            EXPECT_NE(removed[1], right);
            EXPECT_NE(removed[0], removed[1]);
        }
}

// Drives the arena by object paths, and reads the right option from the running game, so no test
// depends on which question is drawn.
class ArenaTest : public AppTest {
protected:
    // The copy is taken after signIn(), so that it holds the signed-in player's counters. Changes
    // made later with editPlayer() are not in it, so a test that edits a counter has to compare
    // that one with a number of its own.
    void SetUp() override {
        signIn();
        before = player();
    }
    /// The first question file, of those up to `level`, that the content lacks; empty when all are there.
    std::string missingUpTo(int level) {
        for (int n = 1; n <= level; ++n)
            if (!engine().platform.files.hasContent(questionPath(n))) return questionPath(n);
        return {};
    }
    void start() {
        open("BilgiArenasi");
        step();
    }

    oyun& game() { return behaviour<oyun>(); }
    // The option's name appears twice in the path, once for the group and once as the start of the
    // child's name. The kind picks the child: Btn takes the tap, Kirmizi marks a wrong pick and
    // Yesil the right option.
    std::string option(int n, std::string_view kind = "Btn") {
        const std::string name = std::string(optionLetters[n]) + "secenegi";
        return "Canvas/" + name + "/" + name + std::string(kind);
    }
    // Lets Question turn the stored answer into an index from 0 to 3 by filling in that one field.
    // An answer it cannot place falls back to option 0.
    int rightOption() { return Question{.dogrucevap = game().dogrucevap}.rightOption().value_or(0); }
    /// Answers right and waits until the next question is open.
    void answerRight() {
        // The wait has to outlast the pause between questions, because the next call reads the
        // right option afresh and would otherwise still see the old question.
        tap(option(rightOption()));
        stepSeconds(2.2f);
    }
    void tapJoker(std::string_view name) { tap("Canvas/JokerlerTablosu/" + std::string(name)); }

    // The player as signed in, before any round of the test.
    PlayerData before;
};

TEST_F(ArenaTest, TwelveRightAnswersWinTheTopPrize) {
    if (const std::string missing = missingUpTo(4); !missing.empty()) GTEST_SKIP() << missing << " is not there yet";
    start();
    // Stops one short of questionCount: answerRight() waits for a following question, and the
    // twelfth has none. That last tap is made separately so that the end can be checked at once.
    for (int question = 1; question < questionCount; ++question) {
        EXPECT_EQ(text("Canvas/kacinciSoru"), std::to_string(question) + "/12");
        answerRight();
    }
    tap(option(rightOption()));
    EXPECT_TRUE(game().ended());
    stepSeconds(1.1f);
    EXPECT_TRUE(visible("OyunBitti/tebrikler"));
    // The prize is drawn by the game, so the expected text is built from the game's own spuani.
    EXPECT_EQ(text("OyunBitti/score"), "Skorunuz : " + game().spuani);
    EXPECT_EQ(text("Canvas/kacinciSoru"), "12/12");
    for (int marker = 1; marker <= questionCount; ++marker)
        EXPECT_TRUE(game().object().scene().find("SkorTablosu/Skor" + std::to_string(marker) + "/SkorOdul1")->shown());

    const PlayerData after = player();
    EXPECT_EQ(after.bilgii, before.bilgii + 1);
    EXPECT_EQ(after.bilgik, before.bilgik + 1);
    EXPECT_EQ(after.bespuanSkor, before.bespuanSkor + 20);
    EXPECT_EQ(after.jpuan, before.jpuan);  // Ladder points never enter the pending points.
    EXPECT_EQ(after.soru250, before.soru250 + 12);
    EXPECT_EQ(after.yedincisoru, before.yedincisoru + 1);
    EXPECT_EQ(settings().get(key::gunlukGorev), 1);
    // The round's flag lives in an object that is kept across scenes, so it has to be back at 0
    // when the round is over.
    EXPECT_EQ(kept<DontDestroy>(game()).oyunaktif, 0);
}

TEST_F(ArenaTest, AWrongAnswerEndsTheRoundAndShowsTheRightOne) {
    if (const std::string missing = missingUpTo(1); !missing.empty()) GTEST_SKIP() << missing << " is not there yet";
    start();
    // Stepping on by one modulo 4 always gives another option: right = 3 wraps round to 0.
    const int right = rightOption(), wrong = (right + 1) % 4;
    tap(option(wrong));
    EXPECT_TRUE(game().ended());
    EXPECT_TRUE(visible(option(wrong, "Kirmizi")));
    EXPECT_TRUE(visible(option(right, "Yesil")));
    // With the round over the jokers are covered, so none can be spent on it.
    EXPECT_TRUE(visible("Canvas/JokerBlokla"));
    stepSeconds(1.1f);
    EXPECT_TRUE(visible("OyunBitti/yenioyun"));

    const PlayerData after = player();
    EXPECT_EQ(after.bilgii, before.bilgii + 1);
    EXPECT_EQ(after.bilgiy, before.bilgiy + 1);
    // Lost on the first question, so there is no right answer to add.
    EXPECT_EQ(after.soru250, before.soru250);
    tap("OyunBitti/yenioyun");
    step();
    EXPECT_EQ(scene().name(), "BilgiArenasi");
}

TEST_F(ArenaTest, TheClockEndsTheRoundOnceAndTheTimeJokerStopsIt) {
    if (const std::string missing = missingUpTo(1); !missing.empty()) GTEST_SKIP() << missing << " is not there yet";
    start();
    answerRight();
    tapJoker("sureJoker");
    // One second more than a question lasts: without the joker the round would be over by now.
    stepSeconds(questionSeconds + 1);
    EXPECT_FALSE(game().ended());
    EXPECT_TRUE(visible("Canvas/JokerlerTablosu/sureJoker/Block"));
    // The joker stops the clock for its own question only. After this answer the next question
    // runs on a fresh clock, which ends the round below.
    answerRight();
    stepSeconds(questionSeconds);
    EXPECT_TRUE(game().ended());
    // Further time after the end must not count a second loss, hence exactly one more in bilgiy.
    stepSeconds(2);
    EXPECT_EQ(player().bilgiy, before.bilgiy + 1);
}

TEST_F(ArenaTest, FiftyFiftyLeavesTheRightOptionAndTheX2JokerGivesASecondAnswer) {
    if (const std::string missing = missingUpTo(3); !missing.empty()) GTEST_SKIP() << missing << " is not there yet";
    start();
    tapJoker("50Joker");
    const int right = rightOption();
    // Counts the option groups still shown. Two must remain and the right one must be among them,
    // whichever two were taken.
    int shown = 0;
    for (int n = 0; n < 4; ++n) shown += visible("Canvas/" + std::string(optionLetters[n]) + "secenegi");
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(visible("Canvas/" + std::string(optionLetters[right]) + "secenegi"));

    // Five right answers lead to question 6, where the x2 joker can be used.
    for (int question = 1; question <= 5; ++question) answerRight();
    EXPECT_EQ(text("Canvas/kacinciSoru"), "6/12");
    tapJoker("2xJoker");
    const int wrong = (rightOption() + 1) % 4;
    tap(option(wrong));
    EXPECT_FALSE(game().ended());
    EXPECT_FALSE(visible("Canvas/JokerBlokla"));
    // Two steps from the right option is neither the right one nor the wrong one already tapped.
    // With right = 3 the two wrong taps are 0 and 1.
    tap(option((rightOption() + 2) % 4));
    EXPECT_TRUE(game().ended());
    // The counter records the use of the joker, so it rises although both answers were wrong.
    EXPECT_EQ(player().x2jokeri, before.x2jokeri + 1);
}

TEST_F(ArenaTest, TheAdvertJokerGivesBackAUsedJoker) {
    if (const std::string missing = missingUpTo(1); !missing.empty()) GTEST_SKIP() << missing << " is not there yet";
    start();
    // No joker has been used yet, so there is nothing to give back and the bubble says so. It must
    // be gone again after about three seconds.
    game().OyuncuyaOdulVer();
    EXPECT_EQ(text("Canvas/sohbetBalonu/sohbet"), "Joker kazanamadınız.");
    stepSeconds(3.1f);
    EXPECT_FALSE(visible("Canvas/sohbetBalonu"));

    tapJoker("seyirciJoker");
    EXPECT_TRUE(visible("Canvas/Grafikler/Agrafik"));
    // The audience joker is the single used one, which makes the outcome certain although the game
    // picks what to return. Its block lifts and its entry in unused reads false.
    game().OyuncuyaOdulVer();
    EXPECT_EQ(text("Canvas/sohbetBalonu/sohbet"), "Seyirci jokeri kazandınız.");
    EXPECT_FALSE(visible("Canvas/JokerlerTablosu/seyirciJoker/Block"));
    EXPECT_FALSE(game().unused[oyun::JokerSeyirci]);
}

TEST_F(ArenaTest, ARoundWhosePointsReachTwoThousandIsBankedAndNotCounted) {
    if (const std::string missing = missingUpTo(2); !missing.empty()) GTEST_SKIP() << missing << " is not there yet";
    // Five below the bundle of 2000, so opening the screen banks nothing and the five points of a
    // loss at question 5 fill it exactly.
    editPlayer([](PlayerData& player) { player.jpuan = 1995; });
    start();
    // Read after the screen has opened, so that the one token gained below can come from this
    // round alone.
    const int tokens = player().oj;
    for (int question = 1; question <= 4; ++question) answerRight();
    tap(option((rightOption() + 1) % 4));  // Lost at question 5: 1995 + 5 points.
    step(3);
    const PlayerData after = player();
    EXPECT_EQ(after.jpuan, 0);
    EXPECT_EQ(after.oj, tokens + 1);
    // Banking takes the place of counting here: the round was lost, yet bilgiy stays as it was.
    EXPECT_EQ(after.bilgiy, before.bilgiy);
    EXPECT_THAT(http().requests("binpuan.php"), testing::SizeIs(1));
}

TEST_F(ArenaTest, TheAdvertJokerIsOfferedFromQuestionSevenAndItsAdvertGivesAJokerBack) {
    if (const std::string missing = missingUpTo(3); !missing.empty()) GTEST_SKIP() << missing << " is not there yet";
    enableAdverts();
    start();
    tapJoker("50Joker");
    // Checks the block on questions 1 to 5. The check after the loop covers question 6, and the
    // sixth right answer then opens question 7, where the block is gone.
    for (int question = 1; question <= 5; ++question) {
        EXPECT_TRUE(visible("Canvas/JokerlerTablosu/reklamJoker/Block")) << question;
        answerRight();
    }
    EXPECT_TRUE(visible("Canvas/JokerlerTablosu/reklamJoker/Block"));
    answerRight();
    EXPECT_EQ(text("Canvas/kacinciSoru"), "7/12");
    EXPECT_FALSE(visible("Canvas/JokerlerTablosu/reklamJoker/Block"));

    tapJoker("reklamJoker");
    step(2);
    // An assertion that stops the test, since closing makes sense only with the rewarded advert on
    // screen.
    ASSERT_EQ(adverts().showing(), AdvertKind::Rewarded);
    // Closing the advert brings the reward. The fifty-fifty joker is the one used so far, so it is
    // the one that returns, while the advert joker itself is now spent.
    adverts().close();
    step(2);
    EXPECT_EQ(text("Canvas/sohbetBalonu/sohbet"), "%50 jokeri kazandınız.");
    EXPECT_FALSE(visible("Canvas/JokerlerTablosu/50Joker/Block"));
    EXPECT_TRUE(visible("Canvas/JokerlerTablosu/reklamJoker/Block"));
    stepSeconds(questionSeconds);
    EXPECT_FALSE(game().ended());  // The advert joker stopped this question's clock.
}

TEST_F(ArenaTest, AFailedQuestionSevenTaskRequestLeavesTheCounterButTheRoundGoesOn) {
    if (const std::string missing = missingUpTo(3); !missing.empty()) GTEST_SKIP() << missing << " is not there yet";
    // Only a request that brought nothing ends the step between questions; any reply lets it finish.
    const std::pair<std::string, std::string> table[]{
        {"refused", "6/12"}, {"dropped", "6/12"}, {"empty", "6/12"}, {"0", "7/12"}, {"error 0", "7/12"}};
    for (const auto& [reply, counter] : table) {
        SCOPED_TRACE(reply);
        // At 14 the task is one short, so reaching question 7 sends its report. It is set again
        // for each row, so that the rows do not depend on each other.
        editPlayer([](PlayerData& player) { player.yedincisoru = 14; });
        http().answer("gorev2.php", replies::named(reply));
        start();
        for (int question = 1; question <= 6; ++question) answerRight();
        EXPECT_EQ(text("Canvas/kacinciSoru"), counter);
        EXPECT_FALSE(visible("bekle2"));
        // None of these replies completes the task: the count stays at 14 and its state at 0, even
        // in the rows where the step between questions finishes.
        EXPECT_EQ(player().yedincisoru, 14);
        EXPECT_EQ(player().yedincisorudurum, 0);
        answerRight();  // question 7 is open and plays as any other
        EXPECT_FALSE(game().ended());
        EXPECT_EQ(text("Canvas/kacinciSoru"), "8/12");
    }
    // The requests add up over the rows: one report for each of the five replies, and no repeat
    // after a failure.
    EXPECT_THAT(http().requests("gorev=yedincisoru"), testing::SizeIs(std::size(table)));
}

TEST_F(ArenaTest, ATaskReplyThatComesAfterTheRoundKeepsTheRoundsCounts) {
    if (const std::string missing = missingUpTo(3); !missing.empty()) GTEST_SKIP() << missing << " is not there yet";
    // One short of the task, so the next use of the x2 joker sends a report.
    editPlayer([](PlayerData& player) { player.x2jokeri = 49; });
    // The leading space is deliberate: the reply must still be read as 2, which marks the task
    // done.
    http().answer("gorev2.php", " 2");
    start();
    for (int question = 1; question <= 5; ++question) answerRight();
    // Steps must not wait for replies while one is held, or the round could not go on with the
    // report still pending. It is turned on again after the release, so that the late reply is
    // taken in.
    waitsForReplies = false;
    http().hold("gorev2.php");
    tapJoker("2xJoker");
    EXPECT_TRUE(visible("bekle2"));
    const int right = rightOption();
    tap(option((right + 1) % 4));
    tap(option((right + 2) % 4));  // The second wrong answer ends the round, which counts the loss.
    step(2);
    // The loss is stored while the reply is still out.
    EXPECT_EQ(player().bilgiy, before.bilgiy + 1);
    http().release();
    waitsForReplies = true;
    step(3);
    const PlayerData after = player();
    EXPECT_EQ(after.x2jokeridurum, 1);
    // The late reply must write its own result without undoing the loss or counting it twice. The
    // five right answers are there as well.
    EXPECT_EQ(after.bilgiy, before.bilgiy + 1);
    EXPECT_EQ(after.soru250, before.soru250 + 5);
    EXPECT_FALSE(visible("bekle2"));
}

TEST_F(ArenaTest, RightAnswerCountsAreWrittenOnceTheLastTaskReplyIsIn) {
    if (const std::string missing = missingUpTo(1); !missing.empty()) GTEST_SKIP() << missing << " is not there yet";
    editPlayer([](PlayerData& player) {
        // Two right answers take soru500 past its goal, 499 + 2 = 501, and so call for a report,
        // while soru250 goes from 10 to 12 without one.
        player.soru250 = 10;
        player.soru500 = 499;
    });
    start();
    answerRight();
    answerRight();
    waitsForReplies = false;
    http().hold("gorev2.php");
    tap(option((rightOption() + 1) % 4));
    stepSeconds(1.1f);
    EXPECT_THAT(http().requests("gorev2.php"), testing::ElementsAre(testing::HasSubstr("gorev=soru500")));
    // The loss is written at once, but the right answers wait for the reply, so soru250 is still
    // 10 here.
    EXPECT_EQ(player().soru250, 10);
    EXPECT_EQ(player().bilgiy, before.bilgiy + 1);
    http().release();
    waitsForReplies = true;
    step(3);
    const PlayerData after = player();
    EXPECT_EQ(after.soru250, 12);
    // A completed task sets its state to 1 and leaves its count at 499.
    EXPECT_EQ(after.soru500, 499);
    EXPECT_EQ(after.soru500durum, 1);
    EXPECT_EQ(after.bilgiy, before.bilgiy + 1);

    // A report that brings nothing ends the step: the round's right answers are not counted.
    editPlayer([](PlayerData& player) { player.soru1000 = 999; });
    http().refuse("gorev2.php");
    start();
    answerRight();
    tap(option((rightOption() + 1) % 4));
    stepSeconds(1.1f);
    EXPECT_THAT(http().requests("gorev=soru1000"), testing::SizeIs(1));
    // One more right answer would have made 13, but the refused report ended the step before any
    // count was written.
    EXPECT_EQ(player().soru250, 12);
    EXPECT_EQ(player().soru1000, 999);
}

// The arena reads its task and bundle replies whatever the outcome; its bundle earns a token however it ends.
TEST_F(ArenaTest, TaskAndBundleRepliesAreReadWhateverTheOutcome) {
    if (const std::string missing = missingUpTo(3); !missing.empty()) GTEST_SKIP() << missing << " is not there yet";
    // What one reply leads to: the task marked done, a token on top of the bundle's own, and the
    // warning window shown.
    struct Row {
        std::string reply;
        bool done, token, warned;
    };
    // A reply of 1 completes the task and brings a token, 2 completes it without one, and 0 raises
    // the warning. A number after "error" is read like the bare number, while garbage or a dropped
    // connection changes nothing.
    const Row table[]{{"1", true, true, false},        {"2", true, false, false},
                      {"0", false, false, true},       {"garbage", false, false, false},
                      {"error 1", true, true, false},  {"error 2", true, false, false},
                      {"error 0", false, false, true}, {"dropped", false, false, false}};
    for (const Row& row : table) {
        SCOPED_TRACE(row.reply);
        http().answer("gorev2.php", replies::named(row.reply));
        http().answer("binpuan.php", replies::named(row.reply));
        editPlayer([](PlayerData& player) {
            player.x2jokeri = 49;
            // Reset for each row, so that a task completed in one row is open again in the next.
            player.x2jokeridurum = 0;
            player.jpuan = 2000;  // banked as the screen opens
            player.oj = 3;
        });
        start();
        step(2);
        EXPECT_EQ(visible("dikkat"), row.warned);
        if (row.warned) tap("cancel");
        for (int question = 1; question <= 5; ++question) answerRight();  // the x2 joker comes at question 6
        tapJoker("2xJoker");
        step(2);
        // The requests pile up over the rows, so the expected size is the row's position counted
        // from 1: the third row expects three.
        EXPECT_THAT(http().requests("gorev=x2jokeri"), testing::SizeIs(&row - table + 1));
        const PlayerData after = player();
        EXPECT_EQ(after.x2jokeridurum, row.done ? 1 : 0);
        EXPECT_EQ(after.x2jokeri, 49);
        EXPECT_EQ(after.jpuan, 0);
        // Starting from 3, the bundle gives one token whatever the reply, so 4 is the base. The
        // reply 1 adds another and makes 5.
        EXPECT_EQ(after.oj, 4 + (row.token ? 1 : 0));
    }
}

using ArenaContentTest = AppTest;

TEST_F(ArenaContentTest, ThePhoneFriendsCallsNameTheLettersTheirKindPromises) {
    const std::vector<PhoneCall> calls = readPhoneCalls(engine().platform);
    ASSERT_EQ(calls.size(), 13u);
    std::array<int, 3> kinds{};
    for (const PhoneCall& call : calls) {
        ++kinds[static_cast<int>(call.kind)];
        std::string all;
        // Puts recognisable marks in place of the two letters and joins the whole call, so it does
        // not matter which line names them.
        for (const std::string& line : call.lines) all += PhoneCall::spoken(line, "<right>", "<other>");
        // Every call names the right letter unless its kind is Unsure, and the other letter
        // appears in TwoOf calls alone.
        EXPECT_EQ(all.find("<right>") != std::string::npos, call.kind != PhoneCall::Kind::Unsure) << all;
        EXPECT_EQ(all.find("<other>") != std::string::npos, call.kind == PhoneCall::Kind::TwoOf) << all;
    }
    // Counted in the order of the Kind values, 5 + 5 + 3 making up the thirteen calls.
    EXPECT_EQ(kinds, (std::array{5, 5, 3}));
}

}  // namespace
}  // namespace tembarol
