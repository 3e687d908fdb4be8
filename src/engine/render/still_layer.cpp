#include "engine/render/still_layer.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace tembarol {
namespace {

/// Copying the kept frame to the window costs about as much as shading one screen of pixels: a frame is drawn into
/// the copy when that saves more than this many screens of shading, and a copy is started for a frame that shades at
/// least this much.
constexpr double leastSavedScreens = 0.3;
constexpr double leastKeptScreens = 1.5;
/// The changed parts are merged until there are this few, since each is one more pass over the frame's batches.
constexpr std::size_t mostParts = 4;
/// Frames drawn into the copy after which it has paid for making it.
constexpr int paidBack = 4;
/// Where the window keeps its pixels, drawing the changed parts alone must save at least this much, since each part
/// goes over the frame's batches again.
constexpr double leastSavedInWindow = 0.05;

bool sameState(const Painter::Batch& a, const Painter::Batch& b) {
    return a.texture == b.texture && a.scissor == b.scissor && a.depth == b.depth;
}

/// A triangle as it reaches the screen: its corners in pixels, cut to what lies between the camera's near and far
/// planes, as the GPU cuts it (up to five corners; none when all of it lies beyond them).
struct Outline {
    Vec2 at[5];
    int count = 0;

    explicit Outline(const Painter::Vertex* corners, Vec2 pixels) {
        Vec4 polygon[5], cut[5];
        int size = 3;
        for (int i = 0; i < 3; ++i) polygon[i] = corners[i].clip;
        // What GL keeps: -w <= z <= w.
        for (const float side : {1.f, -1.f}) {
            int kept = 0;
            for (int i = 0; i < size; ++i) {
                const Vec4 a = polygon[i], b = polygon[(i + 1) % size];
                const float inA = a.w + side * a.z, inB = b.w + side * b.z;
                if (inA >= 0) cut[kept++] = a;
                if ((inA >= 0) != (inB >= 0) && kept < 5) cut[kept++] = glm::mix(a, b, inA / (inA - inB));
            }
            size = kept;
            std::copy(cut, cut + kept, polygon);
        }
        for (int i = 0; i < size; ++i)
            at[count++] = (Vec2(polygon[i]) / std::max(polygon[i].w, 1e-6f) + 1.f) * pixels / 2.f;
    }

    double area() const {
        double twice = 0;
        for (int i = 0; i < count; ++i) {
            const Vec2 a = at[i], b = at[(i + 1) % count];
            twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
        }
        return std::abs(twice) / 2;
    }
};

}  // namespace

bool StillLayer::Frame::same(int triangle, const Frame& other, int otherTriangle) const {
    return sameState(batches[batchOf[triangle]], other.batches[other.batchOf[otherTriangle]]) &&
           std::memcmp(&corners[3 * triangle], &other.corners[3 * otherTriangle], 3 * sizeof(Painter::Vertex)) == 0;
}

StillLayer::Frame StillLayer::capture(const Painter& painter) {
    static_assert(sizeof(Painter::Vertex) == 28, "corners are compared byte for byte, so they must have no padding");
    Frame frame{.batches = painter.batches(),
                .covers = painter.covers(),
                .background = painter.background,
                .pixels = painter.pixels()};
    const auto& vertices = painter.vertices();
    const auto& indices = painter.indices();
    const int triangles = static_cast<int>(indices.size()) / 3;
    frame.corners.reserve(3 * static_cast<std::size_t>(triangles));
    frame.batchOf.reserve(triangles);
    frame.bounds.reserve(triangles);
    frame.areas.reserve(triangles);
    const Rect screen{0, 0, frame.pixels.x, frame.pixels.y};
    std::size_t batch = 0;
    for (int triangle = 0; triangle < triangles; ++triangle) {
        while (batch + 1 < frame.batches.size() && frame.batches[batch + 1].firstIndex <= 3 * triangle) ++batch;
        frame.batchOf.push_back(static_cast<int>(batch));
        for (int corner = 0; corner < 3; ++corner) frame.corners.push_back(vertices[indices[3 * triangle + corner]]);
        const Outline outline(&frame.corners[3 * triangle], frame.pixels);
        Vec2 low{1e9f}, high{-1e9f};
        for (int corner = 0; corner < outline.count; ++corner) {
            low = glm::min(low, outline.at[corner]);
            high = glm::max(high, outline.at[corner]);
        }
        // A pixel or two to spare, for rounding; what the clip or the screen leaves out draws nothing.
        const Rect reach = outline.count ? Rect::between(low, high).grown(2) : Rect{};
        const Rect kept = reach.intersection(frame.batches[batch].scissor.grown(1)).intersection(screen);
        frame.bounds.push_back(kept.empty() ? Rect{} : kept);
        frame.areas.push_back(kept.empty() ? 0 : std::min(outline.area(), static_cast<double>(kept.w) * kept.h));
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

double areaOf(const Rect& rect) {
    return rect.empty() ? 0 : static_cast<double>(rect.w) * rect.h;
}

Rect joined(const Rect& a, const Rect& b) {
    return Rect::between(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

/// Whether one box round both wastes little beside the two: not so for the bands round a box that hides the middle.
bool worthJoining(const Rect& a, const Rect& b) {
    constexpr double slack = 32 * 32;
    const double both = areaOf(a) + areaOf(b) - areaOf(a.intersection(b));
    return areaOf(joined(a, b)) <= 1.25 * both + slack;
}

/// What is left of the box once the hole is taken out: up to four boxes.
void cutOut(std::vector<Rect>& pieces, const Rect& hole) {
    std::vector<Rect> left;
    for (const Rect& piece : pieces) {
        const Rect inside = piece.intersection(hole);
        if (inside.empty()) {
            left.push_back(piece);
            continue;
        }
        const float top = inside.y + inside.h, right = inside.x + inside.w;
        for (const Rect& part :
             {Rect{piece.x, piece.y, piece.w, inside.y - piece.y}, Rect{piece.x, top, piece.w, piece.y + piece.h - top},
              Rect{piece.x, inside.y, inside.x - piece.x, inside.h},
              Rect{right, inside.y, piece.x + piece.w - right, inside.h}})
            if (!part.empty()) left.push_back(part);
    }
    pieces = std::move(left);
}

/// Joins rectangles that overlap, each pair only where `worth` says so, until no such pair is left.
template <class Worth>
void joinOverlapping(std::vector<Rect>& rects, Worth worth) {
    for (bool joinedAny = true; joinedAny;) {
        joinedAny = false;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                if (rects[i].grown(1).overlaps(rects[j]) && worth(rects[i], rects[j])) {
                    rects[i] = joined(rects[i], rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    j = i;  // what it now reaches is looked at again
                    joinedAny = true;
                }
    }
}

/// Joins neighbours in reading order two by two, until there are at most `most`: quick, and not much wasted where
/// there are many small boxes.
void halve(std::vector<Rect>& rects, std::size_t most) {
    while (rects.size() > most) {
        std::ranges::sort(rects, [](const Rect& a, const Rect& b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
        std::vector<Rect> pairs;
        for (std::size_t i = 0; i < rects.size(); i += 2)
            pairs.push_back(i + 1 < rects.size() ? joined(rects[i], rects[i + 1]) : rects[i]);
        rects = std::move(pairs);
    }
}

/// Joins rectangles that overlap where that wastes little, then the pair whose join wastes least, until there are at
/// most `most`. The search for that pair looks at every pair, so a great many are first joined more roughly.
std::vector<Rect> merged(std::vector<Rect> rects, std::size_t most) {
    constexpr std::size_t searchable = 24;
    joinOverlapping(rects, worthJoining);
    if (rects.size() > searchable) joinOverlapping(rects, [](const Rect&, const Rect&) { return true; });
    halve(rects, searchable);
    while (rects.size() > most) {
        std::size_t bestI = 0, bestJ = 1;
        double leastWaste = 1e300;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                if (const double waste = areaOf(joined(rects[i], rects[j])) - areaOf(rects[i]) - areaOf(rects[j]);
                    waste < leastWaste)
                    leastWaste = waste, bestI = i, bestJ = j;
        rects[bestI] = joined(rects[bestI], rects[bestJ]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
        joinOverlapping(rects, worthJoining);
    }
    return rects;
}

}  // namespace

std::vector<Rect> StillLayer::changes(const Frame& now) const {
    const std::vector<int> found = match(last_, now);
    std::vector<bool> repeated(last_.triangles());
    std::vector<Rect> rects;
    // Boxes a little apart are as well drawn as one; this keeps the count small before the real merge.
    const auto add = [&](const Rect& rect) {
        if (rect.empty()) return;
        if (!rects.empty() && rects.back().grown(8).overlaps(rect) && worthJoining(rects.back(), rect))
            rects.back() = joined(rects.back(), rect);
        else
            rects.push_back(rect);
        if (rects.size() > 512) halve(rects, 256);
    };
    // A box that hides what is under it in both frames keeps those pixels, whatever changed under it.
    const auto standing = [](const Frame& frame, const Frame& other) {
        std::vector<Painter::Cover> kept;
        for (const Painter::Cover& cover : frame.covers)
            if (std::ranges::any_of(other.covers, [&](const Painter::Cover& o) { return o.rect == cover.rect; }))
                kept.push_back(cover);
        return kept;
    };
    const std::vector<Painter::Cover> standingNow = standing(now, last_), standingBefore = standing(last_, now);
    std::vector<Rect> pieces;
    const auto addUncovered = [&](const Rect& bounds, int triangle, const std::vector<Painter::Cover>& covers) {
        pieces.assign(1, bounds);
        for (const Painter::Cover& cover : covers)
            if (cover.firstTriangle > triangle && cover.rect.overlaps(bounds) && pieces.size() < 16)
                cutOut(pieces, cover.rect);
        for (const Rect& piece : pieces) add(piece);
    };
    for (int triangle = 0; triangle < now.triangles(); ++triangle)
        if (found[triangle] < 0)
            addUncovered(now.bounds[triangle], triangle, standingNow);
        else
            repeated[found[triangle]] = true;
    for (int triangle = 0; triangle < last_.triangles(); ++triangle)
        if (!repeated[triangle]) addUncovered(last_.bounds[triangle], triangle, standingBefore);
    const Rect screen{0, 0, now.pixels.x, now.pixels.y};
    std::vector<Rect> parts = merged(std::move(rects), mostParts);
    // Whole pixels, so that the clip covers every pixel the boxes touch.
    for (Rect& part : parts) part = Rect::between(glm::floor(part.min()), glm::ceil(part.max())).intersection(screen);
    std::erase_if(parts, [](const Rect& part) { return part.empty(); });
    return parts;
}

const StillLayer::Plan& StillLayer::plan(const Painter& painter) {
    Frame now = capture(painter);
    const double screen = now.pixels.x * now.pixels.y;
    const Rect whole{0, 0, now.pixels.x, now.pixels.y};
    double shaded = 0;
    for (const double each : now.areas) shaded += each;
    const bool comparable = last_.pixels == now.pixels && last_.background == now.background;
    const std::vector<Rect> parts = comparable ? changes(now) : std::vector<Rect>{whole};

    // What the changed parts cost to shade again: each triangle's area, by the share of its box inside them.
    double partly = 0;
    for (int triangle = 0; triangle < now.triangles(); ++triangle) {
        const Rect& bounds = now.bounds[triangle];
        double inside = 0;
        for (const Rect& part : parts) inside += areaOf(bounds.intersection(part));
        if (areaOf(bounds) > 0) partly += now.areas[triangle] * std::min(1.0, inside / areaOf(bounds));
    }

    Use use = Use::None;
    if (windowKeeps_) {
        if (holding_ && comparable && (shaded - partly) / screen >= leastSavedInWindow) use = Use::Update;
        write(painter, now, use == Use::Update ? parts : std::vector<Rect>{whole}, use);
        holding_ = true;
        last_ = std::move(now);
        return plan_;
    }
    const bool saves = comparable && (shaded - partly) / screen >= 1 + leastSavedScreens;
    if (holding_ && saves) {
        use = Use::Update;
        if (++updates_ >= paidBack) failures_ = 0;
    } else if (saves && shaded / screen >= leastKeptScreens && waiting_ == 0) {
        use = Use::Rebuild;  // calm enough that the next frames will save
    } else if (waiting_ > 0) {
        --waiting_;
    }
    // A copy given up before it paid for itself: wait a while, longer each time, before making another.
    if (holding_ && use == Use::None && updates_ < paidBack) {
        failures_ = std::min(failures_ + 1, 5);
        waiting_ = (1 << failures_) - 1;
    }
    if (use == Use::Rebuild) updates_ = 0;
    write(painter, now, use == Use::Update ? parts : std::vector<Rect>{whole}, use);
    holding_ = use != Use::None;
    last_ = std::move(now);
    return plan_;
}

const StillLayer::Plan& StillLayer::plain(const Painter& painter) {
    // A copy is left alone, and still holds the last frame planned; a window that keeps its pixels holds this one.
    if (windowKeeps_) {
        last_ = capture(painter);
        holding_ = true;
    }
    drawAll(painter, Use::None);
    return plan_;
}

void StillLayer::drawAll(const Painter& painter, Use use) {
    plan_.use = use;
    plan_.indices = painter.indices();
    plan_.batches = painter.batches();
    plan_.passes = {{Rect{0, 0, painter.pixels().x, painter.pixels().y}, 0, static_cast<int>(plan_.batches.size())}};
    plan_.usesDepth = std::ranges::any_of(plan_.batches, usesDepth);
}

void StillLayer::write(const Painter& painter, const Frame& now, const std::vector<Rect>& areas, Use use) {
    if (use != Use::Update) return drawAll(painter, use);
    plan_.use = use;
    plan_.indices.clear();
    plan_.batches.clear();
    plan_.passes.clear();
    plan_.usesDepth = false;
    const auto& indices = painter.indices();
    // For each part, the triangles that reach into it, in the order they came.
    for (const Rect& part : areas) {
        Pass pass{part, static_cast<int>(plan_.batches.size()), 0};
        for (int triangle = 0; triangle < now.triangles(); ++triangle) {
            if (!now.bounds[triangle].overlaps(part)) continue;
            const Painter::Batch& batch = now.batches[now.batchOf[triangle]];
            plan_.usesDepth |= usesDepth(batch);
            if (static_cast<int>(plan_.batches.size()) == pass.firstBatch || !sameState(plan_.batches.back(), batch))
                plan_.batches.push_back(
                    {batch.texture, batch.scissor, batch.depth, static_cast<int>(plan_.indices.size())});
            plan_.indices.insert(plan_.indices.end(), indices.begin() + 3 * triangle,
                                 indices.begin() + 3 * triangle + 3);
        }
        pass.batchCount = static_cast<int>(plan_.batches.size()) - pass.firstBatch;
        plan_.passes.push_back(pass);
    }
}

}  // namespace tembarol
