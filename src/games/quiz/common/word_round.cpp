/*
 * Plays one hidden-word round and builds the keyboard and word card it is played on. onStart finds
 * the widgets by name, lets the game choose a word and wires the keys. From then on tapKey drives
 * the round: it asks the keyboard about each letter and calls endRound on the solving letter or
 * the last allowed miss. showEnding then hands the result to the game through onRoundOver. The
 * names that letterKeyboard and wordLabel give their widgets must match those that onStart looks
 * up.
 */
#include "games/quiz/common/word_round.h"

#include "engine/audio/audio.h"
#include "games/quiz/common/layout.h"
#include "shell/kept_objects.h"

namespace tembarol::quiz {
namespace {

using namespace look;

// The rows add up to 29 keys. letterKeyboard walks keyLetters with one running index, so
// keyLetters needs at least that many entries.
constexpr std::array keyRows{8, 7, 7, 7};
constexpr float keyWidth = 116, keyHeight = 134, keyGap = 10;

}  // namespace

void WordRound::onStart() {
    frame_->setPlaying(true);
    const ui::Widget canvas(scene().find("Canvas"));
    word_ = canvas.find("kelime");
    category_ = canvas.find("soru");
    panel_ = canvas.find("Panel");
    findWidgets(canvas, canvas.find("engel").hide());
    prepare(canvas);
    frame_->DosyaIceriginiDegistir(GameRewardFrame::Tally::Istatistik);
    // Comes after the lookups, because setWord writes to word_ and restarts the clock.
    chooseWord();
    for (const std::string_view letter : keyLetters)
        panel_.find(letter).onClick(*this, [this, letter] { tapKey(letter); });
    canvas.find("geriDon").onClick(*this, &WordRound::geriDon);
}

void WordRound::setWord(std::string_view raw) {
    keyboard.setWord(raw);
    word_.setText(keyboard.displayed());
    clock.restart();
}

void WordRound::tapKey(std::string_view letter) {
    if (roundOver()) return;
    const ui::Widget key = panel_.find(letter);
    // Disabled before the check, so that a second tap on the same letter cannot cost another miss.
    key.setInteractable(false);
    const LetterKeyboard::Check check = keyboard.check(letter);
    if (check.revealed > 0) {
        word_.setText(keyboard.displayed());
        key.setColor(palette::green);
        key.find("Text").setColor(palette::white);
        tween::punch(word_.object(), 0.08f);
        look::sparkle(scene(), Vec2(key.object().worldPosition()), palette::green, 0.5f);
        playSound(*this, "correct", {.volume = 0.6f, .pitch = 1.2f});
        if (check.solved) endRound(true);
        return;
    }
    key.setColor(palette::red.darker(0.25f));
    key.find("Text").setColor(palette::white.withAlpha(0.6f));
    tween::shake(key.object(), 12);
    playSound(*this, "wrong", {.volume = 0.6f});
    // The game hears of the miss before the round can end, so its drawing includes the losing one.
    onMiss(keyboard.misses);
    if (keyboard.misses == missesToLose) endRound(false);
}

void WordRound::showEnding(bool won) {
    if (won) {
        onRoundOver(true);
        look::sparkle(scene(), Vec2(word_.object().worldPosition()), palette::gold, 2);
        return;
    }
    word_.setText(keyboard.answer);
    word_.setColor(palette::red);
    onRoundOver(false);
}

ui::Widget letterKeyboard(ui::Widget canvas, float top) {
    // Four rows of 134 and three gaps of 10 make 566. The 40 added below leaves 20 above and 20
    // under the keys.
    const float height = keyRows.size() * keyHeight + (keyRows.size() - 1) * keyGap;
    const ui::Widget panel = canvas.panel("Panel", surface::glass).sides(16).top(top).height(height + 40);
    std::size_t letter = 0;
    for (std::size_t row = 0; row < keyRows.size(); ++row) {
        const float rowWidth = keyRows[row] * keyWidth + (keyRows[row] - 1) * keyGap;
        // The panel is 1080 less 16 at each side, so 1048 wide. A row of 8 keys takes 998 and
        // starts at 25; a row of 7 takes 872 and starts at 88.
        const float left = (1080 - 32 - rowWidth) / 2;
        for (int column = 0; column < keyRows[row]; ++column, ++letter) {
            const std::string name(keyLetters[letter]);
            // A used key shows by its colour, green or red, rather than by fading.
            letterKey(panel, name, name)
                .left(left + column * (keyWidth + keyGap))
                .top(20 + row * (keyHeight + keyGap))
                .size(keyWidth, keyHeight)
                .as<ui::Button>()
                .greys = false;
        }
    }
    // Over the keys once the round is over; the back button stays free.
    blocker(canvas, "engel").sides(0).top(top).height(height + 40);
    return panel;
}

ui::Widget wordLabel(ui::Widget canvas, float top) {
    canvas.panel("WordCard", surface::card).sides(margin).top(top).height(170);
    return canvas.label("kelime", "", type::title.sized(84).oneLine().with(&TextStyle::shrink, 0.2f))
        .sides(margin + 24)
        .top(top + 20)
        .height(130);
}

}  // namespace tembarol::quiz
