#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace tembarol {

/// Pixels in memory: RGBA with premultiplied alpha, top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    static Bitmap blank(int width, int height);
    /// Reads a PNG or a JPEG; nothing for other bytes, or for a picture too large to be meant for a phone.
    static std::optional<Bitmap> decode(std::string_view bytes);
    /// Draws an SVG as large as fits the given size. A large one is drawn in bands of rows on several threads.
    static std::optional<Bitmap> rasterise(std::string_view svg, int width, int height);
    /// The same in at most `bands` bands, which gives the same picture; one band where the SVG's root does not allow
    /// them (a distorting `preserveAspectRatio`, a size out of proportion with its `viewBox`).
    static std::optional<Bitmap> rasterise(std::string_view svg, int width, int height, int bands);
    /// Converts and frees a surface; nothing for null.
    static std::optional<Bitmap> adopt(SDL_Surface* surface);

    std::uint8_t* at(int x, int y) { return &rgba[4 * (static_cast<std::size_t>(y) * width + x)]; }
    const std::uint8_t* at(int x, int y) const { return &rgba[4 * (static_cast<std::size_t>(y) * width + x)]; }
    /// A smaller copy, each pixel the average of those it covers.
    Bitmap shrunk(int newWidth, int newHeight) const;
    /// A copy with its edge repeated once all round, so that filtering never reads a neighbour in an atlas.
    Bitmap extruded() const;
    bool savePng(const std::string& path) const;
};

}  // namespace tembarol
