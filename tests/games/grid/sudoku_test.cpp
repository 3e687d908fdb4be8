#include "games/grid/Sudoku/game.h"
#include "support/app_test.h"

namespace tembarol::sudoku {
namespace {

using testing::Eq;

class SudokuTest : public AppTest {
protected:
    Board2& board() { return behaviour<Board2>(); }
    std::string cell(int row, int col) { return std::to_string(row) + std::to_string(col); }

    void enter(int row, int col, int digit) {
        tap(cell(row, col));
        tap("Key" + std::to_string(digit));
    }

    int blanks() {
        int count = 0;
        for (const auto& line : board().puzzle()) count += static_cast<int>(std::ranges::count(line, 0));
        return count;
    }

    /// A solution of the shown puzzle by the player's own search, highest digits first, which with many blanks
    /// often differs from the one the board keeps.
    static bool solveBackwards(Grid& grid) {
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 9; ++col) {
                if (grid[row][col] != 0) continue;
                for (int digit = 9; digit >= 1; --digit) {
                    bool allowed = true;
                    for (int i = 0; i < 9 && allowed; ++i)
                        allowed = grid[row][i] != digit && grid[i][col] != digit &&
                                  grid[row / 3 * 3 + i / 3][col / 3 * 3 + i % 3] != digit;
                    if (!allowed) continue;
                    grid[row][col] = digit;
                    if (solveBackwards(grid)) return true;
                }
                grid[row][col] = 0;
                return false;
            }
        return true;
    }

    /// Fills every blank with the solution's digit.
    void solve() {
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 9; ++col)
                if (board().puzzle()[row][col] == 0) enter(row, col, board().solution()[row][col]);
    }
};

TEST_F(SudokuTest, TheSliderSetsTheBlanksAndASolvedGridWinsOnce) {
    open("SudokuMenu");
    const Vec2 track = pointOf("difficultySlider");
    drag(track, track + Vec2{2000, 0}, 0.3f);
    EXPECT_THAT(text("Value"), Eq("55 boş kare"));
    tap("Start");
    step(2);
    ASSERT_THAT(scene().name(), Eq("Sudoku"));
    EXPECT_THAT(player().sudokui, Eq(1));
    // Refilling can show a few cells again, never more than were blanked.
    EXPECT_GE(blanks(), 40);
    EXPECT_LE(blanks(), 55);

    // A wrong digit fails the check, and clearing it with the pad's 0 leaves a gap that fails too.
    int row = 0, col = 0;
    while (board().puzzle()[row][col] != 0) col = (col + 1) % 9, row += col == 0;
    enter(row, col, board().solution()[row][col] % 9 + 1);
    tap("Check");
    EXPECT_TRUE(visible("loseText"));
    enter(row, col, 0);
    EXPECT_FALSE(visible("loseText"));
    EXPECT_THAT(board().puzzle()[row][col], Eq(0));

    int givenRow = 0, givenCol = 0;
    while (board().puzzle()[givenRow][givenCol] == 0) givenCol = (givenCol + 1) % 9, givenRow += givenCol == 0;
    solve();
    tap("Check");
    EXPECT_TRUE(visible("winMenu"));
    EXPECT_TRUE(visible("kazanildi"));
    // The given cells take no edits.
    tap("closeWin");
    tap(cell(givenRow, givenCol));
    EXPECT_FALSE(visible("InputButton"));
    tap("Check");
    tap("Check");

    const PlayerData player = this->player();
    EXPECT_THAT(player.sudokuk, Eq(1));
    EXPECT_THAT(player.bespuanSkor, Eq(20));
}

TEST_F(SudokuTest, AnyGridThatKeepsTheRulesWins) {
    engine().service<PlayerSettings>().difficulty = 55;
    open("Sudoku");
    Grid mine = board().puzzle();
    ASSERT_TRUE(solveBackwards(mine));
    EXPECT_NE(mine, board().solution());  // This puzzle has more than one answer.
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col)
            if (board().puzzle()[row][col] == 0) enter(row, col, mine[row][col]);
    tap("Check");
    EXPECT_TRUE(visible("winMenu"));
    EXPECT_THAT(player().sudokuk, Eq(1));
}

TEST_F(SudokuTest, DifficultyFiveLeavesFewBlanksAndTheMenuLeadsBack) {
    open("Sudoku");
    EXPECT_GE(blanks(), 1);
    EXPECT_LE(blanks(), 5);
    solve();
    tap("Check");
    EXPECT_THAT(player().sudokuk, Eq(1));
    tap("Menu");
    step(2);
    EXPECT_THAT(scene().name(), Eq("SudokuMenu"));
    tap("geri");
    step(2);
    EXPECT_THAT(scene().name(), Eq("AnaProfil"));
}

}  // namespace
}  // namespace tembarol::sudoku
