/*
 * Lets a scripted player steer the snake by keys and taps, then checks the score, the saved
 * results and the tiles drawn for the body. The player works one step at a time: it searches the
 * board for a first move, presses a key if that means a turn, and waits until the head has moved
 * before it looks again. The search treats the body as standing still, which holds up only because
 * it is repeated after every step. A crash shows as paused(), and that ends the scripted play too.
 */
#include <deque>
#include <map>

#include "games/grid/Snake/game.h"
#include "shell/keys.h"
#include "support/app_test.h"

namespace tembarol::snake {
namespace {

using testing::Eq;

KeyCode keyFor(IntVector2 heading) {
    if (heading == direction::up) return KeyCode::Up;
    if (heading == direction::down) return KeyCode::Down;
    return heading == direction::left ? KeyCode::Left : KeyCode::Right;
}

// Headings count y upward while board rows count downward, so y changes sign: going up from row 9
// leads to row 8.
IntVector2 stepOf(IntVector2 heading) {
    return {heading.x, -heading.y};
}

class SnakeTest : public AppTest {
protected:
    Game& game() { return behaviour<Game>(); }

    /// The first move of a shortest way to the apple or the bonus that stays clear of the body; any safe move if
    /// there is none.
    IntVector2 chooseHeading() {
        // A breadth-first search from the head. `firstMove` doubles as the set of visited cells
        // and stores, for each cell, the heading that began the way there.
        const Game& snake = game();
        const Board& board = snake.board();
        std::vector<IntVector2> targets{snake.applePosition()};
        if (auto bonus = snake.bonusPosition()) targets.push_back(*bonus);
        auto free = [&](IntVector2 cell) { return board.contains(cell) && !snake.snake().WithoutTail(cell); };

        const IntVector2 head = snake.snake().Head();
        std::map<std::pair<int, int>, IntVector2> firstMove;
        std::deque<IntVector2> open;
        for (const IntVector2 heading : {direction::up, direction::down, direction::left, direction::right}) {
            const IntVector2 next = head + stepOf(heading);
            if (!free(next) || firstMove.contains({next.x, next.y})) continue;
            firstMove[{next.x, next.y}] = heading;
            open.push_back(next);
        }
        // Must be taken before the loop empties the queue. It is the first free neighbour in the
        // order up, down, left, right, or the present heading when the snake is boxed in.
        const IntVector2 fallback = open.empty() ? snake.heading() : firstMove[{open.front().x, open.front().y}];
        while (!open.empty()) {
            const IntVector2 cell = open.front();
            open.pop_front();
            // Cells leave the queue in order of distance, so the first target met is the nearer of
            // apple and bonus.
            if (std::ranges::find(targets, cell) != targets.end()) return firstMove[{cell.x, cell.y}];
            for (const IntVector2 heading : {direction::up, direction::down, direction::left, direction::right}) {
                const IntVector2 next = cell + stepOf(heading);
                if (!free(next) || firstMove.contains({next.x, next.y})) continue;
                // The new cell inherits the opening move of the cell it was reached from, so no
                // path has to be walked back.
                firstMove[{next.x, next.y}] = firstMove[{cell.x, cell.y}];
                open.push_back(next);
            }
        }
        return fallback;
    }

    /// Runs until the snake has moved once more, or has crashed.
    void waitForStep() {
        const IntVector2 head = game().snake().Head();
        // A crash leaves the head where it is, so without the paused() test the wait would run to
        // its 2 second limit.
        stepUntil([&] { return game().snake().Head() != head || game().paused(); }, 2);
    }

    // Also returns when the snake crashes, so a caller that needs the score has to check paused()
    // afterwards.
    void playUntilScore(int score) {
        while (!game().paused() && game().score() < score) {
            const IntVector2 heading = chooseHeading();
            if (heading != game().heading()) key(keyFor(heading));
            waitForStep();
        }
    }

    void waitForResult() {
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but
        // carries on.
        ASSERT_TRUE(stepUntil([&] { return visible("Result"); }, 40));
    }
};

TEST_F(SnakeTest, AScriptedPlayerWinsAndIsRewardedOnce) {
    open("yilan");
    playUntilScore(27);
    ASSERT_FALSE(game().paused());
    EXPECT_TRUE(visible("kazanildi"));
    // Left alone, the snake runs into the wall.
    waitForResult();

    const PlayerData player = this->player();
    EXPECT_THAT(player.yilani, Eq(1));
    EXPECT_THAT(player.yilank, Eq(1));
    EXPECT_THAT(player.yilany, Eq(0));
    EXPECT_THAT(player.yilanskor, Eq(game().score()));
    EXPECT_THAT(player.yilan40, Eq(1));
    EXPECT_THAT(player.bespuanSkor, Eq(20));
    EXPECT_THAT(settings().get(key::gunlukGorev), Eq(1));
    EXPECT_THAT(settings().get(HighScore_snake), Eq(game().score()));
    EXPECT_THAT(settings().get(key::ciftlikReklam), Eq(0));
}

TEST_F(SnakeTest, TapsTurnTheSnakeIntoTheWallForALoss) {
    open("Tistis");
    // The right half turns right, the left half left.
    tap(Vec2{900, 900});
    waitForStep();
    EXPECT_THAT(game().heading(), Eq(direction::right));
    tap(Vec2{100, 900});
    waitForStep();
    // Taps turn relative to the heading: left while going right means up.
    EXPECT_THAT(game().heading(), Eq(direction::up));
    // Straight back into the neck is refused.
    key(KeyCode::Down);
    // Checked before another step, so the key itself must have been turned down.
    EXPECT_THAT(game().heading(), Eq(direction::up));
    waitForResult();

    EXPECT_FALSE(visible("kazanildi"));
    const PlayerData player = this->player();
    EXPECT_THAT(player.yilani, Eq(1));
    EXPECT_THAT(player.yilank, Eq(0));
    EXPECT_THAT(player.yilany, Eq(1));
    EXPECT_THAT(player.bespuanSkor, Eq(0));
}

TEST_F(SnakeTest, TheBodyBendsAndBulgesWhereItAte) {
    open("yilan");
    // The round begins with "up" queued, so the turn comes one step later, at (5, 8).
    tap(Vec2{900, 900});
    waitForStep();
    waitForStep();
    // Returns a reference to the live tile, so each call shows the board as it is at that moment.
    auto at = [&](int x, int y) -> const Tile3& { return game().board()[IntVector2{x, y}]; };
    // The first step went up to (5, 8) and the second right to (6, 8); the body still hangs down
    // column 5 to its tail in row 11.
    EXPECT_THAT(at(6, 8).content(), Eq(TileContent::SnakesHead));
    EXPECT_THAT(at(5, 8).content(), Eq(TileContent::SnakesL));
    EXPECT_THAT(at(5, 11).content(), Eq(TileContent::SnakesTail));
    EXPECT_THAT(at(5, 13).content(), Eq(TileContent::Empty));
    // The corner joins the cell below and the one to the right.
    EXPECT_NEAR(at(5, 8).image().object().angle(), -90, 0.01);

    playUntilScore(1);
    // The score has just risen, so the head is on the cell where it ate. One more step uncovers
    // that cell.
    const IntVector2 ate = game().snake().Head();
    if (const IntVector2 heading = chooseHeading(); heading != game().heading()) key(keyFor(heading));
    waitForStep();
    ASSERT_FALSE(game().paused());
    const TileContent behind = game().board()[ate].content();
    // chooseHeading() may turn here or go straight on, so both the straight and the bent bulge are
    // right.
    EXPECT_TRUE(behind == TileContent::SnakesBulge || behind == TileContent::SnakesLBulged);
}

}  // namespace
}  // namespace tembarol::snake
