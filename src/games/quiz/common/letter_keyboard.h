#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tembarol::quiz {

/// The keyboard's 29 Turkish capitals, in the order in which the screen wires them. There is no Q, W or X.
inline constexpr std::array<std::string_view, 29> keyLetters{"A", "B", "C", "Ç", "D", "E", "F", "G", "Ğ", "H",
                                                             "İ", "I", "J", "K", "L", "M", "N", "O", "Ö", "P",
                                                             "R", "S", "Ş", "T", "U", "Ü", "V", "Y", "Z"};

/// A hidden word, shown as a row of blanks and revealed letter by letter.
class LetterKeyboard {
public:
    /// Takes the game's word: it is upper-cased with Turkish rules, and every letter that has a key is hidden.
    void setWord(std::string_view raw);

    /// What a tap of one key did.
    struct Check {
        int revealed = 0;     ///< Positions it revealed.
        bool solved = false;  ///< It revealed the last hidden one.
    };
    /// Reveals the letter everywhere it stands, or counts a miss.
    Check check(std::string_view letter);

    std::string answer;                ///< The word upper-cased, spaces and all.
    std::string spacedAnswer() const;  ///< Each character followed by two spaces, but the last.
    std::string displayed() const;     ///< The spaced answer with the letters not found yet as "_".
    int lettersToFind = 0;             ///< Characters of the answer, spaces not counted.
    int lettersFound = 0;
    int misses = 0;

private:
    std::u32string spaced_, shown_;
};

}  // namespace tembarol::quiz
