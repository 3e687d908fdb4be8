#pragma once

#include <optional>

#include "core/color.h"

namespace tembarol {

/// How a rounded rectangle is filled. Lengths are in the units of the object that shows it.
struct BoxStyle {
    Color color;
    std::optional<Color> bottom;  ///< Makes the fill a gradient from `color` at the top.
    float radius = 0;             ///< Half the shorter side or more makes a pill or a disc.
    float border = 0;
    Color borderColor;
    float lip = 0;     ///< A darker edge along the bottom, which makes it look raised.
    float shadow = 0;  ///< How far a soft shadow reaches; for opaque fills.
};

enum class Align { Start, Centre, End };

struct TextStyle {
    float size = 44;  ///< The height of an em.
    Color color;
    Align align = Align::Centre;
    Align vertical = Align::Centre;  ///< `Start` is the top.
    bool bold = false;
    bool wrap = true;
    /// Text that does not fit its box shrinks, down to this share of `size`. 1 keeps the size.
    float shrink = 0.4f;
    float outline = 0;  ///< In ems; up to about 0.08.
    Color outlineColor = colors::black;
    float lineHeight = 1.25f;  ///< In ems.
    /// Reads <b>, <size=55>, <color=#rrggbb>, <br> and <sprite=0>. Never for text that a player or a server wrote.
    bool markup = false;

    constexpr TextStyle sized(float newSize) const { return with(&TextStyle::size, newSize); }
    constexpr TextStyle colored(Color newColor) const { return with(&TextStyle::color, newColor); }
    constexpr TextStyle left() const { return with(&TextStyle::align, Align::Start); }
    constexpr TextStyle right() const { return with(&TextStyle::align, Align::End); }
    constexpr TextStyle top() const { return with(&TextStyle::vertical, Align::Start); }
    constexpr TextStyle oneLine() const { return with(&TextStyle::wrap, false); }
    constexpr TextStyle rich() const { return with(&TextStyle::markup, true); }
    template <class T>
    constexpr TextStyle with(T TextStyle::*field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
    bool operator==(const TextStyle&) const = default;
};

}  // namespace tembarol
