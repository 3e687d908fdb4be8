#pragma once

#include <optional>

#include "engine/ui/widget.h"

namespace tembarol::game2048 {

class GameManager7;

/// One kind of tile. Kind i merged with kind i gives kind i + 1.
struct TileState {
    Color backgroundColor, textColor;
    int number;  ///< Shown on the tile, and scored when a merge makes it.
};

/// A cell or a move. Moves have y up, while cells count their rows downward: up leads to a smaller row.
struct Coordinates {
    int x = 0, y = 0;
    bool operator==(const Coordinates&) const = default;
};
namespace direction {
inline constexpr Coordinates up{0, 1}, down{0, -1}, left{-1, 0}, right{1, 0};
}

class Tile;
class TileBoard;

struct TileCell {
    Coordinates coordinates;
    ui::Widget widget;
    Tile* tile = nullptr;
    bool empty() const { return tile == nullptr; }
};

/// The cells, row by row from the top; each row's cells from the left.
class TileGrid {
public:
    /// Takes its rows (each a `TileRow`) from the children of `grid` and its cells from theirs.
    explicit TileGrid(ui::Widget grid);

    int size() const { return static_cast<int>(cells_.size()); }
    int height() const { return height_; }
    int width() const { return height_ == 0 ? 0 : size() / height_; }
    /// Null outside the grid.
    TileCell* GetCell(int x, int y);
    TileCell* GetAdjacentCell(const TileCell& cell, Coordinates direction) {
        return GetCell(cell.coordinates.x + direction.x, cell.coordinates.y - direction.y);
    }
    /// Walks on from a random cell to the first empty one; null on a full grid.
    TileCell* GetRandomEmptyCell(Random& random);
    std::vector<TileCell>& cells() { return cells_; }

private:
    std::vector<TileCell> cells_;
    int height_ = 0;
};

/// A tile on the board: a coloured square with its number.
class Tile {
public:
    Tile(ui::Widget widget, const TileBoard& board) : widget_(widget), board_(board) {}

    const TileState* state = nullptr;
    TileCell* cell = nullptr;  ///< None while it slides into a merge.
    bool locked = false;       ///< Merged into in this move, so it takes no second merge.

    void SetState(const TileState& kind);
    void Spawn(TileCell& target);
    void MoveTo(TileCell& target);
    /// Slides into the tile on `target`, which it locks, and goes.
    void Merge(TileCell& target);
    ui::Widget widget() const { return widget_; }

private:
    void link(TileCell& target);
    void Animate(Vec3 to, bool merging);

    ui::Widget widget_;
    const TileBoard& board_;
};

/// The board: reads the moves, slides and merges the tiles, and tells the score keeper.
class TileBoard : public Behaviour {
public:
    struct Tuning {
        float slideSeconds = 0.1f;  ///< A tile's slide, and the wait after a move.
        float swipeDistance = 60;   ///< Canvas units that a touch travels before it is a move.
        float cellSize = 220, gap = 24;
    };

    TileBoard(Tuning tuning, std::vector<TileState> tileStates) : tuning_(tuning), tileStates_(std::move(tileStates)) {}

    Ref<GameManager7> gameManager;
    ui::Widget grid;   ///< Its children are the rows, and theirs the cells.
    ui::Widget layer;  ///< Where the tiles go, over the grid.

    bool waiting() const { return waiting_; }
    const std::vector<std::unique_ptr<Tile>>& tiles() const { return tiles_; }
    std::span<const TileState> tileStates() const { return tileStates_; }
    /// For a test or a replay: the tile kind on the cell, by its number; 0 when empty.
    int numberAt(int x, int y);
    /// A cell's place relative to the board's centre, where every tile is laid out.
    Vec3 placeOf(const TileCell& cell) const;
    float slideSeconds() const { return tuning_.slideSeconds; }

    void ClearBoard();
    void CreateTile();
    void Move(Coordinates direction, int startX, int incrementX, int startY, int incrementY);
    /// The four moves, with the walk that takes the tiles nearest the wall first.
    void moveUp() { Move(direction::up, 0, 1, 1, 1); }
    void moveDown() { Move(direction::down, 0, 1, grid_->height() - 2, -1); }
    void moveLeft() { Move(direction::left, 1, 1, 0, 1); }
    void moveRight() { Move(direction::right, grid_->width() - 2, -1, 0, 1); }
    bool CheckForGameOver();

    void onCreate() override;
    void update() override;

private:
    bool MoveTile(Tile& tile, Coordinates direction);
    bool CanMerge(const Tile& a, const Tile& b) const { return a.state == b.state && !b.locked; }
    void MergeTiles(Tile& a, Tile& b);
    int IndexOf(const TileState* kind) const;
    Sequence WaitForChanges();
    void readKeys();
    void readSwipe();

    Tuning tuning_;
    std::vector<TileState> tileStates_;
    std::optional<TileGrid> grid_;
    std::vector<std::unique_ptr<Tile>> tiles_;
    bool waiting_ = false;
    std::optional<Vec2> swipeStart_;  ///< Where the touch went down, until it has made its move.
};

}  // namespace tembarol::game2048
