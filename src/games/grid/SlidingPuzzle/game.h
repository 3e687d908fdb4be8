#pragma once

#include "engine/ui/widget.h"

namespace tembarol::puzzle {

/// A picture cut into a square of pieces with one gap. A tapped piece beside the gap slides into it; a solved
/// board shuffles itself again.
class GameManager2 : public Behaviour {
public:
    struct Tuning {
        int size = 3;
        float gapThickness = 0.01f;  ///< Between pieces, in board halves.
        float reshuffleDelay = 0.5f;
        float slideSeconds = 0.12f;
        float boardSize = 900;  ///< Canvas units across the board.
    };

    GameManager2(Tuning tuning, Picture picture) : tuning_(tuning), picture_(std::move(picture)) {}

    ui::Widget gameTransform;  ///< The board; its pieces are laid out on it.

    /// Each board place's piece, by the piece's home index.
    std::vector<int> order() const;
    int emptyLocation() const { return emptyLocation_; }
    bool shuffling() const { return shuffling_; }
    bool CheckCompletion() const;
    /// The piece whose home is `home`.
    ui::Widget piece(int home) const;

    void onStart() override;
    void update() override;

private:
    void CreateGamePieces(float gap);
    bool SwapIfValid(int i, int offset, int colCheck, bool animate);
    bool tryMoves(int i, bool animate);
    void Shuffle();
    Sequence WaitShuffle(float duration);

    Tuning tuning_;
    Picture picture_;
    std::vector<ui::Widget> pieces_;  ///< In board order; each is named by its home index.
    int emptyLocation_ = 0;
    bool shuffling_ = false;
    bool playerMoved_ = false;  ///< Since the last shuffle, so that only the player's solution is cheered.
    float boardHalf_ = 0;
};

}  // namespace tembarol::puzzle
