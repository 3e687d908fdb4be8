/*
 * Checks the Lines game at two levels. removeLines and findPath run on bare Cells grids, where 0
 * is a free cell and other numbers are colours; the rest plays the real screen through taps. Those
 * tests clear the opening balls and lay out their own with put(), then ask for new previews, so
 * the result does not hang on where the opening balls fell. A move runs from two taps through the
 * ball's walk, and score, board and previews are compared once isBallMoving is false again.
 */
#include "games/arcade2/Lines/lines.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/scene_painter.h"
#include "look/theme.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using namespace lines;

constexpr IntKey linesi{"linesi"}, linesskor{"linesskor"}, ciftlikReklam{"ciftlikReklam"};

TEST(LinesBoard, RunsOfFiveOrMoreScoreAsTheyGrow) {
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> reds;
        // Points grow with the run: five balls give 5, the sixth adds 6 for 11, the seventh adds 7
        // for 18. left is the number of reds still on the board, so the crossing lines keep 4 of
        // their 9.
        int points, left;
    } cases[] = {
        {"five in a column", {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}, 5, 0},
        {"six in a row", {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}, 11, 0},
        {"seven in a row", {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}}, 18, 0},
        {"four are not enough", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 0, 4},
        {"a rising diagonal", {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}}, 5, 0},
        {"a falling diagonal", {{6, 0}, {5, 1}, {4, 2}, {3, 3}, {2, 4}}, 5, 0},
        // The column is scanned first and takes the shared ball; the row is left with a gap.
        {"two lines crossing", {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {1, 2}, {2, 2}, {4, 2}, {5, 2}}, 5, 4},
    };
    for (const auto& c : cases) {
        Cells board(7);
        for (const auto& [x, y] : c.reds) board.at(x, y) = 1;
        // The row of seven is the one case that needs this corner for itself, and its count of
        // reds tells it apart.
        board.at(6, 6) = c.reds.size() == 7 ? 1 : 2;  // Another colour never joins a run.
        int removed = 0;
        EXPECT_EQ(removeLines(board, [&](int, int) { ++removed; }), c.points) << c.what;
        // Counts the occupied cells and takes off the ball of the other colour, where there is
        // one. Four reds that stay give 49 - 44 - 1 = 4.
        EXPECT_EQ(49 - board.empty() - (c.reds.size() == 7 ? 0 : 1), c.left) << c.what;
        // The callback has to run once for each ball taken: 5 removed and 4 left make the 9 reds
        // of the crossing lines.
        EXPECT_EQ(removed + c.left, static_cast<int>(c.reds.size())) << c.what;
    }
}

TEST(LinesBoard, PathsGoRoundBallsAndNeverThroughThem) {
    Cells board(5);
    for (int y = 0; y < 4; ++y) board.at(2, y) = 3;  // A wall with a gap at the top.
    const auto path = findPath(board, {0, 0}, {4, 0});
    // Both ends are part of the path: 4 steps up, 4 across and 4 down visit 13 cells. Diagonal
    // steps would make it shorter, so this also pins that a ball walks straight.
    ASSERT_EQ(path.size(), 13u) << "up, over the wall and down again";
    EXPECT_EQ(path.front(), std::pair(0, 0));
    EXPECT_EQ(path.back(), std::pair(4, 0));
    for (const auto& [x, y] : path) EXPECT_EQ(board.at(x, y), 0);
    board.at(2, 4) = 3;
    // An empty path is the answer for a target that cannot be reached and for one that is taken.
    EXPECT_TRUE(findPath(board, {0, 0}, {4, 0}).empty()) << "walled off";
    EXPECT_TRUE(findPath(board, {0, 0}, {2, 0}).empty()) << "onto a ball";
}

class LinesTest : public AppTest {
protected:
    void SetUp() override {
        open("Lines");
        step();
    }

    Vars& run() { return engine().service<Vars>(); }
    BallsPathfinder& board() { return behaviour<BallsPathfinder>(); }

    void start() {
        tap("Canvas/mainMenuUI/Card/mainButtons/play");
        // The small board is 7 by 7, which the counts out of 49 below rely on.
        tap("Canvas/mainMenuUI/Card/levelSelectButtons/small");
        stepSeconds(0.8f);
        ASSERT_TRUE(visible("Canvas/gameplayUI"));
    }

    // Cell (x, y) lies at the same x and y in the world, one unit apart.
    void tapCell(int x, int y) { tap(activeCamera(scene())->worldToScreen({x, y, 0})); }

    int previews() {
        const Cells& p = behaviour<BallsPathfinder>().placeholderBalls;
        return p.n * p.n - p.empty();
    }

    /// Sends the ball at `from` to `to` through taps, and waits for its walk.
    void move(std::pair<int, int> from, std::pair<int, int> to) {
        tapCell(from.first, from.second);
        tapCell(to.first, to.second);
        // A refused move leaves isBallMoving false too, so this wait does not prove that the ball
        // walked. Callers have to look at the board.
        ASSERT_TRUE(stepUntil([&] { return !run().isBallMoving; }, 3));
    }
};

TEST_F(LinesTest, EveryBoardKeepsTheScreensSideMargins) {
    for (const char* size : {"small", "standard", "large"}) {
        open("Lines");
        step();
        tap("Canvas/mainMenuUI/Card/mainButtons/play");
        tap(std::string("Canvas/mainMenuUI/Card/levelSelectButtons/") + size);
        stepSeconds(0.8f);
        // The extremes start the wrong way round so that the first tile replaces both. If no tile
        // had bounds, right - left would be -1080 and the width check below would fail.
        float left = 1080, right = 0;
        for (Object* tile : scene().findNamed("Tiles")->children())
            if (const auto bounds = boundsOnScreen(*tile)) {
                left = std::min(left, bounds->x);
                right = std::max(right, bounds->max().x);
            }
        EXPECT_GE(left, look::margin - 1) << size;
        EXPECT_LE(right, 1080 - look::margin + 1) << size;
        EXPECT_GT(right - left, 900) << size << ": the board still fills the width";
    }
}

TEST_F(LinesTest, ALineScoresAndAMoveWithoutOneBringsThePreviews) {
    start();
    EXPECT_EQ(settings().get(linesi), 1);
    EXPECT_EQ(settings().get(ciftlikReklam), 1);
    EXPECT_EQ(49 - run().fields.empty(), 5) << "the opening";
    EXPECT_EQ(previews(), 3);

    board().clearBalls();
    // Four of a kind in the bottom row; the fifth waits in the far corner and walks to (4, 0) to
    // complete the line.
    for (int x = 0; x < 4; ++x) board().put(x, 0, 1);
    board().put(6, 6, 1);
    board().CreatePlaceholderBalls(3);
    move({6, 6}, {4, 0});
    EXPECT_EQ(run().score, 5);
    EXPECT_EQ(text("Canvas/gameplayUI/score"), "Puan: 5");
    EXPECT_EQ(settings().get(bestScoreKey(0)), 5);
    EXPECT_EQ(settings().get(linesskor), 5);
    EXPECT_EQ(settings().get(ciftlikReklam), 0);
    // The line is gone and left the board empty, so the next balls come all the same.
    EXPECT_EQ(49 - run().fields.empty(), 3);
    EXPECT_EQ(previews(), 3);

    // A move that lines up nothing lets the previews land.
    board().clearBalls();
    board().put(0, 0, 2);
    board().CreatePlaceholderBalls(3);
    move({0, 0}, {0, 1});
    // The ball that walked and the three previews that landed.
    EXPECT_EQ(49 - run().fields.empty(), 4);
    EXPECT_EQ(previews(), 3);
    EXPECT_EQ(run().score, 5);
}

TEST_F(LinesTest, ABlockedTargetKeepsTheSelectionAndAFullBoardEndsTheGame) {
    start();
    // In the filling below, the kind changes by 1 along a row, by 2 along a column and by 3 or 1
    // along the diagonals, modulo 7. Neighbours on any line therefore differ and no run can form.
    board().clearBalls();
    // Every cell but two holds a ball; no five of a colour line up.
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y)
            if (!(x == 6 && y == 6) && !(x == 0 && y == 6)) board().put(x, y, (x + 2 * y) % 7);
    tapCell(3, 3);
    tapCell(6, 6);  // Walled in by balls.
    step();
    EXPECT_EQ(run().ballStartPosX, 3) << "still selected";
    EXPECT_FALSE(run().isBallMoving);

    board().CreatePlaceholderBalls(3);
    EXPECT_EQ(previews(), 2) << "only as many as there are free cells";
    // Tapping another ball takes the selection over from (3, 3). The walk fills (0, 6) and frees
    // (0, 5), so two cells are still open for the two previews, and their landing fills the board
    // and ends the game.
    move({0, 5}, {0, 6});
    ASSERT_TRUE(stepUntil([&] { return visible("Canvas/gameOverMenu"); }, 2));
    EXPECT_EQ(run().fields.empty(), 0);

    tap("Canvas/gameOverMenu/Card/replay");
    stepSeconds(0.8f);
    EXPECT_FALSE(visible("Canvas/gameOverMenu"));
    EXPECT_EQ(settings().get(linesi), 2);
    EXPECT_EQ(run().score, 0);
    EXPECT_EQ(49 - run().fields.empty(), 5);
}

TEST_F(LinesTest, ADisplacedPreviewNeverLandsOnAnother) {
    start();
    for (int round = 0; round < 20; ++round) {
        board().clearBalls();
        // Kind 0 is a real ball for put(), although a 0 in a Cells grid means a free cell. It
        // stands alone, so nothing can block its way.
        board().put(0, 0, 0);
        board().CreatePlaceholderBalls(3);
        // The negative x doubles as the "not found yet" mark: the break leaves just the inner
        // loop, and the outer one stops on this.
        std::pair<int, int> target{-1, -1};
        for (int x = 0; x < 7 && target.first < 0; ++x)
            for (int y = 0; y < 7; ++y)
                if (board().placeholderBalls.at(x, y) != 0) {
                    target = {x, y};
                    break;
                }
        move({0, 0}, target);
        // The walked ball, the displaced preview and the two others: four balls, none lost.
        EXPECT_EQ(49 - run().fields.empty(), 4) << round;
    }
}

TEST_F(LinesTest, StylesAndTheTutorial) {
    tap("Canvas/mainMenuUI/Card/mainButtons/More/settings");
    ASSERT_TRUE(visible("Canvas/settingsMenu"));
    EXPECT_TRUE(visible("Canvas/settingsMenu/Settings/Card/tileType/Type1/Type1Arrow"));
    tap("Canvas/settingsMenu/Settings/Card/tileType/Type3");
    tap("Canvas/settingsMenu/Settings/Card/ballType/Type2");
    // Stored styles count from 0, so Type3 is kept as 2.
    EXPECT_EQ(settings().get(TileType), 2);
    EXPECT_EQ(settings().get(BallType), 1);
    EXPECT_TRUE(visible("Canvas/settingsMenu/Settings/Card/tileType/Type3/Type3Arrow"));
    EXPECT_FALSE(visible("Canvas/settingsMenu/Settings/Card/tileType/Type1/Type1Arrow"));
    tap("Canvas/settingsMenu/Settings/Card/close");

    tap("Canvas/mainMenuUI/Card/mainButtons/More/tutorial");
    EXPECT_TRUE(visible("Canvas/tutorialMenu/Tutorial/Card/Page1"));
    tap("Canvas/tutorialMenu/Tutorial/Card/Turn/next");
    EXPECT_FALSE(visible("Canvas/tutorialMenu/Tutorial/Card/Page1"));
    EXPECT_TRUE(visible("Canvas/tutorialMenu/Tutorial/Card/Page2"));
    tap("Canvas/tutorialMenu/Tutorial/Card/close");
    EXPECT_FALSE(visible("Canvas/tutorialMenu"));

    start();
    // The board drawn after the change uses the chosen style, the same 2 that was stored.
    EXPECT_EQ(scene().find("Tiles/Tile0X0")->get<Sprite>()->picture, tilePicture(2));
}

}  // namespace
}  // namespace tembarol
