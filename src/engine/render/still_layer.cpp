#include "engine/render/still_layer.h"

#include <cstring>

namespace tembarol {
namespace {

/// Copying the picture to the screen costs about as much as shading one screen of pixels, so a picture that saves
/// less than this many screens is not worth keeping.
constexpr double leastKeptScreens = 1.5;
/// After pictures that were never used again, frames to draw plainly before trying once more, at most.
constexpr int longestWait = 32;
/// Frames between looks at whether a picture that serves could hold more.
constexpr int lookAgainEvery = 8;

/// The screen in squares of a few pixels, each marked once something drawn over the picture covers part of it.
class Tiles {
public:
    static constexpr int side = 8;

    explicit Tiles(Vec2 pixels)
        : columns_(static_cast<int>(std::ceil(pixels.x / side))),
          rows_(static_cast<int>(std::ceil(pixels.y / side))),
          marked_(static_cast<std::size_t>(columns_) * rows_) {}

    void mark(const Rect& rect) {
        visit(rect, [](std::uint8_t& tile) {
            tile = 1;
            return false;
        });
    }
    bool touches(const Rect& rect) {
        return visit(rect, [](std::uint8_t& tile) { return tile != 0; });
    }

private:
    /// Calls `each` on the tiles that the rectangle reaches, until it returns true.
    template <class Each>
    bool visit(const Rect& rect, Each each) {
        if (rect.empty()) return false;
        const int left = std::clamp(static_cast<int>(rect.x) / side, 0, columns_ - 1);
        const int right = std::clamp(static_cast<int>(rect.x + rect.w) / side, 0, columns_ - 1);
        const int bottom = std::clamp(static_cast<int>(rect.y) / side, 0, rows_ - 1);
        const int top = std::clamp(static_cast<int>(rect.y + rect.h) / side, 0, rows_ - 1);
        for (int row = bottom; row <= top; ++row)
            for (int column = left; column <= right; ++column)
                if (each(marked_[static_cast<std::size_t>(row) * columns_ + column])) return true;
        return false;
    }

    int columns_, rows_;
    std::vector<std::uint8_t> marked_;
};

bool sameState(const Painter::Batch& a, const Painter::Batch& b) {
    return a.texture == b.texture && a.scissor == b.scissor && a.depth == b.depth;
}

double area(const Painter::Vertex* corners, const Rect& bounds, Vec2 pixels) {
    Vec2 at[3];
    for (int i = 0; i < 3; ++i) {
        const Vec4 clip = corners[i].clip;
        if (clip.w <= 0) return bounds.w * bounds.h;
        at[i] = (Vec2(clip) / clip.w + 1.f) * pixels / 2.f;
    }
    const double twice =
        std::abs((at[1].x - at[0].x) * (at[2].y - at[0].y) - (at[2].x - at[0].x) * (at[1].y - at[0].y));
    return std::min(twice / 2, static_cast<double>(bounds.w) * bounds.h);
}

}  // namespace

bool StillLayer::Frame::same(int triangle, const Frame& other, int otherTriangle) const {
    return sameState(batches[batchOf[triangle]], other.batches[other.batchOf[otherTriangle]]) &&
           std::memcmp(&corners[3 * triangle], &other.corners[3 * otherTriangle], 3 * sizeof(Painter::Vertex)) == 0;
}

StillLayer::Frame StillLayer::capture(const Painter& painter) {
    static_assert(sizeof(Painter::Vertex) == 28, "corners are compared byte for byte, so they must have no padding");
    Frame frame{.batches = painter.batches(), .background = painter.background, .pixels = painter.pixels()};
    const auto& vertices = painter.vertices();
    const auto& indices = painter.indices();
    const int triangles = static_cast<int>(indices.size()) / 3;
    frame.corners.reserve(3 * static_cast<std::size_t>(triangles));
    frame.batchOf.reserve(triangles);
    frame.bounds.reserve(triangles);
    const Rect screen{0, 0, frame.pixels.x, frame.pixels.y};
    std::size_t batch = 0;
    for (int triangle = 0; triangle < triangles; ++triangle) {
        while (batch + 1 < frame.batches.size() && frame.batches[batch + 1].firstIndex <= 3 * triangle) ++batch;
        frame.batchOf.push_back(static_cast<int>(batch));
        Vec2 low{1e9f}, high{-1e9f};
        bool behind = false;
        for (int corner = 0; corner < 3; ++corner) {
            const Painter::Vertex& vertex = vertices[indices[3 * triangle + corner]];
            frame.corners.push_back(vertex);
            if (vertex.clip.w <= 0) behind = true;
            const Vec2 at = (Vec2(vertex.clip) / std::max(vertex.clip.w, 1e-6f) + 1.f) * frame.pixels / 2.f;
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
        // A pixel or two to spare, for rounding; what the clip or the screen leaves out draws nothing.
        const Rect reach = behind ? screen : Rect::between(low, high).grown(2);
        const Rect kept = reach.intersection(frame.batches[batch].scissor.grown(1)).intersection(screen);
        frame.bounds.push_back(kept.empty() ? Rect{} : kept);
    }
    return frame;
}

std::vector<int> StillLayer::match(const Frame& before, const Frame& now) {
    const int earlier = before.triangles(), later = now.triangles(), common = std::min(earlier, later);
    std::vector<int> found(later, -1);
    int front = 0, back = 0;
    for (; front < common && now.same(front, before, front); ++front) found[front] = front;
    for (; back < common - front && now.same(later - 1 - back, before, earlier - 1 - back); ++back)
        found[later - 1 - back] = earlier - 1 - back;
    // With as many triangles as before, what moved most likely left the rest where it was.
    if (earlier == later)
        for (int triangle = front; triangle < later - back; ++triangle)
            if (now.same(triangle, before, triangle)) found[triangle] = triangle;
    return found;
}

namespace {

bool usesDepth(const Painter::Batch& batch) {
    return batch.depth != Painter::Depth::Ignore;
}

}  // namespace

std::vector<bool> StillLayer::choose(const Frame& now, const std::vector<int>& found, bool keepsDepth) {
    Tiles over(now.pixels);
    std::vector<bool> kept(now.triangles());
    for (int triangle = 0; triangle < now.triangles(); ++triangle) {
        const Rect& bounds = now.bounds[triangle];
        kept[triangle] = found[triangle] >= 0 && (keepsDepth || !usesDepth(now.batches[now.batchOf[triangle]])) &&
                         !over.touches(bounds);
        if (!kept[triangle]) over.mark(bounds);
    }
    return kept;
}

StillLayer::Candidate StillLayer::pick(const Frame& now) const {
    Candidate chosen{.kept = std::vector<bool>(now.triangles())};
    if (last_.pixels != now.pixels || last_.background != now.background) return chosen;
    const auto depthAt = [&](int triangle) { return usesDepth(now.batches[now.batchOf[triangle]]); };
    const std::vector<int> found = match(last_, now);
    // It takes the depth only when it can take all of it.
    chosen.kept = choose(now, found, true);
    bool depthSplit = false;
    for (int triangle = 0; triangle < now.triangles() && !depthSplit; ++triangle)
        depthSplit = depthAt(triangle) && !chosen.kept[triangle];
    if (depthSplit) chosen.kept = choose(now, found, false);
    for (int triangle = 0; triangle < now.triangles(); ++triangle)
        if (chosen.kept[triangle]) {
            chosen.area += area(&now.corners[3 * triangle], now.bounds[triangle], now.pixels);
            chosen.depth |= depthAt(triangle);
        }
    return chosen;
}

const StillLayer::Plan& StillLayer::plan(const Painter& painter) {
    Frame now = capture(painter);
    const double screen = now.pixels.x * now.pixels.y;
    const int triangles = now.triangles();
    const auto fits = [&](const Frame& other) {
        return other.pixels == now.pixels && other.background == now.background;
    };
    const auto depthAt = [&](int triangle) { return usesDepth(now.batches[now.batchOf[triangle]]); };
    // The picture serves while every triangle it holds is drawn again and nothing new comes between them. Where it
    // holds depth, what is drawn over it cannot test against that depth, so it holds all of it.
    if (holding_ && fits(held_)) {
        const std::vector<int> found = match(held_, now);
        Tiles over(now.pixels);
        std::vector<bool> kept(triangles);
        int held = 0;
        bool serves = true;
        for (int triangle = 0; triangle < triangles && serves; ++triangle)
            if (const int before = found[triangle]; before >= 0 && held_.kept[before]) {
                serves = !over.touches(now.bounds[triangle]);
                kept[triangle] = true;
                ++held;
            } else {
                serves = !(holdsDepth_ && depthAt(triangle));
                over.mark(now.bounds[triangle]);
            }
        if (serves && held == heldCount_) {
            failures_ = 0;
            // Now and then, a look at whether more has come to rest since the picture was made.
            if (++reuses_ % lookAgainEvery != 0 || pick(now).area < heldArea_ + 0.1 * screen) {
                write(painter, now, kept, Use::Reuse);
                last_ = std::move(now);
                return plan_;
            }
        }
    }
    if (holding_ && !std::exchange(reused_, false)) {
        failures_ = std::min(failures_ + 1, 5);
        waiting_ = std::min(longestWait, (1 << failures_) - 1);
    }
    forget();

    // A new picture, of what this frame repeats of the last.
    Candidate chosen;
    Use use = Use::None;
    if (waiting_ > 0) {
        --waiting_;
    } else {
        chosen = pick(now);
        if (chosen.area >= leastKeptScreens * screen) use = Use::Rebuild;
    }
    std::vector<bool>& kept = chosen.kept;
    holdsDepth_ = use == Use::Rebuild && chosen.depth;
    heldArea_ = chosen.area;
    if (use == Use::None) kept.assign(triangles, false);
    write(painter, now, kept, use);
    if (use == Use::Rebuild) {
        held_ = now;
        held_.kept = std::move(kept);
        heldCount_ = static_cast<int>(std::ranges::count(held_.kept, true));
        holding_ = true;
    }
    last_ = std::move(now);
    return plan_;
}

const StillLayer::Plan& StillLayer::plain(const Painter& painter) {
    write(painter, {}, {}, Use::None);
    return plan_;
}

void StillLayer::forget() {
    holding_ = false;
    reuses_ = 0;
    reused_ = false;
    held_ = {};
}

void StillLayer::write(const Painter& painter, const Frame& now, const std::vector<bool>& kept, Use use) {
    plan_.use = use;
    plan_.keptDepth = use != Use::None && holdsDepth_;
    if (use == Use::Reuse) reused_ = true;
    if (use == Use::None) {
        plan_.indices = painter.indices();
        plan_.batches = painter.batches();
        plan_.keptIndices = plan_.keptBatches = 0;
        return;
    }
    plan_.indices.clear();
    plan_.batches.clear();
    const auto& indices = painter.indices();
    // The kept triangles, then the others, each in the order they came and each part with batches of its own.
    const auto add = [&](bool wanted) {
        const std::size_t firstBatch = plan_.batches.size();
        for (int triangle = 0; triangle < now.triangles(); ++triangle) {
            if (kept[triangle] != wanted) continue;
            const Painter::Batch& batch = now.batches[now.batchOf[triangle]];
            if (plan_.batches.size() == firstBatch || !sameState(plan_.batches.back(), batch))
                plan_.batches.push_back(
                    {batch.texture, batch.scissor, batch.depth, static_cast<int>(plan_.indices.size())});
            plan_.indices.insert(plan_.indices.end(), &indices[3 * triangle], &indices[3 * triangle + 3]);
        }
    };
    add(true);
    plan_.keptIndices = static_cast<int>(plan_.indices.size());
    plan_.keptBatches = static_cast<int>(plan_.batches.size());
    add(false);
}

}  // namespace tembarol
