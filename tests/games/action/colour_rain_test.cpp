#include "games/action/ColourRain/game.h"
#include "shell/keys.h"
#include "support/app_test.h"

namespace tembarol::colour_rain {
namespace {

using tembarol::HighScore;
using testing::Eq;

class ColourRainTest : public AppTest {
protected:
    GameplayManager3& game() { return behaviour<GameplayManager3>(); }

    void openGame(std::string_view entry) {
        open(entry);
        ASSERT_TRUE(stepUntil([&] { return scene().name() == "RenkCumbusu"; }, 1));
    }

    Vec2 potOf(int colorId) {
        for (Player6* pot : scene().findAll<Player6>())
            if (pot->ColorId == colorId) return activeCamera(scene())->worldToScreen(pot->object().position);
        ADD_FAILURE() << "no pot of colour " << colorId;
        return {};
    }

    /// The lowest drop in play, if there is one.
    Score2* head() {
        Score2* head = game().CurrentScore.get();
        return head && !head->object().destroyed() ? head : nullptr;
    }

    /// Catches every drop in its own pot once it is below `y`.
    void catchUntil(int score, float y = 2, float seconds = 120) {
        for (float waited = 0; !game().hasGameFinished && game().score < static_cast<float>(score) && waited < seconds;
             waited += 1.f / 60) {
            if (Score2* drop = head(); drop && drop->object().position.y < y) {
                tap(potOf(drop->ColorId));
            } else {
                step();
            }
        }
    }

    void waitForTheEnd() {
        ASSERT_TRUE(stepUntil([&] { return visible("tekraroyna"); }, 2));
        stepSeconds(2.1f);
    }
};

TEST_F(ColourRainTest, CatchingSixtyFiveDropsWins) {
    openGame("renkliKaosMenu");
    catchUntil(66);
    ASSERT_FALSE(game().hasGameFinished) << "lost at " << game().score;
    EXPECT_TRUE(visible("kazanildi"));
    // The falling has quickened on the way.
    EXPECT_THAT(game().interval, testing::Lt(0.8f));
    // Left alone, the next drop reaches the floor.
    ASSERT_TRUE(stepUntil([&] { return game().hasGameFinished; }, 10));
    const int score = static_cast<int>(game().score);
    waitForTheEnd();

    const PlayerData player = this->player();
    EXPECT_THAT(player.renki, Eq(1));
    EXPECT_THAT(player.renkk, Eq(1));
    EXPECT_THAT(player.renky, Eq(0));
    EXPECT_THAT(player.renkskor, Eq(score));
    EXPECT_THAT(player.renk40, Eq(1));
    EXPECT_THAT(settings().get(key::gunlukGorev), Eq(1));
    EXPECT_THAT(settings().get(key::ciftlikReklam), Eq(0));

    // Replay goes through the menu, which keeps the best and plays again at once.
    tap("tekraroyna");
    // The menu has pressed its own play button as it was made; the holder has already asked for the game.
    ASSERT_THAT(scene().name(), Eq("RenkCumbusuMenu"));
    EXPECT_TRUE(visible("NewBest"));
    EXPECT_THAT(text("BestScore"), Eq(std::to_string(score)));
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "RenkCumbusu"; }, 1));
    EXPECT_THAT(settings().get(HighScore), Eq(score));
}

TEST_F(ColourRainTest, AWrongPotEndsTheGameOnceAsALoss) {
    openGame("RenkCumbusuMenu");
    catchUntil(3);
    ASSERT_THAT(game().score, Eq(3));
    ASSERT_TRUE(stepUntil([&] { return head() && head()->object().position.y < 2; }, 5));
    const int wrong = (head()->ColorId + 1) % 4;
    tap(potOf(wrong));
    EXPECT_TRUE(game().hasGameFinished);
    // The drops that fall on to the floor afterwards end nothing more.
    stepSeconds(4);
    EXPECT_FALSE(visible("kazanildi"));
    const PlayerData player = this->player();
    EXPECT_THAT(player.renki, Eq(1));
    EXPECT_THAT(player.renkk, Eq(0));
    EXPECT_THAT(player.renky, Eq(1));
    EXPECT_THAT(player.renkskor, Eq(3));
}

TEST_F(ColourRainTest, IdlingLetsADropReachTheFloor) {
    openGame("RenkCumbusuMenu");
    ASSERT_TRUE(stepUntil([&] { return game().hasGameFinished; }, 10));
    EXPECT_THAT(game().score, Eq(0));
    waitForTheEnd();
    EXPECT_THAT(player().renky, Eq(1));
}

}  // namespace
}  // namespace tembarol::colour_rain
