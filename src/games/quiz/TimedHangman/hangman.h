#pragma once

#include "games/quiz/common/word_round.h"

namespace tembarol::hangman {

/// One category of words: its label and its entries, used exactly as listed, repeats and all.
struct Category {
    std::string label;
    std::vector<std::string> words;
};

/// The categories of content/games/TimedHangman/words.txt, in its order.
std::vector<Category> readCategories(const Platform& platform);

/// The play screen. Every wrong letter shows one more part of the man, "Canvas/kafa" first.
class TimedHangmanGame : public quiz::WordRound {
public:
    /// The man's parts in drawing order: head, body, left and right arm, left and right leg.
    static constexpr std::array<std::string_view, 6> parts{"kafa", "vucut", "solkol", "sagkol", "solbacak", "sagbacak"};

    explicit TimedHangmanGame(GameRewardFrame& frame) : WordRound(frame, {"ManOyunuBitti", "ManOyunuKazanamadi"}) {}

private:
    void prepare(ui::Widget canvas) override;
    void chooseWord() override;
    void onMiss(int misses) override;

    std::array<ui::Widget, parts.size()> drawing_;
};

}  // namespace tembarol::hangman
