#include "games/grid/WhackAMole/game.h"
#include "games/grid/common/board.h"
#include "shell/keys.h"
#include "support/app_test.h"

namespace tembarol::mole {
namespace {

using testing::Eq;
using testing::Ge;

class WhackAMoleTest : public AppTest {
protected:
    GameManager& game() { return behaviour<GameManager>(); }

    /// Taps a mole that stands out of its hole, and a bomb only when told to.
    void whack(bool bombs) {
        for (const Ref<Mole>& mole : game().moles()) {
            if (!mole->hittable() || !mole->up() || (!bombs && mole->type() == Mole::Type::Bomb)) continue;
            const int score = game().score();
            const bool hardHat = mole->type() == Mole::Type::HardHat && mole->lives() == 2;
            tap(grid::centreOf(mole->body));
            if (hardHat) {
                // The first tap only cracks the hat.
                EXPECT_THAT(game().score(), Eq(score));
                EXPECT_THAT(mole->lives(), Eq(1));
                EXPECT_TRUE(mole->hittable());
                ++crackedHats;
            }
            return;
        }
        step();
    }

    int crackedHats = 0;
};

TEST_F(WhackAMoleTest, ThirtyFiveHitsWinAndABombAfterwardsEndsAWonRound) {
    open("kostebek");
    EXPECT_FALSE(visible("gameUI"));
    tap("playButton");
    ASSERT_TRUE(game().playing());
    EXPECT_THAT(player().kostebeki, Eq(1));

    while (game().playing() && game().score() < 35) whack(false);
    ASSERT_THAT(game().score(), Eq(35));
    EXPECT_TRUE(visible("kazanildi"));
    // Hard hats come more often as the score grows.
    while (game().playing() && crackedHats == 0) whack(false);
    EXPECT_THAT(crackedHats, Ge(1));
    // Bombs come from ten points on; tapping one now still leaves the round won.
    while (game().playing()) whack(true);
    EXPECT_TRUE(visible("bombText"));
    EXPECT_TRUE(visible("anamenu"));
    EXPECT_TRUE(visible("playButton"));

    const PlayerData player = this->player();
    EXPECT_THAT(player.kostebekk, Eq(1));
    EXPECT_THAT(player.kostebeky, Eq(0));
    EXPECT_THAT(player.kostebekskor, Ge(35));
    EXPECT_THAT(player.kostebek25, Eq(1));
    EXPECT_THAT(player.bespuanSkor, Eq(20));
    EXPECT_THAT(settings().get(key::gunlukGorev), Eq(1));
    EXPECT_THAT(settings().get(key::ciftlikReklam), Eq(0));
}

TEST_F(WhackAMoleTest, IdleRoundsRunOutOfTimeAndEachCountsALoss) {
    open("ToprakAlti");
    for (int round = 1; round <= 2; ++round) {
        tap("playButton");
        // Each mole that sinks untouched takes two seconds, so the round is over well before thirty.
        stepSeconds(25);
        EXPECT_FALSE(game().playing());
        EXPECT_TRUE(visible("outOfTimeText"));
        EXPECT_FALSE(visible("kazanildi"));
        EXPECT_THAT(game().timeRemaining(), Eq(0));
        EXPECT_THAT(player().kostebeki, Eq(round));
        EXPECT_THAT(player().kostebeky, Eq(round));
    }
    EXPECT_THAT(player().kostebekk, Eq(0));
    EXPECT_THAT(player().bespuanSkor, Eq(0));
}

}  // namespace
}  // namespace tembarol::mole
