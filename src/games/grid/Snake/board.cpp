/*
 * Holds the snake's grid, its body and its queue of turns, with the rules for picturing each
 * segment. A move adds a head cell, drops the tail cell unless the snake grows, and then redraws
 * the whole body onto the board's tiles. Directions have y up while rows count downward, so y is
 * flipped wherever the two meet, in NextHeadPosition and sideOf. Collisions are not checked by
 * Move; contains and WithoutTail answer those questions for the caller.
 */
#include "games/grid/Snake/board.h"

#include <cmath>
#include <stdexcept>

#include "core/random.h"

namespace tembarol::snake {

// For example, (0.8, 0.3) becomes (1, 0), while (0.5, 0.5) becomes (0, 0).
IntVector2 IntVector2::rounded(Vec2 direction) {
    return {static_cast<int>(std::nearbyint(direction.x)), static_cast<int>(std::nearbyint(direction.y))};
}

void Tile3::Content(TileContent content) {
    content_ = content;
    const TileSprites& s = *sprites_;
    switch (content) {
        case TileContent::Empty: lastUsedImage = s.empty; break;
        case TileContent::Apple: lastUsedImage = s.apple; break;
        // Draws a new picture on each call, so setting Bonus again on the same cell may change its
        // look.
        case TileContent::Bonus: lastUsedImage = RandomElement(s.bonuses, *random_); break;
        case TileContent::SnakesHead: lastUsedImage = s.head; break;
        case TileContent::SnakesBody: lastUsedImage = s.body; break;
        case TileContent::SnakesTail: lastUsedImage = s.tail; break;
        case TileContent::SnakesBulge: lastUsedImage = s.bulge; break;
        case TileContent::SnakesL: lastUsedImage = s.corner; break;
        case TileContent::SnakesLBulged: lastUsedImage = s.cornerBulged; break;
    }
    // This also ends any hiding by ContentHidden, so a snake that is redrawn while hidden becomes
    // visible.
    image_.setPicture(lastUsedImage).show(content != TileContent::Empty);
    // Drops the turn left by the previous content. Callers that want a turn must therefore set it
    // after the content.
    ZRotation(0);
}

void Tile3::ContentHidden(bool hidden) {
    image_.show(!hidden && content_ != TileContent::Empty);
}

void Tile3::ZRotation(float degrees) {
    image_.object().turned(degrees);
}

// With the default layout a cell is (1000 - 40) / 10 = 96 wide and the board 40 + 96 * 15 = 1480
// high. The tiles keep pointers to sprites and random, so both must outlive the board.
Board::Board(ui::Widget parent, Layout layout, const TileSprites& sprites, Random& random)
    : layout_(layout), cellSize_((layout.width - 2 * layout.margins) / layout.columns) {
    parent.size(layout.width, height());
    tiles_.reserve(static_cast<std::size_t>(columns() * rows()));
    // Row by row, because the lookups expect a cell at x + y * columns: (5, 13) on ten columns is
    // tile 135.
    for (int y = 0; y < rows(); ++y) {
        for (int x = 0; x < columns(); ++x) {
            const std::string name = std::to_string(x) + "," + std::to_string(y);
            const Color grass = (x + y) % 2 == 0 ? layout.evenCell : layout.oddCell;
            const ui::Widget cell = parent.panel(name, {.color = grass})
                                        .left(layout.margins + cellSize_ * static_cast<float>(x))
                                        .top(layout.margins + cellSize_ * static_cast<float>(y))
                                        .size(cellSize_)
                                        .passThrough();
            // A touch larger than the cell, so that the segments meet without seams.
            tiles_.emplace_back(cell.image("Content", {}).size(cellSize_ * 1.02f).hide(), sprites, random);
        }
    }
}

Tile3& Board::operator[](IntVector2 cell) {
    if (cell.x < 0 || cell.x >= columns())
        throw std::invalid_argument("x coordinate must be between 0 and the number of columns.");
    if (cell.y < 0 || cell.y >= rows())
        throw std::invalid_argument("y coordinate must be between 0 and the number of rows.");
    return tiles_[static_cast<std::size_t>(cell.x + cell.y * columns())];
}

std::vector<IntVector2> Board::Positions() const {
    std::vector<IntVector2> all;
    for (int y = 0; y < rows(); ++y)
        for (int x = 0; x < columns(); ++x) all.push_back({x, y});
    return all;
}

// The list is empty when the board is full, so check it before picking a cell from it.
std::vector<IntVector2> Board::EmptyPositions() const {
    std::vector<IntVector2> empty;
    for (const IntVector2 cell : Positions())
        if (tiles_[static_cast<std::size_t>(cell.x + cell.y * columns())].content() == TileContent::Empty)
            empty.push_back(cell);
    return empty;
}

void Board::Reset() {
    for (Tile3& tile : tiles_) tile.Reset();
}

bool Snake::WithoutTail(IntVector2 cell) const {
    // Starts past the tail at index 0. The second test also passes over a later segment that
    // shares the tail's cell.
    for (std::size_t i = 1; i < body_.size(); ++i)
        if (body_[i] == cell && body_[i] != body_.front()) return true;
    return false;
}

// The new head must lie on the board, or drawing it throws after the body has already changed.
// From the start position, up without growing turns (5, 13)...(5, 9) into (5, 12)...(5, 8).
void Snake::Move(IntVector2 direction, bool extend) {
    const IntVector2 next = NextHeadPosition(direction);
    body_.push_back(next);
    if (extend) {
        // The bulge stays with the cell, not the segment. It is covered by the head at first,
        // shows once the body passes over it and is dropped when the tail leaves.
        bulges.insert(next);
    } else {
        const IntVector2 tail = body_.front();
        bulges.erase(tail);
        // Has to come before draw: when the head enters the cell the tail is leaving, the head's
        // picture must be the one that stays.
        board_[tail].Content(TileContent::Empty);
        body_.erase(body_.begin());
    }
    draw();
}

void Snake::Reset() {
    // Clears the old cells while body_ still lists them. On the first call the body is empty and
    // nothing is cleared.
    for (const IntVector2 cell : body_) board_[cell].Content(TileContent::Empty);
    // Five cells in a column with the head on top, ready for the upward start that
    // Controller::Reset queues. The board needs at least 6 columns and 14 rows.
    body_ = {{5, 13}, {5, 12}, {5, 11}, {5, 10}, {5, 9}};
    bulges.clear();
    draw();
}

void Snake::setHidden(bool hidden) {
    for (const IntVector2 cell : body_) board_[cell].ContentHidden(hidden);
}

namespace {

/// Where `neighbour` lies from `cell` on the screen, as a direction with y up.
IntVector2 sideOf(IntVector2 cell, IntVector2 neighbour) {
    // From (5, 9) to (5, 10) is one row further down, which gives (0, -1), direction::down.
    return {neighbour.x - cell.x, cell.y - neighbour.y};
}

/// The turn of a head or a tail whose one neighbour lies on that side; the pictures join at their bottom.
float endRotation(IntVector2 side) {
    // Unturned, the join points down. Turning counter-clockwise by 90 brings it to the right, and
    // by 180 to the top.
    if (side == direction::up) return 180;
    if (side == direction::right) return 90;
    if (side == direction::left) return -90;
    return 0;
}

/// The turn of a corner, whose picture joins the right and the top.
float cornerRotation(IntVector2 a, IntVector2 b) {
    // The order of a and b does not matter. A quarter turn takes right to top and top to left,
    // hence 90 for a corner joining top and left.
    const bool right = a == direction::right || b == direction::right;
    const bool above = a == direction::up || b == direction::up;
    if (right && above) return 0;
    if (above) return 90;
    if (!right) return 180;
    return 270;
}

}  // namespace

// Needs at least two cells, since head and tail are each turned toward their neighbour.
void Snake::draw() {
    const IntVector2 head = body_.back();
    board_[head].Content(TileContent::SnakesHead);
    board_[head].ZRotation(endRotation(sideOf(head, body_[body_.size() - 2])));
    const IntVector2 tail = body_.front();
    board_[tail].Content(TileContent::SnakesTail);
    board_[tail].ZRotation(endRotation(sideOf(tail, body_[1])));
    for (std::size_t i = 1; i + 1 < body_.size(); ++i) drawMiddle(i);
}

void Snake::drawMiddle(std::size_t index) {
    const IntVector2 cell = body_[index];
    const IntVector2 towardHead = body_[index + 1], towardTail = body_[index - 1];
    const bool bulged = bulges.contains(cell);
    Tile3& tile = board_[cell];
    // Neighbours that share a column or a row make a straight piece. Its picture runs up and down,
    // so a row needs a quarter turn.
    if (towardHead.x == towardTail.x || towardHead.y == towardTail.y) {
        tile.Content(bulged ? TileContent::SnakesBulge : TileContent::SnakesBody);
        tile.ZRotation(towardHead.x == towardTail.x ? 0 : 90);
        return;
    }
    tile.Content(bulged ? TileContent::SnakesLBulged : TileContent::SnakesL);
    // For cell (5, 5) with the head side at (6, 5) and the tail side at (5, 6), the sides are
    // right and down, which gives 270.
    tile.ZRotation(cornerRotation(sideOf(cell, towardHead), sideOf(cell, towardTail)));
}

IntVector2 Controller::NextDirection() {
    // With no turn waiting, the snake keeps going the way it was last told.
    if (queue.empty()) return _lastDirection;
    const IntVector2 next = queue.front();
    queue.erase(queue.begin());
    return next;
}

void Controller::Enqueue(IntVector2 direction) {
    queue.push_back(direction);
    // This is the newest direction asked for, which may still be waiting in the queue, so two
    // quick turns can build on each other.
    _lastDirection = direction;
}

void Controller::Reset() {
    queue.clear();
    // Queueing up also resets _lastDirection, which clearing the queue alone would leave at the
    // old heading.
    Enqueue(direction::up);
}

IntVector2 Controller::turned(IntVector2 from, bool toTheLeft) {
    // A left turn takes up to left, left to down, down to right and right to up.
    const IntVector2 left{-from.y, from.x};
    // A right turn is the reverse of the left one: from up, left is (-1, 0) and right is (1, 0).
    return toTheLeft ? left : IntVector2{-left.x, -left.y};
}

}  // namespace tembarol::snake
