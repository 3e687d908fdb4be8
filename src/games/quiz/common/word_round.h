#pragma once

#include "games/quiz/common/letter_keyboard.h"
#include "games/quiz/common/timed_round.h"

namespace tembarol::quiz {

/// The screen that the word games share: a hidden word, the keyboard that reveals it and a 20-second clock. The sixth
/// miss or the clock loses; the last hidden letter wins. Its widgets are found by path when it starts: "Canvas/kelime",
/// "Canvas/soru", "Canvas/geriDon", "Canvas/engel", "Canvas/Panel/<letter>", "Canvas/sure" and "Canvas/sayac/yesil".
class WordRound : public TimedRound {
public:
    static constexpr float roundSeconds = 20;
    static constexpr int missesToLose = 6;

    WordRound(GameRewardFrame& frame, Scenes scenes)
        : TimedRound(frame, scenes, {roundSeconds, {{5, 8, 10, 12, 14, 16}, 18}}) {}

    LetterKeyboard keyboard;

    /// A key's tap: the letter check, then the key works no more.
    void tapKey(std::string_view letter);

    void onStart() override;

protected:
    /// Before the play is counted: hides what the game's drawing shows only later.
    virtual void prepare(ui::Widget canvas) = 0;
    /// Draws the word and gives it to `setWord`.
    virtual void chooseWord() = 0;
    /// After each wrong letter, with the misses so far.
    virtual void onMiss(int misses) { (void)misses; }
    /// As the round ends, won or lost.
    virtual void onRoundOver(bool won) { (void)won; }

    void setWord(std::string_view raw);
    ui::Widget category() const { return category_; }

private:
    void showEnding(bool won) override;

    ui::Widget word_, category_, panel_;
};

/// The keyboard "Canvas/Panel" in rows of 8, 7, 7 and 7 keys, and its blocker "Canvas/engel"; returns the panel.
ui::Widget letterKeyboard(ui::Widget canvas, float top);
/// The hidden word "Canvas/kelime" on a card: it fits the longest word's 37 characters on one line.
ui::Widget wordLabel(ui::Widget canvas, float top);

}  // namespace tembarol::quiz
