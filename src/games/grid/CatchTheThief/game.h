#pragma once

#include <array>

#include "games/frame/game_reward_frame.h"

namespace tembarol::thief {

/// What lies behind a card.
enum class Choice { FISH, GOLD, SHARK };

struct GridPos {
    int row = 0, col = 0;
};

/// The dealt cards: six gold pieces and seven sharks among fish.
class Board {
public:
    static constexpr int rows = 14, cols = 5;
    static constexpr int golds = 6, sharks = 7;

    explicit Board(Random& random);

    Choice GetChoice(int row, int col) const { return choices_[row][col]; }

private:
    void AddSharkandGold();
    GridPos GetRandomFromList();

    Random& random_;
    std::array<std::array<Choice, cols>, rows> choices_{};
    std::vector<GridPos> indexList;  ///< The places not yet given a gold piece or a shark.
};

/// How a turned card looks: its ground and what stands on it.
struct CardFace {
    Picture ground, figure;
};

/// One card: face down until it is turned, then its fish, gold or shark.
class Card : public Behaviour {
public:
    Card(int row, int col, std::array<CardFace, 3> faces) : row(row), col(col), faces_(std::move(faces)) {}

    const int row, col;
    Choice mychoice = Choice::FISH;
    bool hasClicked = false;
    ui::Widget widget;  ///< The card itself, with its back `unrevealed` and its hidden `Face` and `Figure`.

    void onStart() override;
    /// Flips it over ("Reveal"); the face shows when it stands edge-on.
    void PlayTurn();

private:
    void ChangeImage();

    std::array<CardFace, 3> faces_;
};

/// The card game's controller: turns the card under the finger and keeps the total.
class GameManager15 : public Behaviour {
public:
    /// The clips of a fish, a gold piece and a shark.
    struct Clips {
        std::string gumus = "thief/fish", altin = "thief/gold", yakalanma = "thief/shark";
    };

    struct Tuning {
        int fishPoints = 5, goldPoints = 10;
        int winningTotal = 50;
        float endDelay = 1;  ///< Seconds between the shark and the end buttons.
        Clips Ses;
    };

    explicit GameManager15(Tuning tuning) : tuning_(tuning) {}

    Ref<GameRewardFrame> frame;
    ui::Widget message;  ///< The total.

    const Board& board() const { return *myboard; }
    int kazanilanpuan() const { return kazanilanpuan_; }
    bool hasGameFinsihed() const { return finished_; }

    void onCreate() override;
    void onStart() override;
    void update() override;

private:
    void turn(Card& card);
    Sequence oyunbitti();

    Tuning tuning_;
    std::optional<Board> myboard;
    std::vector<Ref<Card>> cards_;
    int kazanilanpuan_ = 0;  ///< The total.
    bool kazanma_ = false;   ///< The total has reached the winning line.
    bool finished_ = false;  ///< A shark has come up.
};

}  // namespace tembarol::thief
