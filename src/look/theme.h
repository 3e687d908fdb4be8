#pragma once

#include "engine/render/style.h"

/// The app's one palette and type scale. Screens take their colours and text styles from here.
namespace tembarol::look {

namespace palette {
inline constexpr Color night = Color::hex(0x1E1650);
inline constexpr Color violet = Color::hex(0x6C4DF6);
inline constexpr Color pink = Color::hex(0xFF5C9D);
inline constexpr Color gold = Color::hex(0xFFC53D);
inline constexpr Color orange = Color::hex(0xFF8A3D);
inline constexpr Color green = Color::hex(0x22B86C);
inline constexpr Color sky = Color::hex(0x2AA5F5);
inline constexpr Color red = Color::hex(0xF5505A);
inline constexpr Color white = colors::white;
inline constexpr Color paper = Color::hex(0xF6F3FF);  ///< Cards.
inline constexpr Color mist = Color::hex(0xE5DFFA);   ///< Rows and fields on a card.
inline constexpr Color ink = Color::hex(0x2A2356);    ///< Text on a card.
inline constexpr Color muted = Color::hex(0x6F6899);  ///< Lesser text on a card.
inline constexpr Color lilac = Color::hex(0xD3CAFF);  ///< Lesser text on a dark ground.
}  // namespace palette

namespace type {
// On a card.
inline constexpr TextStyle title{.size = 64, .color = palette::ink, .bold = true};
inline constexpr TextStyle heading{.size = 48, .color = palette::ink, .bold = true};
inline constexpr TextStyle body{.size = 40, .color = palette::ink};
inline constexpr TextStyle caption{.size = 32, .color = palette::muted};
// On a dark panel or a button.
inline constexpr TextStyle lightTitle = title.colored(palette::white);
inline constexpr TextStyle lightHeading = heading.colored(palette::white);
inline constexpr TextStyle lightBody = body.colored(palette::white);
inline constexpr TextStyle lightCaption = caption.colored(palette::lilac);
// Outlined, to be read over any picture.
inline constexpr TextStyle display{.size = 104, .bold = true, .outline = 0.055f, .outlineColor = palette::night};
inline constexpr TextStyle score = display.sized(128).oneLine();
inline constexpr TextStyle hud = display.sized(52);
}  // namespace type

/// The margin between the screen's edge and what is on it, and the height of the bar at its top.
inline constexpr float margin = 40;
inline constexpr float topBarHeight = 180;

namespace surface {
inline constexpr BoxStyle card{.color = palette::paper, .radius = 48, .shadow = 30};
/// A row or a field on a card.
inline constexpr BoxStyle well{.color = palette::mist, .radius = 32};
/// A dark, see-through panel that makes light text readable on any backdrop.
inline constexpr BoxStyle glass{.color = palette::night.withAlpha(0.62f), .radius = 44};
/// Dims the whole screen behind a dialog.
inline constexpr BoxStyle scrim{.color = Color::hex(0x0D0830, 0.72f)};

/// The raised, softly shaded face of buttons and tiles.
constexpr BoxStyle raised(Color color, float radius = 38) {
    return {.color = color.lighter(0.16f), .bottom = color, .radius = radius, .lip = 10};
}
constexpr BoxStyle flat(Color color, float radius = 1000) {
    return {.color = color, .radius = radius};
}
}  // namespace surface

/// Ink or white, whichever reads on that colour.
constexpr Color readableOn(Color ground) {
    return 0.3f * ground.r + 0.6f * ground.g + 0.1f * ground.b > 0.72f ? palette::ink : palette::white;
}

}  // namespace tembarol::look
