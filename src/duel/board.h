#pragma once

#include <array>

#include "engine/scene/behaviour.h"
#include "engine/ui/widget.h"
#include "shell/text/questions.h"

/// The widgets of a duel screen as every duel screen uses them: question, options, score table and the two players'
/// panels. Player 1 is side 0, player 2 side 1.
namespace tembarol::duel {

class DuelBoard {
public:
    /// Finds everything by path and hides what a duel starts without.
    void find(Scene& scene);

    /// The question and its options, on all three layers of each option.
    void showQuestion(const Question& question);
    /// Every option open again, with all its layers; the per-option blockers off.
    void resetOptions();
    /// The four per-option blockers.
    void blockEach(bool blocked);
    /// Shows the right option green, with a sparkle.
    void revealRight(int option);
    /// Shows the tapped option red.
    void revealWrong(int option);
    /// Every answer marker of both sides, which reads "not answered".
    void showMarkers();
    /// "yanlış" hides the blue marker, "doğru" the blue and the red one. True when this is a new answer.
    bool markAnswer(int side, std::string_view cevap);
    /// A short note over the question that the other player has answered.
    void opponentAnswered();
    /// The end of a lost duel: the status line says so, shakes, and the screen flushes red for a moment.
    void showLoss();
    /// The badge of a rank "1" to "5"; none for anything else.
    void showRank(int side, std::string_view rutbe);
    /// The shipped avatar of that number; no picture for anything else.
    void showAvatar(int side, std::string_view avatar);
    void showName(int side, const std::string& name);
    void showScore(int side, int score);
    /// The time label and the bar, for `seconds` of 10; an empty label for nothing.
    void showTime(std::optional<int> seconds);

    std::array<ui::Widget, 4> options;  ///< The normal layers, which take the taps.
    ui::Widget question, counter, time, barFill, block, back;
    ui::Widget table, status, pointsWon, pause, opening, start, newGame, mainMenu, buttonBack1, buttonBack2;
    std::array<ui::Widget, 2> winner;  ///< `birinci`, `ikinci`.
    ui::Widget offline, warning, wait;

private:
    struct Option {
        ui::Widget group, normal, red, green, blocker;
        std::array<ui::Widget, 3> texts;
    };
    struct Side {
        ui::Widget name, score, panelName, blue, red, green, avatar;
        std::array<ui::Widget, 5> badges;
    };
    Scene* scene_ = nullptr;
    std::array<Option, 4> options_;
    std::array<Side, 2> sides_;
};

/// "A" to "D" as 0 to 3.
std::optional<int> optionIndex(std::string_view letter);

}  // namespace tembarol::duel
