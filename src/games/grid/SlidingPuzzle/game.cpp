/*
 * Runs a sliding puzzle whose pieces are kept in board order, so that a slide is a swap of two
 * entries and a solved board is one whose names count up from 0. The pieces are laid out solved,
 * and update takes that as a finished board and starts the first shuffle by itself. Taps and
 * shuffling both go through tryMoves and SwapIfValid, which keep pieces_, the positions on screen
 * and emptyLocation_ in step. Because a shuffle is made of legal slides, it can be undone by legal
 * slides.
 */
#include "games/grid/SlidingPuzzle/game.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/render/drawable.h"
#include "engine/scene/tween.h"
#include "games/grid/common/board.h"
#include "look/effects.h"

namespace tembarol::puzzle {

void GameManager2::onStart() {
    pieces_.clear();
    CreateGamePieces(tuning_.gapThickness);
}

// Works in board halves, from -1 to 1 with y up, and scales by boardHalf_ at the end. w is half a
// piece's pitch: with size 3 and a board of 900, the centres lie at -300, 0 and 300 and a piece is
// (2/3 - 0.01) * 450 = 295.5 wide.
void GameManager2::CreateGamePieces(float gap) {
    const int size = tuning_.size;
    const float w = 1.f / static_cast<float>(size);
    boardHalf_ = tuning_.boardSize / 2;
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c) {
            const int index = r * size + c;
            const ui::Widget piece =
                gameTransform.image(std::to_string(index), picture_).size((2 * w - gap) * boardHalf_);
            piece.object().position =
                Vec3{-1 + w + 2 * w * static_cast<float>(c), 1 - w - 2 * w * static_cast<float>(r), 0} * boardHalf_;
            pieces_.push_back(piece);
            // The last piece is the gap. It is hidden but stays in pieces_, so that each board
            // place has an entry to swap with.
            if (index == size * size - 1) {
                emptyLocation_ = index;
                piece.hide();
                continue;
            }
            // The piece's share of the picture, a hair inside its edges.
            const float m = gap / 10;
            // With size 3 and a gap of 0.01, m is 0.001 and each piece shows 0.3313 of the
            // picture's width instead of a full third.
            Sprite& sprite = piece.as<Sprite>();
            sprite.part = Rect{w * static_cast<float>(c) + m, w * static_cast<float>(r) + m, w - 2 * m, w - 2 * m};
            sprite.cornerRadius = 18;
        }
}

std::vector<int> GameManager2::order() const {
    std::vector<int> homes;
    for (const ui::Widget& piece : pieces_) homes.push_back(std::stoi(piece.object().name));
    return homes;
}

// Searches by name, since slides change a piece's index but not its name. An unknown home gives an
// empty widget.
ui::Widget GameManager2::piece(int home) const {
    for (const ui::Widget& candidate : pieces_)
        if (candidate.object().name == std::to_string(home)) return candidate;
    return {};
}

// The hidden piece counts too, so the gap must be back in the last place.
bool GameManager2::CheckCompletion() const {
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        if (pieces_[i].object().name != std::to_string(i)) return false;
    return true;
}

// Slides the piece at place i into the gap if the gap lies at i + offset. colCheck is the column
// from which the move would wrap to another row: with size 3, place 3 and a gap at 2 differ by -1
// but are not neighbours, and 3 % 3 == 0 rejects the move.
bool GameManager2::SwapIfValid(int i, int offset, int colCheck, bool animate) {
    if (i % tuning_.size == colCheck || i + offset != emptyLocation_) return false;
    // After the swap the sliding piece is found at the old gap's index and the hidden one at i,
    // which is why the references are taken afterwards.
    std::swap(pieces_[static_cast<std::size_t>(i)], pieces_[static_cast<std::size_t>(emptyLocation_)]);
    Object& moved = pieces_[static_cast<std::size_t>(emptyLocation_)].object();
    Object& gap = pieces_[static_cast<std::size_t>(i)].object();
    const Vec3 target = gap.position;
    gap.position = moved.position;
    tween::stop(moved);
    if (animate)
        tween::move(moved, target, {.seconds = tuning_.slideSeconds});
    else
        moved.position = target;
    emptyLocation_ = i;
    return true;
}

// The gap can match at most one of the four offsets. Vertical moves pass size as the column, which
// no remainder equals, so that check never stops them.
bool GameManager2::tryMoves(int i, bool animate) {
    const int size = tuning_.size;
    return SwapIfValid(i, -size, size, animate) || SwapIfValid(i, size, size, animate) ||
           SwapIfValid(i, -1, 0, animate) || SwapIfValid(i, 1, size - 1, animate);
}

void GameManager2::update() {
    if (!shuffling_ && CheckCompletion()) {
        // Keeps the solved board from starting another wait on each frame until the shuffle is
        // done.
        shuffling_ = true;
        // Reads and clears the flag in one step. It is false for the freshly laid out board, so
        // the first shuffle comes without a cheer.
        if (std::exchange(playerMoved_, false)) {
            look::confetti(scene());
            playSound(*this, "fanfare");
        }
        run(WaitShuffle(tuning_.reshuffleDelay));
    }
    if (!input().pressed() || input().onControl) return;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        if (!grid::hits(pieces_[i], input().position())) continue;
        if (tryMoves(static_cast<int>(i), true)) {
            playerMoved_ = true;
            playSound(*this, "swap");
        } else {
            tween::shake(pieces_[i].object(), 8);
        }
        // One tap moves one piece. Going on would search a list the swap has just changed, and
        // could meet the same piece again in its new place.
        return;
    }
}

Sequence GameManager2::WaitShuffle(float duration) {
    co_await seconds(duration);
    Shuffle();
    // Cleared after Shuffle, not before, so that update does not take the still solved board for a
    // new solution.
    shuffling_ = false;
}

// Counts slides that succeed, not draws: with size 3 it makes 27. Each slide moves the gap between
// odd and even squares, so 27 from the solved board cannot bring it home.
void GameManager2::Shuffle() {
    const int count = tuning_.size * tuning_.size;
    int remembered = 0;
    for (int slides = 0; slides < count * tuning_.size;) {
        const int drawn = random().below(count);
        // Just after a slide, the piece that moved stands where the gap was. If the gap went from
        // 8 to 5, drawing 8 would only undo that, so it is skipped.
        if (drawn == remembered) continue;
        remembered = emptyLocation_;
        if (tryMoves(drawn, false)) ++slides;
    }
    playSound(*this, "whoosh");
}

}  // namespace tembarol::puzzle
