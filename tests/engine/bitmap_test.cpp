#include <gmock/gmock.h>

#include "engine/render/bitmap.h"

namespace tembarol {
namespace {

// Shapes that cross every band's edge: a gradient over the whole, a ring, a diagonal stroke and a shape whose edge
// falls between two rows.
constexpr std::string_view crossing = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="300"
    viewBox="10 20 200 300">
  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#6C4DF6"/><stop offset="1" stop-color="#F2B705"/></linearGradient></defs>
  <rect x="10" y="20" width="200" height="300" fill="url(#g)"/>
  <circle cx="110" cy="170" r="80" fill="none" stroke="#FFFFFF" stroke-width="9"/>
  <path d="M15 25 L205 315" stroke="#1B1F3B" stroke-width="5"/>
  <rect x="40" y="97.3" width="120" height="51.55" rx="12" fill="#E84A5F" fill-opacity="0.7"/>
</svg>)svg";

/// The share of pixels that differ by more than rounding.
double shareThatDiffers(const Bitmap& a, const Bitmap& b) {
    int differing = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4)
        for (std::size_t channel = i; channel < i + 4; ++channel)
            if (std::abs(a.rgba[channel] - b.rgba[channel]) > 8) {
                ++differing;
                break;
            }
    return 4.0 * differing / static_cast<double>(a.rgba.size());
}

// Bands drawn on their own threads give the picture drawn whole, at sizes that do and do not divide evenly.
TEST(BitmapTest, BandsGiveTheWholePicture) {
    for (const auto [width, height, bands] : {std::tuple{200, 300, 4}, {333, 500, 7}, {97, 151, 3}}) {
        const std::optional<Bitmap> whole = Bitmap::rasterise(crossing, width, height, 1);
        const std::optional<Bitmap> banded = Bitmap::rasterise(crossing, width, height, bands);
        ASSERT_TRUE(whole && banded);
        ASSERT_EQ(banded->width, whole->width);
        ASSERT_EQ(banded->height, whole->height);
        ASSERT_EQ(banded->rgba.size(), whole->rgba.size());
        // Only the edge of the long diagonal may move, by a fraction of a pixel: the renderer steps along an edge from
        // where it starts, so a band that starts the edge afresh lands it where the whole picture drifts from.
        EXPECT_LT(shareThatDiffers(*whole, *banded), 0.01) << width << " x " << height << " in " << bands;
    }
}

// Roots that cannot be cut into bands are drawn whole, and a document that is no SVG gives nothing either way.
TEST(BitmapTest, RootsWithoutBandsAreDrawnWhole) {
    std::string stretched(crossing);
    stretched.replace(stretched.find(" viewBox"), 0, R"( preserveAspectRatio="none")");
    const std::optional<Bitmap> banded = Bitmap::rasterise(stretched, 100, 300, 4);
    const std::optional<Bitmap> whole = Bitmap::rasterise(stretched, 100, 300, 1);
    ASSERT_TRUE(banded && whole);
    EXPECT_EQ(banded->rgba, whole->rgba);
    EXPECT_FALSE(Bitmap::rasterise("not a picture", 200, 300, 4));
}

}  // namespace
}  // namespace tembarol
