/*
 * Checks the 3 by 3 sliding puzzle by solving it with real taps and by tapping pieces that must
 * not move. order() lists, place by place, the number of the piece lying there, with 8 standing
 * for the gap; the board is solved when each number equals its place. The solver turns the current
 * order into a list of pieces to tap, so it has to run after the shuffle and before the first tap.
 */
#include <map>
#include <queue>

#include "games/grid/SlidingPuzzle/game.h"
#include "support/app_test.h"

namespace tembarol::puzzle {
namespace {

using testing::ElementsAre;
using testing::Eq;

class SlidingPuzzleTest : public AppTest {
protected:
    GameManager2& game() { return behaviour<GameManager2>(); }
    // Pieces are found by their home number, not by the place they occupy, so a planned tap still
    // finds its piece after others have moved.
    void tapHome(int home) { tap(pointOf("Board/" + std::to_string(home))); }

    /// The pieces to tap, in order, that solve the board: a search over the board's states.
    std::vector<int> solution() {
        using State = std::vector<int>;
        const State start = game().order(), goal{0, 1, 2, 3, 4, 5, 6, 7, 8};
        // Maps each state reached to the state before it and the piece tapped between them. The
        // start carries -1, which ends the walk back; a board already solved therefore gives no
        // taps.
        std::map<State, std::pair<State, int>> cameFrom{{start, {{}, -1}}};
        std::queue<State> open;
        open.push(start);
        while (!open.empty() && !cameFrom.contains(goal)) {
            const State state = open.front();
            open.pop();
            const int gap = static_cast<int>(std::ranges::find(state, 8) - state.begin());
            for (const int offset : {-3, 3, -1, 1}) {
                const int from = gap + offset;
                // Index arithmetic alone would wrap round the rows: with the gap at 3, offset -1
                // gives 2, the far end of the row above.
                if (from < 0 || from > 8 || (offset == -1 && gap % 3 == 0) || (offset == 1 && gap % 3 == 2)) continue;
                State next = state;
                std::swap(next[static_cast<std::size_t>(gap)], next[static_cast<std::size_t>(from)]);
                // emplace() refuses a state already seen, so the first and shortest way to it is
                // kept and the search ends.
                if (cameFrom.emplace(next, std::pair{state, state[static_cast<std::size_t>(from)]}).second)
                    open.push(next);
            }
        }
        std::vector<int> taps;
        for (State state = goal; cameFrom.at(state).second >= 0; state = cameFrom.at(state).first)
            taps.insert(taps.begin(), cameFrom.at(state).second);
        return taps;
    }
};

TEST_F(SlidingPuzzleTest, TheBoardShufflesItselfAndASolvedBoardShufflesAgain) {
    open("Yapboz");
    EXPECT_TRUE(game().CheckCompletion());  // It starts solved...
    stepSeconds(0.6f);
    EXPECT_FALSE(game().CheckCompletion());  // ...and shuffles half a second later.

    // The solution is worked out once, before the first tap, and then followed blindly.
    for (const int home : solution()) {
        tapHome(home);
        stepSeconds(0.15f);
    }
    EXPECT_TRUE(game().CheckCompletion());
    // About 0.45 seconds after the last tap the new shuffle is pending but the order is still
    // solved; 0.4 seconds later it is done.
    stepSeconds(0.3f);
    EXPECT_TRUE(game().shuffling());
    EXPECT_THAT(game().order(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    stepSeconds(0.4f);
    EXPECT_FALSE(game().shuffling());
    // Twenty-seven slides may happen to come back solved, but not with this seed.
    EXPECT_FALSE(game().CheckCompletion());
}

TEST_F(SlidingPuzzleTest, OnlyAPieceBesideTheGapSlides) {
    open("Yapboz");
    stepSeconds(0.6f);
    const std::vector<int> before = game().order();
    const int gap = game().emptyLocation();
    // A piece that does not touch the gap, and the pieces across a row's end from it, stay put.
    for (int place = 0; place < 9; ++place) {
        // With the gap at 3, place 2 gives -1 and 2, a distance of 3, so it is tapped although the
        // indexes are neighbours.
        const int rowGap = place / 3 - gap / 3, colGap = place % 3 - gap % 3;
        if (std::abs(rowGap) + std::abs(colGap) == 1 || place == gap) continue;
        tapHome(before[static_cast<std::size_t>(place)]);
    }
    stepSeconds(0.2f);
    EXPECT_THAT(game().order(), Eq(before));

    // The left neighbour, or the right one when the gap is in the first column and has none.
    const int beside = gap % 3 == 0 ? gap + 1 : gap - 1;
    tapHome(before[static_cast<std::size_t>(beside)]);
    // Read straight after the tap: the order changes without waiting for the slide.
    EXPECT_THAT(game().emptyLocation(), Eq(beside));
    EXPECT_THAT(game().order()[static_cast<std::size_t>(gap)], Eq(before[static_cast<std::size_t>(beside)]));
}

}  // namespace
}  // namespace tembarol::puzzle
