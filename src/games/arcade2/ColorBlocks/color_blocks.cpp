// The board: its tiles, the groups that a tap breaks, and the columns that close up.
#include "games/arcade2/ColorBlocks/color_blocks.h"

#include <set>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/scene/tween.h"
#include "look/effects.h"
#include "shell/text/design_texts.h"

namespace tembarol::color_blocks {
namespace {

using namespace look;

void play(const Behaviour& caller, std::string_view clip, float pitch = 1) {
    playSound(caller, fmt::format("ColorBlocks/{}", clip), {.pitch = pitch});
}

// Cells are one unit apart, with row 0 at the bottom. Board::update inverts this to turn a touch
// into a cell, so the two must change together.
Vec3 cellPosition(int column, int row) {
    return {Grid::left + static_cast<float>(column), Grid::bottom + static_cast<float>(row), 0};
}

}  // namespace

IntKey bestKey(int mode) {
    // Mode 1 has a best score of its own; every other mode shares the standard one.
    return mode == 1 ? bestScoreTime : bestScoreStandard;
}

Vars& vars(const Behaviour& caller) {
    return caller.engine().service<Vars>();
}

Color TileColor::of(int index) {
    static const std::array<Color, 5> colours = {Color{0.2f, 0.7f, 0.9f, 1}, Color{0.6f, 0.8f, 0, 1},
                                                 Color{1, 0.26f, 0.26f, 1}, Color{1, 0.73f, 0.2f, 1},
                                                 Color{0.6f, 0.4f, 0.8f, 1}};
    // An index outside the table takes the nearest end: -1 gives the first colour and 7 the last.
    return colours[static_cast<std::size_t>(std::clamp(index, 0, 4))];
}

// ---------------------------------------------------------------------------------------------------------------
// The board.

Object& Board::makeTile(int column, int row, int colour) {
    // The tile is neither stored in columns nor counted; the caller does both. ClearTheScene finds
    // tiles by this tag.
    Object& tile = scene().add("tile").tagged("tile");
    tile.position = cellPosition(column, row);
    tile.attach<Sprite>("games/ColorBlocks/tile", Vec2{0.96f}, 2).tint = TileColor::of(colour);
    tile.attach<TileColor>(colour);
    return tile;
}

int Board::colourAt(int column, int row) const {
    // The answer is -1 off the board, in an emptied slot and in rows above the visible ones. Tiles
    // waiting above the board therefore never join a group or count as a move.
    if (column < 0 || column >= static_cast<int>(columns.size())) return -1;
    const auto& stack = columns[static_cast<std::size_t>(column)];
    if (row < 0 || row >= std::min(static_cast<int>(stack.size()), Grid::rows)) return -1;
    const Object* tile = stack[static_cast<std::size_t>(row)].get();
    return tile ? tile->get<TileColor>()->tileColor : -1;
}

void Board::Init() {
    // Clearing comes first, as it also stops delayed work meant for the old board.
    ClearTheScene();
    Vars& run = vars(*this);
    run.numberOfTiles = 0;
    columns.assign(Grid::columns, {});
    for (int column = 0; column < Grid::columns; ++column)
        for (int row = 0; row < Grid::rows; ++row) {
            Object& tile = makeTile(column, row, random().below(run.color));
            columns[static_cast<std::size_t>(column)].emplace_back(&tile);
            tile.scale = Vec3{0.01f};
            // The delay grows along the diagonal, so the board appears from the bottom left:
            // column 3, row 4 starts after 0.105 s.
            tween::scale(tile, Vec3{1}, {.seconds = 0.25f, .delay = 0.015f * static_cast<float>(column + row)});
            run.numberOfTiles += 1;
        }
    levelIndicatorSlider.fill.setFill(0);
}

// Each inner list is one column from the bottom up. Colours must not be negative, because colourAt
// uses -1 for no tile.
void Board::load(const std::vector<std::vector<int>>& colours) {
    ClearTheScene();
    Vars& run = vars(*this);
    run.numberOfTiles = 0;
    for (std::size_t column = 0; column < colours.size(); ++column) {
        columns.emplace_back();
        for (std::size_t row = 0; row < colours[column].size(); ++row) {
            columns.back().emplace_back(
                &makeTile(static_cast<int>(column), static_cast<int>(row), colours[column][row]));
            run.numberOfTiles += 1;
        }
    }
}

void Board::ClearTheScene() {
    // A settle or game over still waiting would otherwise act on the next board.
    for (const Job& job : pending_) job.stop();
    pending_.clear();
    for (Object* tile : scene().findTagged("tile")) tile->destroy();
    for (Object* popup : scene().findTagged("score")) popup->destroy();
    columns.clear();
}

// A flood fill over the four neighbours. Cells are marked as seen when they are pushed, so none is
// listed twice. A lone tile gives a group of one, and a cell without a tile gives an empty list.
std::vector<std::pair<int, int>> Board::groupAt(int column, int row) const {
    const int colour = colourAt(column, row);
    std::vector<std::pair<int, int>> group;
    if (colour < 0) return group;
    std::vector<std::pair<int, int>> open{{column, row}};
    std::set<std::pair<int, int>> seen{{column, row}};
    while (!open.empty()) {
        const auto [c, r] = open.back();
        open.pop_back();
        group.emplace_back(c, r);
        for (const auto& [dc, dr] : {std::pair{-1, 0}, {1, 0}, {0, 1}, {0, -1}}) {
            const std::pair next{c + dc, r + dr};
            if (colourAt(next.first, next.second) == colour && seen.insert(next).second) open.push_back(next);
        }
    }
    return group;
}

void Board::update() {
    if (!input().pressed() || input().onControl) return;
    const Camera* camera = activeCamera(scene());
    if (!camera || columns.empty()) return;
    const Vec2 at = camera->screenToWorld(input().position());
    // Rounding picks the nearest cell centre: 2.4 units right of Grid::left is column 2, and 2.6
    // is column 3. Touches off the board are turned away by colourAt in tap.
    tap(static_cast<int>(std::lround(at.x - Grid::left)), static_cast<int>(std::lround(at.y - Grid::bottom)));
}

void Board::tap(int column, int row) {
    Vars& run = vars(*this);
    run.restart = 0;
    if (run.pause == 1 || !run.canDestoryTiles) return;
    if (colourAt(column, row) < 0) return;
    // Taps stay locked until settle runs, even after a tap on a single tile, because the columns
    // may have holes until then.
    run.canDestoryTiles = false;
    const std::vector<std::pair<int, int>> group = groupAt(column, row);
    if (group.size() >= 2) {
        // The colour has to be read before the loop, which empties the tapped slot too.
        const Color tint = TileColor::of(colourAt(column, row));
        for (const auto& [c, r] : group) {
            Ref<Object>& tile = columns[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
            burst(scene(), tile->position,
                  {.colors = {tint, tint, palette::white},
                   .count = 10,
                   .lifetime = {0.3f, 0.7f},
                   .speed = {1.5f, 5},
                   .size = {0.15f, 0.35f}});
            tile->destroy();
            // The slot is emptied but not erased, so the other rows listed in the group keep their
            // indices.
            tile = Ref<Object>();
            run.combo += 1;
            run.numberOfTiles -= 1;
        }
        // The pitch rises with the group: 10 tiles play at 1.2, and 20 or more at 1.4.
        play(*this, "pop", 1 + 0.02f * static_cast<float>(std::min<std::size_t>(group.size(), 20)));
        if (Camera* shaken = activeCamera(scene()); shaken && group.size() >= 8) shaken->shake(0.15f, 0.25f);
        // Points are the square of the group size, so 5 tiles bring 25. They are only shown here;
        // settle adds them to the score.
        const int points = run.combo * run.combo;
        const Vec2 screen = input().position();
        floatText(scene(), screen, fmt::format("+{}", points), palette::gold);
        levelIndicatorSlider.fill.setFill(1 - static_cast<float>(run.numberOfTiles) / (Grid::columns * Grid::rows));
    } else {
        play(*this, "denied");
    }
    pending_.push_back(after(Grid::resolve, [this] { settle(); }));
}

void Board::settle() {
    Vars& run = vars(*this);
    // Holes must go first: NewTiles measures the columns by their size, and place dereferences
    // every entry.
    for (auto& stack : columns) std::erase_if(stack, [](const Ref<Object>& tile) { return !tile; });
    run.canDestoryTiles = true;
    // After a denied tap the combo is 0 and no points are added, but the steps below still run.
    if (run.combo >= 1) {
        run.score += run.combo * run.combo;
        run.combo = 0;
        scoreText.setText(fmt::format("Puan: {}", run.score));
        tween::punch(scoreText.object(), 0.2f);
        if (run.score > settings().get(bestKey(run.mode))) settings().set(bestKey(run.mode), run.score);
    }
    // New tiles come before MoveColumns, so that a column emptied by the tap is refilled and not
    // removed.
    if (run.mode == 1) NewTiles();
    MoveColumns();
}

void Board::NewTiles() {
    Vars& run = vars(*this);
    // The target height grows with the level: with numberOfRows 10 and level 2, a column of 9 gets
    // 3 tiles.
    for (std::size_t column = 0; column < columns.size(); ++column)
        while (static_cast<int>(columns[column].size()) < run.numberOfRows + run.level) {
            // A new tile lands on top of its column; those above the board wait hidden until they fall in.
            const int row = static_cast<int>(columns[column].size());
            // The tile starts no lower than the first row above the board, and place then slides
            // it down to its own row.
            Object& tile = makeTile(static_cast<int>(column), std::max(row, Grid::rows), random().below(run.color));
            columns[column].emplace_back(&tile);
            run.numberOfTiles += 1;
        }
}

void Board::MoveColumns() {
    // A column's index is its place on the board, so dropping an empty one shifts those to its
    // right one step left when place runs.
    std::erase_if(columns, [](const std::vector<Ref<Object>>& stack) { return stack.empty(); });
    place(true);
    check();
}

void Board::place(bool animate) {
    for (std::size_t column = 0; column < columns.size(); ++column)
        for (std::size_t row = 0; row < columns[column].size(); ++row) {
            Object& tile = *columns[column][row];
            const Vec3 goal = cellPosition(static_cast<int>(column), static_cast<int>(row));
            // Rows above the board are hidden, and appear once their row drops below Grid::rows.
            tile.show(static_cast<int>(row) < Grid::rows);
            if (tile.position == goal) continue;
            if (animate)
                tween::move(tile, goal, {.seconds = 0.18f});
            else
                tile.position = goal;
        }
}

bool Board::Moves() const {
    for (int column = 0; column < static_cast<int>(columns.size()); ++column)
        for (int row = 0; row < Grid::rows; ++row) {
            const int colour = colourAt(column, row);
            // Looking right and up is enough, since every pair is met from its left or lower tile.
            if (colour >= 0 && (colourAt(column + 1, row) == colour || colourAt(column, row + 1) == colour))
                return true;
        }
    return false;
}

void Board::check() {
    if (Moves()) return;
    Vars& run = vars(*this);
    // With no move left, remaining tiles mean game over and a cleared board means the next level.
    if (run.numberOfTiles > 0 && !columns.empty()) {
        // Both jobs are kept in pending_, so that clearing the board within that second calls them
        // off.
        pending_.push_back(after(0.5f, [this] { play(*this, "gameover"); }));
        pending_.push_back(after(1, [this] {
            if (onGameOver) onGameOver();
        }));
        return;
    }
    run.level += 1;
    // The level rises by one at a time, so testing for equality catches each step. The colour
    // count must be set before Init, which deals the new board with it.
    if (run.level == 5)
        run.color = 4;
    else if (run.level == 10)
        run.color = 5;
    run.canDestoryTiles = true;
    play(*this, "levelclear");
    confetti(scene());
    Init();
}

}  // namespace tembarol::color_blocks
