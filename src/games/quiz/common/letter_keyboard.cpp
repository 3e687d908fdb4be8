/*
 * Holds the word as two rows of equal length, the full answer and what the player sees, so a
 * position found in one can be uncovered in the other. Text is decoded to whole characters first,
 * since letters such as "Ş" take more than one byte in UTF-8.
 */
#include "games/quiz/common/letter_keyboard.h"

#include <algorithm>

#include "core/text.h"

namespace tembarol::quiz {
namespace {

bool hasKey(char32_t character) {
    return std::ranges::any_of(keyLetters,
                               [&](std::string_view letter) { return text::decode(letter)[0] == character; });
}

}  // namespace

// For "at" the answer is "AT", the spaced row "A  T" and the shown row "_  _", with 2 letters to
// find.
void LetterKeyboard::setWord(std::string_view raw) {
    answer = text::upper(raw);
    const std::u32string characters = text::decode(answer);
    spaced_.clear();
    for (std::size_t n = 0; n < characters.size(); ++n) {
        if (n > 0) spaced_ += U"  ";
        spaced_ += characters[n];
    }
    shown_ = spaced_;
    for (char32_t& character : shown_)
        if (hasKey(character)) character = U'_';
    lettersToFind = static_cast<int>(std::ranges::count_if(characters, [](char32_t c) { return c != U' '; }));
    lettersFound = misses = 0;
}

LetterKeyboard::Check LetterKeyboard::check(std::string_view letter) {
    const std::u32string wanted = text::decode(letter);
    Check result;
    // Anything but a single character reveals nothing and costs no miss.
    if (wanted.size() != 1) return result;
    for (std::size_t position = 0; position < spaced_.size(); ++position) {
        if (spaced_[position] != wanted[0]) continue;
        shown_[position] = wanted[0];
        ++result.revealed;
        // In "KAPAK", "A" reveals two positions and brings the count to 2 of 5; the word is solved
        // on the position that makes it 5.
        if (++lettersFound == lettersToFind) result.solved = true;
    }
    if (result.revealed == 0) ++misses;
    return result;
}

std::string LetterKeyboard::spacedAnswer() const {
    return text::encode(spaced_);
}

std::string LetterKeyboard::displayed() const {
    return text::encode(shown_);
}

}  // namespace tembarol::quiz
