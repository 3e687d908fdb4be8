#pragma once

#include <array>

#include "games/frame/game_reward_frame.h"

namespace tembarol::sudoku {

using Grid = std::array<std::array<int, 9>, 9>;

/// The chosen difficulty, for as long as the app runs: `engine().service<PlayerSettings>()`.
struct PlayerSettings {
    int difficulty = 5;  ///< Cells to blank.
};

class Board2;

/// One cell: a given digit, or a button that opens the pad.
class SudokuCell : public Behaviour {
public:
    int row = 0, col = 0;
    int value = 0;   ///< The player's digit; 0 for none.
    std::string id;  ///< "row,col".
    ui::Widget widget;

    void SetValues(int row, int col, int value, std::string id, Board2& board);
    void UpdateValue(int newValue);
    void setSelected(bool selected);

private:
    void ButtonClicked();

    Ref<Board2> board_;
};

/// The number pad, shown over the board while a cell is edited.
class InputButton : public Behaviour {
public:
    ui::Widget pad;
    ui::Widget wrongText;  ///< Hidden after every entry.

    void ActivateInputButton(SudokuCell& cell);
    void ClickedButton(int num);
    void close();

    void onStart() override { close(); }

private:
    Ref<SudokuCell> lastCell;
};

/// Makes the puzzle, lays out its cells and checks the player's grid.
class Board2 : public Behaviour {
public:
    struct Widgets {
        std::array<ui::Widget, 9> squares;  ///< The boxes, row by row: `square00` to `square22`.
        ui::Widget winMenu, loseText;
    };

    Widgets widgets;
    Ref<GameRewardFrame> frame;
    /// Makes one cell's button inside its box; the board gives it its digit.
    std::function<ui::Widget(ui::Widget square, std::string name)> cellTemplate;

    const Grid& solution() const { return grid_; }
    const Grid& puzzle() const { return puzzle_; }

    void UpdatePuzzle(int row, int col, int value) { puzzle_[row][col] = value; }
    void CheckComplete();

    // The rules, read from `grid`.
    bool ColumnContainsValue(int col, int value) const;
    bool RowContainsValue(int row, int value) const;
    bool SquareContainsValue(int row, int col, int value) const;
    bool CheckAll(int row, int col, int value) const {
        return !ColumnContainsValue(col, value) && !RowContainsValue(row, value) &&
               !SquareContainsValue(row, col, value);
    }

    void onStart() override;

private:
    void CreateGrid();
    void seedGrid();
    /// False when the grid cannot be completed, or not within `budget` tries.
    bool SolveSudoku(int& budget);
    void CreatePuzzle();
    void CreateButtons();
    void RandomizeList(std::vector<int>& list);
    /// The grid is full and breaks no rule: any such grid is a solution.
    bool CheckGrid() const;

    Grid grid_{};
    Grid puzzle_{};
    int difficulty_ = 5;
    bool won_ = false;
};

}  // namespace tembarol::sudoku
