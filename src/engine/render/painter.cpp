/*
 * Turns shapes, strokes and pictures into clip-space vertices, triangle indices and batches that
 * share a texture, a scissor and a depth mode. A frame runs from `reset` through `begin` and the
 * drawing calls of its objects to `finish`, which merges batches. `setModel` works out the scale
 * in pixels that sets fringes, curve steps and picture sizes, so the matrix must be in place
 * before anything is drawn. `use` has to come before the indices it is meant for, since a batch
 * starts at the current index count.
 */
#include "engine/render/painter.h"

#include "engine/render/camera.h"

namespace tembarol {
namespace {

std::uint8_t toByte(float channel) {
    // The test turns NaN into 0 and keeps negative values away from the cast. Adding 0.5 rounds,
    // so 0.5 gives 128.
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.f) * 255 + 0.5f) : 0;
}

/// What a rounded shape looks like at one of its points.
struct Texel {
    Color color;
    Vec2 uv = Atlas::whiteUv;
};

auto plain(Color color) {
    return [color](Vec2) { return Texel{color}; };
}

// Serves the outer rim of a soft edge: the same colour and uv with an alpha of 0. As `vertex`
// multiplies by alpha, the edge fades to nothing without another colour creeping in.
template <class Shade>
auto faded(Shade shade) {
    return [shade](Vec2 point) {
        Texel texel = shade(point);
        texel.color.a = 0;
        return texel;
    };
}

Vec2 uvAt(const TextureRegion& region, const Rect& part, Vec2 share) {
    return region.uv.min() + region.uv.size() * (part.min() + part.size() * share);
}

}  // namespace

void Painter::reset(Vec2 pixels) {
    pixels_ = pixels;
    background = colors::black;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    covers_.clear();
    pictures_.trim();
}

void Painter::finish() {
    // The last `use` may have had no triangles after it.
    if (!batches_.empty() && batches_.back().firstIndex == static_cast<int>(indices_.size())) batches_.pop_back();
    constexpr double smallArea = 8000;  // Square pixels; about a button's icon.
    const auto pixel = [&](int index) {
        const Vec4 clip = vertices_[index].clip;
        return (Vec2(clip) / std::max(clip.w, 1e-6f) + 1.f) * pixels_ / 2.f;
    };
    const auto end = [&](std::size_t batch) {
        return batch + 1 < batches_.size() ? batches_[batch + 1].firstIndex : static_cast<int>(indices_.size());
    };
    const auto small = [&](std::size_t batch) {
        double area = 0;
        for (int i = batches_[batch].firstIndex; i + 2 < end(batch) && area < smallArea; i += 3) {
            const Vec2 a = pixel(indices_[i]), b = pixel(indices_[i + 1]), c = pixel(indices_[i + 2]);
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area < smallArea;
    };
    const auto alike = [](const Batch& a, const Batch& b) { return a.scissor == b.scissor && a.depth == b.depth; };
    const auto atlasBeside = [&](std::size_t batch) -> std::shared_ptr<Texture> {
        // For batch 0, `batch - 1` wraps to the largest value and fails the range check.
        for (const std::size_t other : {batch - 1, batch + 1})
            if (other < batches_.size() && batches_[other].texture && batches_[other].texture->isAtlas &&
                alike(batches_[other], batches_[batch]))
                return batches_[other].texture;
        return nullptr;
    };
    // Untextured boxes and models carry `Atlas::whiteUv` already, so they keep their colour when
    // an atlas page is bound. A small plain shape between two batches of the same page then leaves
    // one batch instead of three.
    for (std::size_t batch = 0; batch < batches_.size(); ++batch)
        if (!batches_[batch].texture && small(batch))
            if (auto page = atlasBeside(batch)) batches_[batch].texture = std::move(page);
    // Neighbours that now agree on everything become one.
    std::vector<Batch> joined;
    // A joined batch keeps the first one's `firstIndex` and ends where the next begins, so no
    // index moves and the order of drawing stays.
    for (Batch& batch : batches_)
        if (joined.empty() || joined.back().texture != batch.texture || !alike(joined.back(), batch))
            joined.push_back(std::move(batch));
    batches_ = std::move(joined);
}

void Painter::begin(const State& state) {
    state_ = state;
    setModel(state.model);
}

void Painter::setModel(const Mat4& model) {
    state_.model = model;
    toClip_ = state_.view * model;
    // The w of the object's origin is used, so in perspective the scale holds at that point. Clip
    // space spans 2: an axis of length 0.01 at w = 1 on 800 pixels gives 4 pixels per unit.
    const Vec2 scale = pixels_ / (2 * std::max(toClip_[3].w, 0.05f));
    pixelsPerUnit_ = {glm::length(Vec2(toClip_[0]) * scale), glm::length(Vec2(toClip_[1]) * scale)};
    pixelsPerUnit_ = glm::max(pixelsPerUnit_, Vec2{1e-3f});
}

void Painter::use(const std::shared_ptr<Texture>& texture) {
    const int firstIndex = static_cast<int>(indices_.size());
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        if (last.texture == texture && last.scissor == state_.scissor && last.depth == state_.depth) return;
        // Nothing was drawn with the last: it becomes this one.
        if (last.firstIndex == firstIndex) return void(last = {texture, state_.scissor, state_.depth, firstIndex});
    }
    batches_.push_back({texture, state_.scissor, state_.depth, firstIndex});
}

int Painter::vertex(Vec3 position, Color color, Vec2 uv) {
    const Color c = color * state_.tint;
    // With premultiplied alpha, adding light is just a colour that covers nothing.
    const std::uint8_t cover = state_.additive ? 0 : toByte(c.a);
    // Colours are multiplied by alpha here: (1, 0.5, 0, 0.5) becomes the bytes 128, 64, 0, 128.
    vertices_.push_back(
        {toClip_ * Vec4{position, 1}, uv, {toByte(c.r * c.a), toByte(c.g * c.a), toByte(c.b * c.a), cover}});
    return static_cast<int>(vertices_.size()) - 1;
}

Vec2 Painter::toPixels(Vec3 point) const {
    const Vec4 clip = toClip_ * Vec4{point, 1};
    return (Vec2(clip) / clip.w + 1.f) * pixels_ / 2.f;
}

Vec2 Painter::snapped(Vec2 point) const {
    if (toClip_[0].y != 0 || toClip_[0].x <= 0 || toClip_[1].y <= 0) return point;
    const Vec2 onScreen = toPixels({point, 0});
    // The shift is turned from pixels back into units: at pixel 10.3 with 2 pixels per unit, the
    // point moves by -0.15.
    return point + (glm::round(onScreen) - onScreen) / pixelsPerUnit_;
}

bool Painter::sees(const Rect& rect) const {
    if (state_.camera && state_.camera->isPerspective()) return true;
    // `reach` is the full width and height, in clip units, of the upright bounds round the turned
    // rectangle. The 2 pixels added below make one on either side, room for a soft fringe.
    const Vec2 reach = glm::abs(Vec2(toClip_[0]) * rect.w) + glm::abs(Vec2(toClip_[1]) * rect.h);
    return Rect::around(toPixels({rect.centre(), 0}), reach * pixels_ / 2.f + 2.f).overlaps(state_.scissor);
}

int Painter::cornerSteps(float radius) const {
    // This counts steps per quarter circle. The square root keeps the flats about equally slight
    // at any size: a radius of 25 pixels gives 6 steps, and from 400 on it stays at 24.
    return radius > 0 ? static_cast<int>(std::clamp(std::sqrt(radius / pixel()) * 1.2f, 2.f, 24.f)) : 0;
}

template <class Shade>
Painter::Loop Painter::loop(const Rect& rect, float radius, Vec2 grow, int steps, Shade shade) {
    const Vec2 half = glm::max(rect.size() / 2.f + grow, Vec2{0});
    const Vec2 round = steps > 0 ? glm::clamp(radius + grow, Vec2{0}, half) : Vec2{0};
    constexpr Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const Vec2 turn = direction(90.f / std::max(steps, 1));
    const int first = static_cast<int>(vertices_.size());
    for (int corner = 0; corner < 4; ++corner) {
        Vec2 out = direction(90.f * corner);
        for (int step = 0; step <= steps; ++step) {
            const Vec2 point = rect.centre() + corners[corner] * (half - round) + out * round;
            const Texel texel = shade(point);
            vertex({point, 0}, texel.color, texel.uv);
            out = {out.x * turn.x - out.y * turn.y, out.x * turn.y + out.y * turn.x};
        }
    }
    // Loops with equal steps have equal counts and start at the same corner; `join` pairs their
    // vertices by position and relies on this.
    return {first, 4 * (steps + 1)};
}

void Painter::join(Loop a, Loop b) {
    for (int i = 0, previous = a.count - 1; i < a.count; previous = i++)
        quad(a.first + previous, a.first + i, b.first + i, b.first + previous);
}

template <class Shade>
void Painter::fillRounded(const Rect& rect, float radius, Shade shade) {
    const int steps = cornerSteps(radius);
    // Upright square corners need no soft edge, and two such boxes then meet without a seam.
    const bool soft = steps > 0 || toClip_[0].y != 0;
    // Half a pixel inward here and half a pixel outward for the faded loop: the edge fades over
    // one pixel, centred on the true outline.
    const Vec2 fringe = soft ? 0.5f / pixelsPerUnit_ : Vec2{0};
    const Loop inner = loop(rect, radius, -fringe, steps, shade);
    // Level bands from the top down: a fan's long slivers are slow to draw in software.
    const auto at = [&](int i) { return inner.first + (i + inner.count) % inner.count; };
    // With 1 step the loop has 8 vertices, and the bands are 1 2 3 0, then 0 3 4 7, then 7 4 5 6.
    // `right` falls below 0 on the way, which is why `at` wraps.
    for (int right = steps, left = steps + 1; left < 3 * steps + 2; --right, ++left)
        quad(at(right), at(left), at(left + 1), at(right - 1));
    if (soft) join(inner, loop(rect, radius, fringe, steps, faded(shade)));
}

void Painter::box(const Rect& rect, const BoxStyle& style) {
    if (rect.empty() || !sees(rect.grown(2 * style.shadow))) return;
    use(nullptr);
    const float radius = std::min({style.radius, rect.w / 2, rect.h / 2});
    const Color bottom = style.bottom.value_or(style.color);

    if (style.shadow > 0) {
        const Rect below{rect.x, rect.y - style.shadow * 0.4f, rect.w, rect.h};
        // A shadow of 10 drops by 4 and has rings 5 inside, 2 outside and 9 outside its outline;
        // nothing is filled within the innermost. The three share one step count, as `join` needs.
        const int steps = cornerSteps(radius + style.shadow);
        const auto ring = [&](float reach, float alpha) {
            return loop(below, radius, Vec2{style.shadow * reach}, steps,
                        plain({0.04f, 0.02f, 0.14f, alpha * bottom.a}));
        };
        const Loop middle = ring(0.2f, 0.08f);
        join(ring(-0.5f, 0.32f), middle);
        join(middle, ring(0.9f, 0));
    }

    Rect face = rect;
    if (style.lip > 0 && style.lip < rect.h) {
        // With a radius of 8 and a lip of 6, the strip is 22 tall and its sides are straight up to
        // 14. That is where the face's lower corners end, so no gap shows beside them.
        fillRounded({rect.x, rect.y, rect.w, std::min(rect.h, 2 * radius + style.lip)}, radius,
                    plain(bottom.darker(0.26f)));
        face = {rect.x, rect.y + style.lip, rect.w, rect.h - style.lip};
    }
    const auto hides = [&](Color color) { return !state_.additive && toByte(color.a * state_.tint.a) == 255; };
    // This must come before the fill: the cover notes how many triangles exist so far, and the
    // face's own have to count as later ones. Alpha is compared as a byte after tinting, since
    // that is what gets stored.
    if (hides(style.color) && hides(bottom)) cover(face, radius);
    if (style.color.a > 0 || bottom.a > 0)
        fillRounded(face, radius,
                    [&](Vec2 point) { return Texel{lerp(bottom, style.color, (point.y - face.y) / face.h)}; });

    if (style.border > 0) {
        const Vec2 fringe = 0.5f / pixelsPerUnit_;
        const auto ring = [&](Vec2 grow, float alpha) {
            return loop(face, radius, grow, cornerSteps(radius), plain(style.borderColor * Color{1, 1, 1, alpha}));
        };
        // At one pixel per unit, a border of 3 has rings at 0.5, -0.5, -2.5 and -3.5. The `min`
        // keeps a border thinner than a pixel from crossing its own outer ring.
        const Loop outer = ring(-fringe, 1), inner = ring(glm::min(fringe - style.border, -fringe), 1);
        join(ring(fringe, 0), outer);
        join(outer, inner);
        join(inner, ring(-fringe - style.border, 0));
    }
}

void Painter::cover(const Rect& face, float radius) {
    // Each cover is weighed against every changed triangle under it; small ones hide too little to pay.
    constexpr float leastCover = 96 * 96;
    constexpr std::size_t mostCovers = 64;
    if (covers_.size() >= mostCovers) return;
    // Upright and flat: turned, leant or seen in perspective, the box is no rectangle on screen. With a depth test,
    // what stands before it may keep parts of it from being drawn.
    if (state_.depth != Depth::Ignore || toClip_[0].y != 0 || toClip_[1].x != 0 || toClip_[0].w != 0 ||
        toClip_[1].w != 0 || toClip_[3].w != 1)
        return;
    const Vec2 a = toPixels({face.min(), 0}), b = toPixels({face.max(), 0});
    // A pixel in from the soft edge; the corners' arcs left out as a cross of two bands.
    const Rect box = Rect::between(glm::min(a, b), glm::max(a, b)).grown(-1);
    const Vec2 round = radius * pixelsPerUnit_;
    const int first = static_cast<int>(indices_.size()) / 3;
    // A 200 pixel square with a radius of 40 shrinks to 198 and leaves bands of 198 by 118 and 118
    // by 198.
    for (const Rect& band : {Rect{box.x, box.y + round.y, box.w, box.h - 2 * round.y},
                             Rect{box.x + round.x, box.y, box.w - 2 * round.x, box.h}})
        if (const Rect shown = band.intersection(state_.scissor); shown.w * shown.h >= leastCover)
            covers_.push_back({shown, first});
}

void Painter::disc(Vec2 centre, float radius, Color color) {
    box(Rect::around(centre, Vec2{2 * radius}), {.color = color, .radius = radius});
}

void Painter::arc(Vec2 centre, float inner, float outer, float from, float sweep, Color color) {
    use(nullptr);
    const int steps =
        std::max(1, static_cast<int>(std::ceil(cornerSteps(outer) * std::min(std::abs(sweep), 360.f) / 90)));
    const float fringe = pixel() / 2;
    // With `inner` at 0 the first two rings both sit on the centre, and the arc becomes a solid
    // wedge.
    const float radii[] = {std::max(inner - fringe, 0.f), inner > 0 ? inner + fringe : 0, outer - fringe,
                           outer + fringe};
    for (int step = 0; step <= steps; ++step) {
        const Vec2 out = direction(from + sweep * step / steps);
        for (int ring = 0; ring < 4; ++ring) {
            const int v = vertex({centre + out * radii[ring], 0}, ring % 3 == 0 ? color.withAlpha(0) : color);
            // Four vertices are added per step, so `v - 4` is the same ring one step back and `v -
            // 5` is the ring inside that.
            if (step > 0 && ring > 0) quad(v - 5, v - 4, v, v - 1);
        }
    }
}

void Painter::polygon(std::span<const Vec2> corners, Color color) {
    const int count = static_cast<int>(corners.size());
    if (count < 3) return;
    use(nullptr);
    Vec2 middle{0};
    for (const Vec2 corner : corners) middle += corner / static_cast<float>(count);
    // The normal is flipped away from the middle, so the corners may run either way round, but the
    // shape has to be convex.
    const auto outward = [&](Vec2 a, Vec2 b) {
        const Vec2 normal = normalized(Vec2{b.y - a.y, a.x - b.x});
        return glm::dot(normal, a - middle) < 0 ? -normal : normal;
    };
    const auto ring = [&](float grow, Color shade) {
        const Loop made{static_cast<int>(vertices_.size()), count};
        for (int i = 0; i < count; ++i) {
            const Vec2 before = corners[(i + count - 1) % count], here = corners[i], after = corners[(i + 1) % count];
            // At a right angle the normals (1, 0) and (0, 1) average to (0.5, 0.5); divided by its
            // square, 0.5, that is (1, 1), which moves both edges by `grow`. The floor of 0.25
            // limits a sharp tip to twice `grow`.
            const Vec2 mitre = (outward(before, here) + outward(here, after)) / 2.f;
            vertex({here + mitre / std::max(glm::dot(mitre, mitre), 0.25f) * grow / pixelsPerUnit_, 0}, shade);
        }
        return made;
    };
    const Loop inner = ring(-0.5f, color);
    join(inner, ring(0.5f, color.withAlpha(0)));
    const int hub = vertex({middle, 0}, color);
    for (int i = 0; i < count; ++i) triangle(hub, inner.first + i, inner.first + (i + 1) % count);
}

void Painter::stroke(std::span<const Vec3> points, float startWidth, float endWidth, Color start, Color end) {
    const int last = static_cast<int>(points.size()) - 1;
    if (last < 1) return;
    use(nullptr);
    const bool inPerspective = state_.camera && state_.camera->isPerspective();
    const Vec3 eye =
        inPerspective ? glm::inverse(state_.model) * Vec4{state_.camera->object().worldPosition(), 1} : Vec4{};
    // In perspective the size of a pixel varies along the line, so there is no fringe and the
    // outer lanes fall on the core's edges.
    const float fringe = inPerspective ? 0 : pixel() / 2;
    for (int i = 0; i <= last; ++i) {
        // At the first point `in` has no length, and at the last the way onward has none.
        // `normalized` has to give zero for these, so that `along` follows the other direction.
        const Vec3 in = normalized(points[i] - points[std::max(i - 1, 0)]);
        const Vec3 along = normalized(in + normalized(points[std::min(i + 1, last)] - points[i]));
        const Vec3 side = normalized(glm::cross(along, inPerspective ? points[i] - eye : Vec3{0, 0, 1}));
        // A right-angled bend widens by 1 / 0.707 = 1.41, which keeps the line's width through the
        // turn; the floor of 0.6 stops this at 1.67.
        const float mitre = i == 0 ? 1 : 1 / std::max(glm::dot(in, along), 0.6f);
        const float t = static_cast<float>(i) / last, half = lerp(startWidth, endWidth, t) / 2 * mitre;
        const float core = std::max(half - fringe, 0.f), offsets[] = {-half - fringe, -core, core, half + fringe};
        const Color color = lerp(start, end, t);
        for (int lane = 0; lane < 4; ++lane) {
            const int v = vertex(points[i] + side * offsets[lane], lane % 3 == 0 ? color.withAlpha(0) : color);
            if (i > 0 && lane > 0) quad(v - 5, v - 4, v, v - 1);
        }
    }
}

namespace {

float pixelsWanted(Vec2 onScreen, const Rect& part) {
    // The size wanted is that of the whole picture: half its width shown across 100 pixels asks
    // for 200.
    const Vec2 whole = glm::abs(onScreen) / glm::max(glm::abs(part.size()), Vec2{0.01f});
    return std::max(whole.x, whole.y);
}

}  // namespace

void Painter::picture(const Picture& picture, const Rect& rect, Color color, const Rect& part) {
    if (picture && sees(rect))
        region(pictures_.region(picture, pixelsWanted(rect.size() * pixelsPerUnit_, part)), rect, color, part);
}

void Painter::roundedPicture(const Picture& picture, const Rect& rect, float radius, Color color, const Rect& part) {
    if (!picture || rect.empty() || !sees(rect)) return;
    const TextureRegion found = pictures_.region(picture, pixelsWanted(rect.size() * pixelsPerUnit_, part));
    // Going on with a null texture would open an untextured batch and show a plain box in the
    // picture's place.
    if (!found.texture) return;
    use(found.texture);
    fillRounded(rect, std::min({radius, rect.w / 2, rect.h / 2}), [&](Vec2 point) {
        // Fringe points lie half a pixel outside the rectangle, and unclamped they would sample
        // beyond `part`. The rectangle's y runs up while the picture's runs down, hence the `1 -
        // share.y`.
        const Vec2 share = glm::clamp((point - rect.min()) / rect.size(), 0.f, 1.f);
        return Texel{color, uvAt(found, part, {share.x, 1 - share.y})};
    });
}

void Painter::region(const TextureRegion& region, const Rect& rect, Color color, const Rect& part) {
    if (!region.texture) return;
    use(region.texture);
    const int first = static_cast<int>(vertices_.size());
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
        vertex({rect.min() + rect.size() * corner, 0}, color, uvAt(region, part, {corner.x, 1 - corner.y}));
    quad(first, first + 1, first + 2, first + 3);
}

}  // namespace tembarol
