/*
 * Plays the block game in both modes, by a greedy player on random boards and by hand on small
 * boards loaded for the purpose. Cells are tapped through the camera, and the results are read
 * from the Board, the run's Vars, the texts and the settings. The board takes no new tap until it
 * has settled, so nearly every tap is followed by a short wait. The two modes end differently: the
 * standard one when no group is left, with its score recorded, and the timed one on its clock,
 * without that record.
 */
#include "games/arcade2/ColorBlocks/color_blocks.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using namespace color_blocks;

constexpr IntKey renklibloklari{"renklibloklari"}, renklibloklarskor{"renklibloklarskor"},
    ciftlikReklam{"ciftlikReklam"};

class ColorBlocksTest : public AppTest {
protected:
    void SetUp() override {
        open("ColorBlocks");
        step();
    }

    Vars& run() { return engine().service<Vars>(); }
    Board& board() { return behaviour<Board>(); }

    // Goes from the main menu through the mode list into play; `mode` is the name of a button
    // under Modes. The waits let the list and then the board arrive. A failed assertion returns to
    // the caller without ending the test.
    void start(std::string_view mode) {
        tap("Canvas/mainMenu/Card/playButton");
        stepSeconds(0.3f);
        tap(fmt::format("Canvas/mainMenu/Card/Modes/{}", mode));
        stepSeconds(0.8f);
        ASSERT_TRUE(visible("Canvas/gameplayUI"));
    }

    // Cells are one world unit apart, counted from the bottom left: column 2, row 1 lies at left +
    // 2, bottom + 1.
    void tapCell(int column, int row) {
        tap(activeCamera(scene())->worldToScreen(
            {Grid::left + static_cast<float>(column), Grid::bottom + static_cast<float>(row), 0}));
    }

    /// Taps the largest group on the board, and waits for it to settle; false when there is none.
    bool tapLargestGroup() {
        // Starting at 1 rules out lone tiles, which cannot be cleared. As the comparison below is
        // strict, the first of several equal groups is taken.
        std::size_t best = 1;
        std::pair<int, int> cell{-1, -1};
        for (int c = 0; c < static_cast<int>(board().columns.size()); ++c)
            for (int r = 0; r < Grid::rows; ++r)
                if (const std::size_t size = board().groupAt(c, r).size(); size > best) best = size, cell = {c, r};
        // The column is still -1 when no group of two or more was found.
        if (cell.first < 0) return false;
        tapCell(cell.first, cell.second);
        // Without this pause the next tap could fall while the tiles still move and be ignored.
        stepSeconds(0.35f);
        return true;
    }
};

TEST_F(ColorBlocksTest, AGreedyPlayerScoresUntilNoMoveIsLeft) {
    start("standard");
    EXPECT_EQ(settings().get(renklibloklari), 1);
    EXPECT_EQ(settings().get(ciftlikReklam), 1);
    // Ten columns of sixteen tiles.
    EXPECT_EQ(run().numberOfTiles, 160);
    int taps = 0;
    // A limit is needed because a cleared board is replaced by a full one, so tiles need not run
    // out.
    while (tapLargestGroup() && ++taps < 200) {
    }
    ASSERT_TRUE(stepUntil([&] { return visible("Canvas/gameOverMenu"); }, 3));
    const int score = run().score;
    EXPECT_GT(score, 100);
    EXPECT_EQ(text("Canvas/gameOverMenu/Card/Score"), fmt::format("Puan: {}", score));
    EXPECT_EQ(text("Canvas/gameOverMenu/Card/Best"), fmt::format("BEST SCORE: {}", score));
    EXPECT_EQ(settings().get(bestScoreStandard), score);
    EXPECT_EQ(settings().get(renklibloklarskor), score);
    EXPECT_EQ(settings().get(ciftlikReklam), 0);
    EXPECT_TRUE(scene().findTagged("tile").empty());
    EXPECT_EQ(run().combo, 0) << "clearing the board after the end counts nothing";

    tap("Canvas/gameOverMenu/Card/replay");
    stepSeconds(0.8f);
    EXPECT_EQ(settings().get(renklibloklari), 2);
    EXPECT_EQ(run().score, 0);
    EXPECT_EQ(text("Canvas/gameplayUI/ScoreText"), "Puan: 0");
    EXPECT_FALSE(visible("Canvas/gameOverMenu"));
}

TEST_F(ColorBlocksTest, GroupsScoreTheSquareOfTheirSizeAndColumnsClose) {
    start("standard");
    // Column 0: a red pair under a blue; column 1: a lone lime; column 2: blue, then three reds.
    board().load({{2, 2, 0}, {1}, {0, 2, 2, 2}});
    // Columns are listed from the bottom up, with 0 for blue, 1 for lime and 2 for red.
    step();
    tapCell(1, 0);  // A lone tile: nothing, but taps wait all the same.
    // Comes right after the tap on the lone tile and is ignored, although it hits a pair; the same
    // tap counts after the pause.
    tapCell(0, 0);
    EXPECT_EQ(run().combo, 0);
    stepSeconds(0.3f);
    tapCell(0, 0);  // The pair.
    stepSeconds(0.3f);
    EXPECT_EQ(run().score, 4);
    EXPECT_EQ(settings().get(bestScoreStandard), 4) << "kept at every scoring tap";
    EXPECT_EQ(board().colourAt(0, 0), 0) << "the blue fell";

    tapCell(2, 1);  // Three reds.
    stepSeconds(0.3f);
    // The pair gave 2 x 2 = 4 and the three reds add 3 x 3 = 9.
    EXPECT_EQ(run().score, 13);
    // Column 0 blue and column 2 blue are apart; a lone lime between them leaves no move.
    ASSERT_TRUE(stepUntil([&] { return visible("Canvas/gameOverMenu"); }, 2));

    // A middle column that empties closes up, and the tap that clears a board scores at once.
    tap("Canvas/gameOverMenu/Card/replay");
    stepSeconds(0.8f);
    board().load({{0, 0}, {1, 1}, {0, 0}});
    step();
    tapCell(1, 0);
    stepSeconds(0.3f);
    // With the limes gone, the right-hand pair slides next to the left-hand one, and the two pairs
    // become a group of four worth 16.
    EXPECT_EQ(board().columns.size(), 2u);
    EXPECT_EQ(board().colourAt(1, 0), 0);
    tapCell(0, 0);  // The four blues now touch.
    stepSeconds(0.3f);
    EXPECT_EQ(run().score, 4 + 16);
    EXPECT_EQ(run().level, 1);
    EXPECT_EQ(run().numberOfTiles, 160) << "a new full board";
}

TEST_F(ColorBlocksTest, TheTimeModeRefillsAndEndsOnItsClock) {
    // A marker value: if it is still 7 after the run, ending on the clock has not written a score
    // there.
    settings().set(renklibloklarskor, 7);
    start("time");
    EXPECT_EQ(text("Canvas/gameplayUI/Timer/Text"), "60");
    int taps = 0;
    while (taps < 10 && tapLargestGroup()) ++taps;
    // Ten groups must be found within the sixty seconds; the refill from above keeps the board
    // full for it.
    ASSERT_EQ(taps, 10);
    for (const auto& column : board().columns) EXPECT_GE(column.size(), 16u) << "refilled on top";
    EXPECT_EQ(board().columns.size(), 10u);
    const int score = run().score;
    EXPECT_EQ(settings().get(bestScoreTime), score);

    // One more than the clock shows at the start, so the run must end by itself within the limit.
    ASSERT_TRUE(stepUntil([&] { return visible("Canvas/gameOverMenu"); }, 61));
    EXPECT_EQ(text("Canvas/gameOverMenu/Card/Score"), fmt::format("YOUR SCORE: {}", score));
    EXPECT_EQ(text("Canvas/gameOverMenu/Card/Best"), fmt::format("BEST SCORE: {}", score));
    EXPECT_EQ(settings().get(renklibloklarskor), 7) << "the clock's end runs no end hook";
    EXPECT_EQ(settings().get(ciftlikReklam), 1);
    EXPECT_TRUE(scene().findTagged("tile").empty());

    tap("Canvas/gameOverMenu/Card/menu");
    stepSeconds(0.8f);
    EXPECT_TRUE(visible("Canvas/mainMenu"));
    tap("Canvas/mainMenu/Card/More/statsButton");
    EXPECT_EQ(text("Canvas/scoreMenu/Card/Dialog/TimeMode"), fmt::format("TIME MODE: {}", score));
}

}  // namespace
}  // namespace tembarol
