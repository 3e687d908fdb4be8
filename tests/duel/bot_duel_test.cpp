/*
 * Plays the quiz duel against the bot inside the running app: a test opens a scene, taps its
 * buttons and steps time on, then compares the screen with the duel's own fields, the settings and
 * the player's record. Duels are either played through question by question or moved straight to a
 * rigged finish when only the outcome matters. The last test also controls the server's replies,
 * since a win that fills the thousand depends on them.
 */
#include <fmt/format.h>

#include "duel/bot_duel.h"
#include "support/app_test.h"
#include "support/replies.h"

namespace tembarol {
namespace {

using duel::BotQuizDuel;

class BotDuelTest : public AppTest {
protected:
    BotQuizDuel& duel() { return behaviour<BotQuizDuel>(); }

    /// Runs the duel to its end. An answering player taps the right option of every question it can read, as soon
    /// as it opens; gives the points that it earned.
    int playToTheEnd(bool answering) {
        // Remembers the last question answered, because a question stays open over many steps and
        // must be tapped and counted only once.
        int earned = 0, answeredUpTo = 0;
        // An ASSERT would not compile here, as it returns nothing from a function that gives a
        // value.
        EXPECT_TRUE(stepUntil(
            [&] {
                BotQuizDuel& game = duel();
                // Questions run from 1 to 10. Keeping strictly between 10 and 1 on the clock
                // avoids tapping at the very start or end of a question.
                const bool open = game.soru >= 1 && game.soru <= 10 && game.zaman < 10 && game.zaman > 1;
                if (answering && open && answeredUpTo < game.soru && game.current) {
                    const int right = *game.current->rightOption();
                    const char letter = "ABCD"[right];
                    tap(fmt::format("Canvas/{0}secenegi/{0}secenegiBtn", letter));
                    // The table counts from 0 and the questions from 1, so question 1 takes its
                    // points from row 0.
                    earned += duel::botTable[static_cast<std::size_t>(game.soru - 1)].points;
                    answeredUpTo = game.soru;
                }
                return game.durumkontrol;
            },
            200));
        return earned;
    }
};

TEST_F(BotDuelTest, TheSearchFindsANamedOpponentAndLeadsToTheBotDuel) {
    signIn();
    open("onlineGiris");
    tap("Canvas/katil");
    EXPECT_TRUE(visible("Canvas/beyin"));
    EXPECT_TRUE(visible("Canvas/iptal"));
    EXPECT_FALSE(visible("Canvas/odakur"));
    ASSERT_TRUE(stepUntil([&] { return text("Canvas/araniyor") == "Rakip bulundu. Bekleyiniz..."; }, 6));
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "onlineBot"; }, 2.5f));
    // The search leaves the opponent's name in the settings, and the duel's score board must show
    // that same name. BotOyuncu is what the board shows when no search came before.
    const std::string name = settings().get(TextKey{"bot"});
    EXPECT_NE(name, "BotOyuncu");
    EXPECT_EQ(settings().get(TextKey{"botseviye"}), "1");
    step();
    EXPECT_EQ(text("SkorTablosu/oyuncu2"), name);
}

TEST_F(BotDuelTest, AnIdlePlayerLosesToTheBotAndNothingIsCounted) {
    signIn();
    const PlayerData before = player();
    // Opened directly, without the search, so the duel falls back to its default name and rank.
    open("onlineBot");
    EXPECT_EQ(text("SkorTablosu/oyuncu2"), "BotOyuncu");
    EXPECT_TRUE(visible("SkorTablosu/rutbeler2/uzman"));  // The default rank "3".
    // Reaching question 4 means three questions are over, which is when the bot's 35 points are
    // certain; later ones can only be checked as a lower bound.
    ASSERT_TRUE(stepUntil([&] { return duel().soru == 4; }, 60));
    EXPECT_EQ(duel().puan[1], 35);  // The first three are always right.

    playToTheEnd(false);
    EXPECT_EQ(duel().puan[0], 0);
    EXPECT_GE(duel().puan[1], 35);
    EXPECT_EQ(text("SkorTablosu/oyunbasliyor"), "Kaybettin!");
    EXPECT_TRUE(visible("SkorTablosu/ikinci"));
    EXPECT_TRUE(visible("SkorTablosu/anamenu"));
    EXPECT_EQ(text("Canvas/kacinciSoru"), "10/10");
    EXPECT_EQ(player().onlinei, before.onlinei);

    // Taps after the end change nothing.
    tap("Canvas/Asecenegi/AsecenegiBtn");
    EXPECT_EQ(duel().puan[0], 0);
    tap("SkorTablosu/yenioyun");
    EXPECT_EQ(scene().name(), "onlineGiris");
}

TEST_F(BotDuelTest, EveryRightAnswerScoresAndTheResultFollowsTheScores) {
    signIn();
    const PlayerData before = player();
    open("onlineBot");
    tap("Canvas/Asecenegi/AsecenegiBtn");  // Before the first question: nothing.
    EXPECT_FALSE(duel().cevapCheck);

    const int earned = playToTheEnd(true);
    EXPECT_GE(earned, 65);  // The two easier files are always in.
    EXPECT_EQ(duel().puan[0], earned);
    EXPECT_EQ(text("SkorTablosu/puan1"), std::to_string(earned));
    const int bot = duel().puan[1];
    step(2);
    // The bot's score is not fixed, so even a player who answers everything right may win, draw or
    // lose. The expected outcome is chosen from the two scores: a win adds 25 points and one to
    // onlinei, a draw adds 12.
    if (earned > bot) {
        EXPECT_EQ(text("SkorTablosu/oyunbasliyor"), "Tebrikler kazandın!");
        EXPECT_EQ(text("SkorTablosu/SkorBaslik"), "25 Puan Kazandın!");
        EXPECT_EQ(player().onlinei, before.onlinei + 1);
        EXPECT_EQ(player().bespuanSkor, before.bespuanSkor + 25);
    } else if (earned == bot) {
        EXPECT_EQ(text("SkorTablosu/oyunbasliyor"), "Berabere!");
        EXPECT_EQ(player().bespuanSkor, before.bespuanSkor + 12);
    } else {
        EXPECT_EQ(text("SkorTablosu/oyunbasliyor"), "Kaybettin!");
        EXPECT_EQ(player().onlinei, before.onlinei);
    }
}

/// A rigged finish: the player leads when the closing stage ends.
void winRigged(TestApp& test, BotQuizDuel& game) {
    // Waiting for the first question makes sure the duel has begun before its fields are
    // overwritten.
    ASSERT_TRUE(test.stepUntil([&] { return game.soru == 1; }, 10));
    game.soru = 10;
    game.zaman = -2.5f;
    game.puan = {100, 40};
    ASSERT_TRUE(test.stepUntil([&] { return game.durumkontrol; }, 20));
}

TEST_F(BotDuelTest, AWinOverThePendingThousandIsBankedOnlyOnTheServersYes) {
    signIn();
    struct Row {
        std::string reply;
        bool banked;
    };
    // The duel reads its report on success only: an error page that says "1" banks nothing.
    const Row table[]{{"1", true},      {"0", false},       {"blank 1", false}, {"garbage", false},
                      {"empty", false}, {"error 1", false}, {"dropped", false}, {"refused", false}};
    for (const Row& row : table) {
        SCOPED_TRACE(row.reply);
        http().answer("binpuan2.php", replies::named(row.reply));
        // The record is set anew for each reply, since a banked round leaves 0 and 4 behind. With
        // 975 pending, the 25 points of a win make exactly 1000.
        editPlayer([](PlayerData& record) {
            record.jpuan = 975;
            record.oj = 3;
        });
        const PlayerData before = player();
        // Requests pile up over the rounds, so the count before the duel is needed to see that
        // this one sends a single report.
        const auto reports = http().requests("binpuan2.php").size();
        open("onlineBot");
        winRigged(*this, duel());
        step(10);
        EXPECT_EQ(text("SkorTablosu/oyunbasliyor"), "Tebrikler kazandın!");
        EXPECT_EQ(http().requests("binpuan2.php").size(), reports + 1);
        const PlayerData after = player();
        // A yes empties jpuan and adds one to oj; with other replies both stay as they were, so
        // the 25 points are not added either.
        EXPECT_EQ(after.jpuan, row.banked ? 0 : 975);
        EXPECT_EQ(after.oj, row.banked ? 4 : 3);
        // Unlike an ordinary win, this one leaves onlinei and bespuanSkor alone, whatever the
        // reply.
        EXPECT_EQ(after.onlinei, before.onlinei);
        EXPECT_EQ(after.bespuanSkor, before.bespuanSkor);
        EXPECT_FALSE(visible("Canvas/beklet"));
    }
    EXPECT_THAT(http().requests("binpuan2.php").back(), testing::EndsWith("/t1a2/binpuan2.php?id=1001"));

    // Until the reply is in, nothing is banked; the local server's own yes then banks it, though the player has
    // left the duel meanwhile.
    http().forgetAnswers();
    // The reply is about to be held back, so stepping must not wait for it.
    waitsForReplies = false;
    http().hold("binpuan2.php");
    open("onlineBot");
    winRigged(*this, duel());
    step(10);
    // The last round of the table was refused and left 975 and 3, so the record needs no new
    // setting here.
    EXPECT_EQ(player().jpuan, 975);
    EXPECT_EQ(player().oj, 3);
    tap("SkorTablosu/anamenu");
    step(2);
    EXPECT_EQ(scene().name(), "AnaProfil");
    // Released only after the duel's scene has been left, which shows that banking does not depend
    // on the duel still being open.
    http().release();
    waitsForReplies = true;
    step(3);
    EXPECT_EQ(player().jpuan, 0);
    EXPECT_EQ(player().oj, 4);
}

}  // namespace
}  // namespace tembarol
