/*
 * Turns the fields of the built-in drawables into calls on the Painter. A sprite takes one of
 * three paths: tiles first, then nine slices, else a single picture. Fit, part, flips, fill and
 * rounded corners count on the last path alone.
 */
#include "engine/render/drawable.h"

#include "engine/render/painter.h"

namespace tembarol {

void Sprite::draw(Painter& painter) {
    if (!picture || size.x <= 0 || size.y <= 0) return;
    if (tiles != Vec2{1} || scroll != Vec2{0}) return drawTiled(painter);
    if (slice > 0) return drawSliced(painter);

    Rect area = rect(), shown = part;
    if (fit != Fit::Stretch) {
        // A 2:1 picture in a square gives 2 and a share of (1, 0.5): Contain halves the area's
        // height, Cover shows the middle half of the picture's width.
        const float wider = painter.pictures().aspect(picture) * part.w / part.h / (size.x / size.y);
        const Vec2 share = wider > 1 ? Vec2{1, 1 / wider} : Vec2{wider, 1};
        if (fit == Fit::Contain)
            area = Rect::around(area.centre(), size * share);
        else
            shown = Rect::around(part.centre(), part.size() * Vec2{share.y, share.x});
    }
    // A flip starts at the far edge with a negative size. The fill below shortens area and picture
    // alike, so a flipped picture is also revealed from the left, unsqueezed.
    if (flipX) shown = {shown.x + shown.w, shown.y, -shown.w, shown.h};
    if (flipY) shown = {shown.x, shown.y + shown.h, shown.w, -shown.h};
    area.w *= clamp01(fill);
    shown.w *= clamp01(fill);
    if (cornerRadius > 0)
        painter.roundedPicture(picture, area, cornerRadius, {}, shown);
    else
        painter.picture(picture, area, {}, shown);
}

void Sprite::drawTiled(Painter& painter) const {
    const Rect area = rect();
    const Vec2 tile = size / glm::clamp(tiles, 0.01f, 200.f), onScreen = tile * painter.pixelsPerUnit();
    const TextureRegion region = painter.pictures().region(picture, std::max(onScreen.x, onScreen.y));
    const Vec2 origin = area.min() - Vec2{wrap(scroll.x, 1), wrap(scroll.y, 1)} * tile;
    // Scrolling moves the origin left and down by part of a tile, which takes an extra one: 3
    // tiles at scroll 0.25 give ceil(3.25) = 4 columns.
    const Cell count = glm::ceil((area.max() - origin) / tile);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Rect whole =
                Rect::between(origin + tile * Vec2{column, row}, origin + tile * Vec2{column + 1, row + 1});
            const Rect cut = whole.intersection(area);
            if (cut.empty() || !painter.sees(cut)) continue;
            const Vec2 from{cut.x - whole.x, whole.max().y - cut.max().y};
            painter.region(region, cut, {}, Rect::between(from / tile, (from + cut.size()) / tile));
        }
    }
}

void Sprite::drawSliced(Painter& painter) const {
    const Rect area = rect();
    // At most half of either side, so opposite edges cannot overlap: sliceSize 20 on a 30 by 50
    // rectangle gives 15.
    const float edge = std::min({sliceSize, area.w / 2, area.h / 2});
    const TextureRegion region = painter.pictures().region(picture, sliceSize / slice * painter.pixelsPerUnit().x);
    const Vec2 at[] = {area.min(), area.min() + edge, area.max() - edge, area.max()};
    const float share[] = {0, slice, 1 - slice, 1};
    // Rows count up from the bottom while the picture counts down: row 0 shows 1 - slice to 1.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            painter.region(region, Rect::between({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}), {},
                           Rect::between({share[x], 1 - share[y + 1]}, {share[x + 1], 1 - share[y]}));
}

void Shape::draw(Painter& painter) {
    Rect area = rect();
    area.w *= clamp01(fill);
    painter.box(area, style);
}

void Arc::draw(Painter& painter) {
    const float radius = std::min(size.x, size.y) / 2;
    if (painter.sees(rect()))
        painter.arc(rect().centre(), thickness > 0 ? radius - thickness : 0, radius, from, sweep, color);
}

Polygon::Polygon(std::vector<Vec2> points, Color color, int order)
    : Drawable(Vec2{0}, order), corners(std::move(points)), color(color) {
    // The centred rectangle has to reach each corner: (3, -1) needs a size of (6, 2).
    for (const Vec2 corner : corners) size = glm::max(size, glm::abs(corner) * 2.f);
}

void Polygon::draw(Painter& painter) {
    painter.polygon(corners, color);
}

void Polyline::draw(Painter& painter) {
    painter.stroke(points, width, endWidth.value_or(width), color, endColor.value_or(color));
}

}  // namespace tembarol
