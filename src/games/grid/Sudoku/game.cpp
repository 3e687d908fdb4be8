/*
 * Makes a sudoku, shows it and checks the player's answer. Board2 fills grid_ with a full
 * solution, copies it to puzzle_, blanks some cells and builds a button for each cell. A tap on a
 * blank cell selects it in InputButton and opens the number pad; the chosen digit goes back
 * through that cell to the board. The check reads puzzle_ alone, so it accepts a filling that
 * keeps the rules even if it differs from grid_.
 */
#include "games/grid/Sudoku/game.h"

#include "core/log.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/render/label.h"
#include "engine/scene/tween.h"
#include "games/grid/common/board.h"
#include "look/effects.h"

namespace tembarol::sudoku {
namespace {

constexpr Color entryColor = Color::bytes(0, 102, 187);
/// Tries of the solver before a seeding is given up and drawn again.
constexpr int solverBudget = 200000;

int draw(std::vector<int>& list, Random& random) {
    return list[static_cast<std::size_t>(random.below(static_cast<int>(list.size())))];
}

void remove(std::vector<int>& list, int value) {
    std::erase(list, value);
}

}  // namespace

void SudokuCell::SetValues(int newRow, int newCol, int newValue, std::string newId, Board2& board) {
    row = newRow;
    col = newCol;
    id = std::move(newId);
    board_ = board;
    log::debug("{}", widget.text());
    if (newValue != 0) {
        widget.setText(std::to_string(newValue));
        // A given digit is locked but keeps its normal look, and it gets no click handler, so it
        // can never become the selected cell.
        widget.as<ui::Button>().greys = false;
        widget.setInteractable(false).setColor(look::palette::mist);
        return;
    }
    widget.setText(" ");
    widget.find("Digit").as<Label>().style.color = entryColor;
    widget.onClick(*this, &SudokuCell::ButtonClicked);
}

void SudokuCell::ButtonClicked() {
    scene().require<InputButton>().ActivateInputButton(*this);
}

void SudokuCell::UpdateValue(int newValue) {
    value = newValue;
    // A 0 empties the cell on screen, and is passed to the board as the mark of a blank.
    widget.setText(newValue == 0 ? "" : std::to_string(newValue));
    board_->UpdatePuzzle(row, col, newValue);
    tween::punch(widget.object(), 0.12f);
}

void SudokuCell::setSelected(bool selected) {
    widget.setColor(selected ? look::palette::gold : look::palette::paper);
}

void InputButton::ActivateInputButton(SudokuCell& cell) {
    // The old cell is released before the new one is marked, so tapping the same cell twice leaves
    // it selected.
    if (lastCell) lastCell->setSelected(false);
    lastCell = cell;
    cell.setSelected(true);
    pad.show();
    playSound(*this, "pop");
}

void InputButton::ClickedButton(int num) {
    if (lastCell) lastCell->UpdateValue(num);
    wrongText.hide();
    close();
}

void InputButton::close() {
    if (lastCell) lastCell->setSelected(false);
    pad.hide();
}

void Board2::onStart() {
    frame->screenStart();
    widgets.winMenu.hide();
    // CreatePuzzle() looks for a filled cell for each blank, and with more than 81 blanks that
    // search would never end.
    difficulty_ = std::clamp(engine().service<PlayerSettings>().difficulty, 0, 81);
    // The order matters: the puzzle is cut from the finished grid, and the buttons show the
    // finished puzzle.
    CreateGrid();
    CreatePuzzle();
    CreateButtons();
}

bool Board2::ColumnContainsValue(int col, int value) const {
    for (int row = 0; row < 9; ++row)
        if (grid_[row][col] == value) return true;
    return false;
}

bool Board2::RowContainsValue(int row, int value) const {
    return std::ranges::find(grid_[row], value) != grid_[row].end();
}

bool Board2::SquareContainsValue(int row, int col, int value) const {
    // Integer division finds the box's first cell: row 7, column 4 gives 6 and 3.
    const int top = row / 3 * 3, left = col / 3 * 3;
    for (int r = top; r < top + 3; ++r)
        for (int c = left; c < left + 3; ++c)
            if (grid_[r][c] == value) return true;
    return false;
}

void Board2::CreateGrid() {
    // A seeding that cannot be completed is drawn again, so that the solution never keeps a blank.
    for (;;) {
        seedGrid();
        // Each seeding starts with a full budget; the solver counts it down across its whole
        // recursion.
        int budget = solverBudget;
        if (SolveSudoku(budget)) return;
        log::warning("Sudoku: a seeding could not be completed; drawing another");
    }
}

void Board2::seedGrid() {
    grid_ = {};
    // One list feeds the first column and the other the first row. Both lose the shared corner
    // digit, so neither line can repeat it.
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8, 9}, b = a;
    const int first = draw(a, random());
    grid_[0][0] = first;
    remove(a, first);
    remove(b, first);
    for (int row = 1; row < 9; ++row) {
        const int d = draw(a, random());
        grid_[row][0] = d;
        remove(a, d);
    }
    for (int col = 1; col < 9; ++col) {
        // Drawing from b rules out repeats in the row. Only columns 1 and 2 also lie in the top
        // left box, which already holds the column's first three digits, so only they need the
        // extra test.
        int d = draw(b, random());
        while (col <= 2 && SquareContainsValue(0, 0, d)) d = draw(b, random());
        grid_[0][col] = d;
        remove(b, d);
    }
    // Seeds the diagonal of the bottom right box. The top right and bottom left boxes hold three
    // digits each and this box at most two, so at least one of nine digits is free and the draw
    // ends.
    for (const int diagonal : {6, 7, 8}) {
        int d = random().between(1, 9);
        while (SquareContainsValue(0, 8, d) || SquareContainsValue(8, 0, d) || SquareContainsValue(8, 8, d))
            d = random().between(1, 9);
        grid_[diagonal][diagonal] = d;
    }
}

bool Board2::SolveSudoku(int& budget) {
    int emptyRow = -1, emptyCol = -1;
    // The scan runs on to the last blank, so the grid is filled from the bottom right backwards.
    // The seeding leaves 81 - 20 = 61 blanks, which bounds the depth of the recursion.
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col)
            if (grid_[row][col] == 0) emptyRow = row, emptyCol = col;
    if (emptyRow < 0) return true;
    for (int digit = 1; digit <= 9; ++digit) {
        // The budget is shared by reference, so once it runs out every level above fails at its
        // next digit and the whole attempt unwinds quickly.
        if (--budget < 0) return false;
        if (!CheckAll(emptyRow, emptyCol, digit)) continue;
        grid_[emptyRow][emptyCol] = digit;
        if (SolveSudoku(budget)) return true;
        // Cleared again so that the level above tries its next digit on an unchanged grid.
        grid_[emptyRow][emptyCol] = 0;
    }
    return false;
}

void Board2::CreatePuzzle() {
    puzzle_ = grid_;
    for (int blank = 0; blank < difficulty_; ++blank) {
        int row = 0, col = 0;
        // Draws again when the cell is already blank, so each pass removes exactly one digit.
        do {
            row = random().below(9);
            col = random().below(9);
        } while (puzzle_[row][col] == 0);
        puzzle_[row][col] = 0;
    }
    // Every digit but two is left shown somewhere, which gives the player a start.
    std::vector<int> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Shuffled so that chance decides which missing digits come back. The loop below strikes out
    // the digits still shown, but does not test the last in the list.
    RandomizeList(digits);
    for (const auto& line : puzzle_)
        for (const int value : line)
            for (std::size_t p = 0; p + 1 < digits.size(); ++p)
                if (digits[p] == value) digits.erase(digits.begin() + static_cast<std::ptrdiff_t>(p));
    // Puts back one cell for each missing digit until two are left, so there may be fewer blanks
    // than difficulty_: with 81, all nine digits are missing, seven return and 74 cells stay
    // blank.
    while (digits.size() > 2) {
        const int row = random().below(9), col = random().below(9);
        if (grid_[row][col] != digits.front()) continue;
        puzzle_[row][col] = grid_[row][col];
        digits.erase(digits.begin());
    }
}

void Board2::RandomizeList(std::vector<int>& list) {
    // Swaps each place with itself or a later one, so the list keeps the same digits in a new
    // order.
    for (std::size_t i = 0; i + 1 < list.size(); ++i)
        std::swap(
            list[i],
            list[static_cast<std::size_t>(random().between(static_cast<int>(i), static_cast<int>(list.size()) - 1))]);
}

void Board2::CreateButtons() {
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) {
            // The boxes are numbered row by row: row 4, column 7 gives 3 + 2 = 5.
            const ui::Widget square = widgets.squares[static_cast<std::size_t>(row / 3 * 3 + col / 3)];
            const ui::Widget button = cellTemplate(square, fmt::format("{}{}", row, col));
            auto& cell = button.object().attach<SudokuCell>();
            cell.widget = button;
            cell.SetValues(row, col, puzzle_[row][col], fmt::format("{},{}", row, col), *this);
        }
}

bool Board2::CheckGrid() const {
    for (int i = 0; i < 9; ++i) {
        std::array<bool, 10> inRow{}, inColumn{}, inSquare{};
        for (int j = 0; j < 9; ++j) {
            const int across = puzzle_[i][j], down = puzzle_[j][i];
            // Here i is the box and j the cell within it: i = 5, j = 7 gives row 3 + 2 = 5 and
            // column 6 + 1 = 7.
            const int boxed = puzzle_[i / 3 * 3 + j / 3][i % 3 * 3 + j % 3];
            // Runs before the arrays are indexed: it keeps the index within their ten places and
            // also turns down a grid with a blank, which is 0.
            for (const int digit : {across, down, boxed})
                if (digit < 1 || digit > 9) return false;
            // The exchange marks the digit and returns whether it was marked before, so a true
            // result means a repeat.
            if (std::exchange(inRow[across], true) || std::exchange(inColumn[down], true) ||
                std::exchange(inSquare[boxed], true))
                return false;
        }
    }
    return true;
}

void Board2::CheckComplete() {
    // An unfinished grid gets the same answer as a wrong one, and the player can go on from there.
    if (!CheckGrid()) {
        widgets.loseText.show();
        tween::shake(widgets.loseText.object(), 16);
        playSound(*this, "wrong");
        return;
    }
    widgets.winMenu.show();
    // A puzzle is won once, however often its check is pressed.
    if (std::exchange(won_, true)) return;
    frame->win();
}

}  // namespace tembarol::sudoku
