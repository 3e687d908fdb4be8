#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/bitmap.h"

namespace tembarol {

/// The display face and its fallbacks, each opened when first needed. Lengths are in ems.
class Fonts {
public:
    /// A run of text that one face shapes and draws as a whole: a word, a digit, an emoji.
    struct Piece {
        std::string text;
        int face = 0;

        bool isEmoji() const;
    };

    Fonts();
    ~Fonts();

    /// Cuts a word (no blanks in it) where the face changes. Digits stand alone, so a running score draws nothing new.
    std::vector<Piece> cut(std::string_view word);
    float width(const Piece& piece);
    /// From the top of what `render` draws down to the baseline.
    float ascent(const Piece& piece);
    /// White letters, or an emoji in its colours and at most at its natural size.
    std::optional<Bitmap> render(const Piece& piece, int pixelsPerEm);
    std::optional<Bitmap> renderEmoji(std::string_view emoji, int pixels);

private:
    struct Face;

    Face& open(int index);
    int faceFor(char32_t codePoint);

    std::vector<Face> faces_;
};

}  // namespace tembarol
