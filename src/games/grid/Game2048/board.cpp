/*
 * Runs the board's rules and shows them: a key or swipe becomes a Move, which walks the tiles from
 * the wall outward and slides or merges each. The rules change at once, while the pictures take
 * slideSeconds to catch up. If anything changed, WaitForChanges holds back further moves for that
 * time, then unlocks the tiles, adds a new one and checks for the end. Cells and tiles point at
 * each other, and the board's list owns the tiles.
 */
#include "games/grid/Game2048/board.h"

#include "core/random.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/scene/tween.h"
#include "games/grid/Game2048/game.h"

namespace tembarol::game2048 {

// The width is later taken as cells divided by rows, so every row needs the same number of cells.
// Tiles keep pointers into cells_, so it must not grow after this.
TileGrid::TileGrid(ui::Widget grid) {
    const std::vector<Object*> rows = grid.object().children();
    height_ = static_cast<int>(rows.size());
    for (int y = 0; y < height_; ++y) {
        const std::vector<Object*> row = rows[static_cast<std::size_t>(y)]->children();
        for (int x = 0; x < static_cast<int>(row.size()); ++x)
            cells_.push_back({.coordinates = {x, y}, .widget = ui::Widget(row[static_cast<std::size_t>(x)])});
    }
}

TileCell* TileGrid::GetCell(int x, int y) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return nullptr;
    // Row by row: on a grid 4 wide, x = 2, y = 1 is cell 6.
    return &cells_[static_cast<std::size_t>(x + y * width())];
}

TileCell* TileGrid::GetRandomEmptyCell(Random& random) {
    const int start = random.below(size());
    for (int offset = 0; offset < size(); ++offset) {
        // Wraps round the end: from 14 on 16 cells it tries 14, 15, 0, 1 and so on, so each cell
        // is seen once.
        TileCell& cell = cells_[static_cast<std::size_t>((start + offset) % size())];
        if (cell.empty()) return &cell;
    }
    return nullptr;
}

void Tile::SetState(const TileState& kind) {
    // Kept as a pointer and compared by address in CanMerge and IndexOf, so the kind must be an
    // element of the board's own list, not a copy.
    state = &kind;
    widget_.setColor(kind.backgroundColor);
    widget_.find("Number").setText(std::to_string(kind.number)).as<Label>().style.color = kind.textColor;
}

void Tile::link(TileCell& target) {
    // The old cell is released first, or it would still seem occupied.
    if (cell) cell->tile = nullptr;
    cell = &target;
    target.tile = this;
}

void Tile::Spawn(TileCell& target) {
    link(target);
    widget_.object().position = board_.placeOf(target);
    tween::popIn(widget_.object());
}

void Tile::MoveTo(TileCell& target) {
    link(target);
    Animate(board_.placeOf(target), false);
}

void Tile::Merge(TileCell& target) {
    // Does not link to the target: that cell keeps the tile already on it, which becomes the
    // merged one.
    if (cell) cell->tile = nullptr;
    cell = nullptr;
    target.tile->locked = true;
    Animate(board_.placeOf(target), true);
}

void Tile::Animate(Vec3 to, bool merging) {
    Object& object = widget_.object();
    const Vec3 from = object.position;
    // The slide holds the picture, not this Tile, because MergeTiles frees a merging Tile while
    // its picture is still on the way.
    Ref<Object> tile(&object);
    tween::run(object, {.seconds = board_.slideSeconds(), .ease = Ease::Linear}, [tile, from, to, merging](float t) {
        tile->position = lerp(from, to, t);
        if (t >= 1 && merging) tile->destroy();
    });
}

void TileBoard::onCreate() {
    // The grid is a field set after construction, so the cells can only be read here.
    grid_.emplace(grid);
    tiles_.reserve(16);
}

Vec3 TileBoard::placeOf(const TileCell& cell) const {
    // With cells of 220 and a gap of 24 the pitch is 244. On a 4 by 4 grid the top left cell lies
    // at x = -366, y = 366; y is turned over because rows count downward.
    const float pitch = tuning_.cellSize + tuning_.gap;
    const float x = (static_cast<float>(cell.coordinates.x) - static_cast<float>(grid_->width() - 1) / 2) * pitch;
    const float y = (static_cast<float>(grid_->height() - 1) / 2 - static_cast<float>(cell.coordinates.y)) * pitch;
    return {x, y, 0};
}

int TileBoard::numberAt(int x, int y) {
    const TileCell* cell = grid_->GetCell(x, y);
    return cell && cell->tile ? cell->tile->state->number : 0;
}

void TileBoard::ClearBoard() {
    // The cells' pointers go first, since the tiles they point to are freed below.
    for (TileCell& cell : grid_->cells()) cell.tile = nullptr;
    for (const auto& tile : tiles_) tile->widget().object().destroy();
    tiles_.clear();
}

void TileBoard::CreateTile() {
    TileCell* cell = grid_->GetRandomEmptyCell(random());
    if (!cell) return;
    const ui::Widget widget = layer.panel("Tile", {.radius = 28, .lip = 10}).size(tuning_.cellSize).passThrough();
    widget.label("Number", "", {.size = 100, .bold = true, .wrap = false}).inset(8, 18);
    // The list holds pointers, so this reference and the cells' own stay good when the list grows.
    auto& tile = *tiles_.emplace_back(std::make_unique<Tile>(widget, *this));
    tile.SetState(tileStates_.front());
    tile.Spawn(*cell);
}

void TileBoard::update() {
    readKeys();
    readSwipe();
}

void TileBoard::readKeys() {
    // Keys pressed during the wait are dropped, not kept for later.
    if (waiting_) return;
    auto pressed = [&](KeyCode arrow, char letter) {
        return input().pressed(arrow) || input().pressed(static_cast<KeyCode>(letter));
    };
    if (pressed(KeyCode::Up, 'w'))
        moveUp();
    else if (pressed(KeyCode::Left, 'a'))
        moveLeft();
    else if (pressed(KeyCode::Down, 's'))
        moveDown();
    else if (pressed(KeyCode::Right, 'd'))
        moveRight();
}

void TileBoard::readSwipe() {
    // One swipe is one move: the first frame in which the touch has come far enough, outside the wait.
    if (input().pressed() && !input().onControl) swipeStart_ = input().position();
    // Lifting the finger before the distance is reached cancels the swipe.
    if (!input().held()) swipeStart_.reset();
    // The start is kept through the wait, so a touch still held afterwards can make its move then.
    if (!swipeStart_ || waiting_) return;
    const Vec2 travel = input().position() - *swipeStart_;
    if (glm::length(travel) < tuning_.swipeDistance) return;
    swipeStart_.reset();
    // The longer axis decides; an exact diagonal counts as vertical.
    if (std::abs(travel.x) > std::abs(travel.y))
        travel.x > 0 ? moveRight() : moveLeft();
    else
        travel.y > 0 ? moveUp() : moveDown();
}

void TileBoard::Move(Coordinates direction, int startX, int incrementX, int startY, int incrementY) {
    // MoveTile stands left of the ||, so it runs for each tile even after one has changed. The
    // walk begins one line off the wall, where a tile can first move. A row of 2 2 2 2 moved left
    // gives 4 4: the second joins the first, the third slides next to it and the fourth joins the
    // third.
    bool changed = false;
    for (int x = startX; x >= 0 && x < grid_->width(); x += incrementX)
        for (int y = startY; y >= 0 && y < grid_->height(); y += incrementY)
            if (TileCell* cell = grid_->GetCell(x, y); cell && cell->tile)
                changed = MoveTile(*cell->tile, direction) || changed;
    // A move that shifts nothing costs nothing: no sound, no wait and no new tile.
    if (!changed) return;
    playSound(*this, "swap", {.volume = 0.5f});
    run(WaitForChanges());
}

bool TileBoard::MoveTile(Tile& tile, Coordinates direction) {
    TileCell* lastEmpty = nullptr;
    for (TileCell* next = grid_->GetAdjacentCell(*tile.cell, direction); next;
         next = grid_->GetAdjacentCell(*next, direction)) {
        if (next->tile) {
            if (CanMerge(tile, *next->tile)) {
                // The sliding tile no longer exists after this call, so it must not be touched
                // again.
                MergeTiles(tile, *next->tile);
                return true;
            }
            break;
        }
        lastEmpty = next;
    }
    if (!lastEmpty) return false;
    tile.MoveTo(*lastEmpty);
    return true;
}

void TileBoard::MergeTiles(Tile& a, Tile& b) {
    const auto found = std::ranges::find_if(tiles_, [&](const auto& tile) { return tile.get() == &a; });
    // Taken out of the list at once, so the tile count is right before the picture has arrived;
    // the Tile itself ends with this function.
    std::unique_ptr<Tile> merging = std::move(*found);
    tiles_.erase(found);
    TileCell& target = *b.cell;
    merging->Merge(target);
    const int last = static_cast<int>(tileStates_.size()) - 1;
    // Two tiles of the last kind merge into that same kind, as there is none above it.
    const TileState& kind = tileStates_[static_cast<std::size_t>(std::clamp(IndexOf(b.state) + 1, 0, last))];
    b.SetState(kind);
    tween::punch(b.widget().object(), 0.15f);
    playSound(*this, "merge", {.pitch = 0.8f + 0.05f * static_cast<float>(IndexOf(&kind))});
    // The sliding picture destroys itself when it arrives; the rules are done with it now.
    gameManager->IncreaseScore(kind.number, b.widget());
}

int TileBoard::IndexOf(const TileState* kind) const {
    for (std::size_t i = 0; i < tileStates_.size(); ++i)
        if (&tileStates_[i] == kind) return static_cast<int>(i);
    return -1;
}

Sequence TileBoard::WaitForChanges() {
    waiting_ = true;
    co_await seconds(tuning_.slideSeconds);
    waiting_ = false;
    // Unlocked before the check below, because CanMerge refuses a locked tile and a possible move
    // would be overlooked.
    for (const auto& tile : tiles_) tile->locked = false;
    // The new tile comes before the check, since it may fill the last cell.
    if (static_cast<int>(tiles_.size()) != grid_->size()) CreateTile();
    if (CheckForGameOver()) gameManager->GameOver();
}

bool TileBoard::CheckForGameOver() {
    // An empty cell always leaves a move. Past this line the grid is full, so the neighbours below
    // can be read without testing for a tile.
    if (static_cast<int>(tiles_.size()) != grid_->size()) return false;
    for (const auto& tile : tiles_)
        for (const Coordinates side : {direction::up, direction::down, direction::left, direction::right})
            if (const TileCell* next = grid_->GetAdjacentCell(*tile->cell, side); next && CanMerge(*tile, *next->tile))
                return false;
    return true;
}

}  // namespace tembarol::game2048
