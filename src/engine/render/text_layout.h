#pragma once

#include "engine/render/fonts.h"
#include "engine/render/style.h"

namespace tembarol {

/// A text broken into lines and placed. Positions count from the top left of its box, y downward.
struct TextLayout {
    struct Item {
        Fonts::Piece piece;
        int sprite = -1;  ///< An inline picture in place of the piece.
        float size = 0;
        std::optional<Color> color;
        bool bold = false;
        float x = 0, baseline = 0, width = 0;
    };

    std::vector<Item> items;
    Vec2 size{0};
    /// Where the next letter would go, on its baseline.
    Vec2 end{0};
    /// False when even the smallest allowed size runs out of the box.
    bool fits = true;

    /// A box side of 0 sets no limit that way.
    static TextLayout make(Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box);
};

}  // namespace tembarol
