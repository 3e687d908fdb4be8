#pragma once

#include <functional>
#include <unordered_set>

#include "engine/ui/widget.h"

namespace tembarol::snake {

/// What a cell shows.
enum class TileContent { Empty, Apple, Bonus, SnakesHead, SnakesBody, SnakesTail, SnakesBulge, SnakesL, SnakesLBulged };

/// A cell or a direction. The four directions have y up, while cells count their rows downward.
struct IntVector2 {
    int x = 0, y = 0;

    bool operator==(const IntVector2&) const = default;
    IntVector2 operator+(IntVector2 other) const { return {x + other.x, y + other.y}; }
    /// Rounds each component to the nearest integer, halves to even.
    static IntVector2 rounded(Vec2 direction);
};
struct IntVector2Hash {
    std::size_t operator()(IntVector2 cell) const { return static_cast<std::size_t>(cell.x ^ cell.y); }
};

namespace direction {
inline constexpr IntVector2 up{0, 1}, down{0, -1}, left{-1, 0}, right{1, 0};
}

/// The pictures of a cell's contents.
struct TileSprites {
    Picture empty, apple, head, body, tail, bulge, corner, cornerBulged;
    std::vector<Picture> bonuses;
};

/// One cell of the board.
class Tile3 {
public:
    Tile3(ui::Widget image, const TileSprites& sprites, Random& random)
        : image_(image), sprites_(&sprites), random_(&random) {}

    TileContent content() const { return content_; }
    /// Shows the content's picture upright.
    void Content(TileContent content);
    /// While hidden the cell looks empty, though it keeps its content.
    void ContentHidden(bool hidden);
    /// Degrees counter-clockwise.
    void ZRotation(float degrees);
    void Reset() { Content(TileContent::Empty); }
    ui::Widget image() const { return image_; }

private:
    ui::Widget image_;
    const TileSprites* sprites_;
    Random* random_;
    TileContent content_ = TileContent::Empty;
    Picture lastUsedImage;
};

/// The grid of cells, x to the right and y downward from the top left.
class Board {
public:
    struct Layout {
        int columns = 10, rows = 15;
        float margins = 20;  ///< Canvas units round the cells.
        float width = 1000;
        Color evenCell = Color::hex(0xA9E34B), oddCell = Color::hex(0x94D82D);  ///< The checks of the grass.
    };

    /// Lays the cells out on `parent`, which takes the board's size.
    Board(ui::Widget parent, Layout layout, const TileSprites& sprites, Random& random);

    int columns() const { return layout_.columns; }
    int rows() const { return layout_.rows; }
    float height() const { return heightFor(layout_); }
    static float heightFor(const Layout& layout) {
        return 2 * layout.margins + (layout.width - 2 * layout.margins) / layout.columns * layout.rows;
    }
    bool contains(IntVector2 cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < columns() && cell.y < rows(); }
    /// Throws `std::invalid_argument` outside the board.
    Tile3& operator[](IntVector2 cell);
    const Tile3& operator[](IntVector2 cell) const { return const_cast<Board&>(*this)[cell]; }
    /// Every cell, row by row from the top.
    std::vector<IntVector2> Positions() const;
    std::vector<IntVector2> EmptyPositions() const;
    void Reset();

private:
    Layout layout_;
    float cellSize_;
    std::vector<Tile3> tiles_;
};

/// The body, tail first and head last.
class Snake {
public:
    explicit Snake(Board& board) : board_(board) {}

    IntVector2 Head() const { return body_.back(); }
    const std::vector<IntVector2>& body() const { return body_; }
    /// Every body cell but the tail's, which the tail leaves as the head moves.
    bool WithoutTail(IntVector2 cell) const;
    IntVector2 NextHeadPosition(IntVector2 direction) const { return Head() + IntVector2{direction.x, -direction.y}; }
    /// `extend` keeps the tail where it is and leaves a bulge where the head ate.
    void Move(IntVector2 direction, bool extend);
    void Reset();
    void setHidden(bool hidden);

private:
    void draw();
    void drawMiddle(std::size_t index);

    Board& board_;
    std::vector<IntVector2> body_;
    std::unordered_set<IntVector2, IntVector2Hash> bulges;
};

/// The turns asked for, applied one per step.
class Controller {
public:
    IntVector2 NextDirection();
    IntVector2 LastDirection() const { return _lastDirection; }
    void Enqueue(IntVector2 direction);
    /// Empties the queue and heads up.
    void Reset();
    /// The turn for a tap on the left or the right half of the screen.
    static IntVector2 turned(IntVector2 from, bool toTheLeft);

private:
    std::vector<IntVector2> queue;
    IntVector2 _lastDirection = direction::up;
};

}  // namespace tembarol::snake
