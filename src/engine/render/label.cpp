/*
 * Lays text out, keeps the layout until the text, the box or a style setting other than the two
 * colours changes, and stamps its words as pictures from the painter. Drawing first refreshes the
 * layout through `place`, then walks its items twice, outlines before fills. Sizes stay in the
 * label's units and are turned into pixels to choose how large a word is rasterised.
 */
#include "engine/render/label.h"

#include "engine/engine.h"
#include "engine/render/painter.h"

namespace tembarol {

const TextLayout& Label::cached(Cache& cache, Vec2 box) {
    TextStyle shaping = style;
    // Colours do not move any letter, so a fade must not count as a new style and lay the text out
    // again each frame.
    shaping.color = shaping.outlineColor = {};
    if (cache.box != box || cache.style != shaping || cache.text != text)
        cache = {text, shaping, box, TextLayout::make(engine().fonts, text, shaping, box)};
    return cache.layout;
}

Vec2 Label::place(Vec2 inLayout) {
    const float above = (size.y - layout().size.y) * static_cast<int>(style.vertical) / 2;
    return {rect().x + inLayout.x, rect().max().y - above - inLayout.y};
}

void Label::draw(Painter& painter) {
    if (text.empty()) return;
    // This call also refreshes `drawn_`, which the loop below reads directly, so it has to come
    // first.
    const Vec2 origin = place({0, 0});
    for (const bool outline : {true, false}) {
        if (outline && style.outline <= 0) continue;
        for (const TextLayout::Item& item : drawn_.layout.items) {
            const Vec2 pen = origin + Vec2{item.x, -item.baseline};
            if (painter.sees(Rect{pen.x, pen.y, item.width, item.size}.grown(item.size / 2)))
                drawItem(painter, item, pen, outline);
        }
    }
}

void Label::drawItem(Painter& painter, const TextLayout::Item& item, Vec2 pen, bool outline) const {
    const bool inOwnColours = item.sprite >= 0 || item.piece.isEmoji();
    if (inOwnColours && outline) return;
    const Color untinted = colors::white.withAlpha(style.color.a);
    const Rect icon = Rect::around(pen + Vec2{item.width / 2, item.size * 0.35f}, Vec2{item.width * 0.94f});
    if (item.sprite >= 0) {
        if (item.sprite < std::ssize(sprites)) painter.picture(sprites[item.sprite], icon, untinted);
        return;
    }

    // While it swells or shrinks, the word is stretched from one of a few sizes, not drawn anew each frame.
    const float wanted = std::clamp(item.size * painter.pixelsPerUnit().y, 6.f, 220.f);
    const float atRest = item.size * painter.pixels().y / screenSize.y;
    const bool resting = std::abs(wanted - atRest) < 0.01f;
    // The sizes lie half an octave apart and round up: 50 pixels gives 2^(12/2) = 64, and 40 gives
    // 2^5.5, so 45.
    const int pixelsPerEm =
        static_cast<int>(std::round(resting ? wanted : std::exp2(std::ceil(std::log2(wanted) * 2) / 2)));
    const TextureRegion& region = painter.pictures().region(item.piece, pixelsPerEm);
    if (item.piece.isEmoji()) return painter.region(region, icon, untinted);

    const float unit = item.size / pixelsPerEm;
    const Vec2 extent = region.pixels * unit;
    Vec2 topLeft = pen + Vec2{0, std::ceil(engine().fonts.ascent(item.piece) * pixelsPerEm) * unit};
    if (resting) topLeft = painter.snapped(topLeft);

    // The face has one weight: bolder letters and outlines are the same word stamped in a small circle.
    const float spread = item.size * ((item.bold ? 0.024f : 0) + (outline ? style.outline : 0));
    const int stamps = outline ? 10 : item.bold ? 4 : 1;
    const Color color = outline ? style.outlineColor * untinted : item.color.value_or(style.color);
    for (int i = 0; i < stamps; ++i) {
        // A plain word has a spread of 0, so its one stamp lands on `topLeft`. Outlines drop by
        // 0.3 of their spread and so look thicker below.
        const Vec2 at = topLeft + direction(45 + 360.f * i / stamps) * spread - Vec2{0, outline ? spread * 0.3f : 0};
        painter.region(region, {at.x, at.y - extent.y, extent.x, extent.y}, color);
    }
}

}  // namespace tembarol
