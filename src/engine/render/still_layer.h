#pragma once

#include "engine/render/painter.h"

namespace tembarol {

/// Decides, frame by frame, which triangles can come from a picture of earlier frames kept off screen. A software
/// renderer spends nearly all of a frame shading pixels, most of them under layers that did not move, so what stays
/// the same is drawn once into that picture; each frame then copies it and draws only the rest over it.
///
/// A triangle is kept when it is the same as before (its corners, texture, clip and depth mode) and nothing drawn over
/// the picture comes before it and shares a pixel with it: drawing it earlier then changes no pixel, since blending
/// only meets where shapes overlap. What uses depth is kept all together or not at all.
class StillLayer {
public:
    enum class Use {
        None,     ///< Draw everything.
        Rebuild,  ///< Draw `kept` into the picture, copy it to the screen, then draw `over`.
        Reuse,    ///< Copy the picture to the screen, then draw `over`.
    };
    /// What to draw. Indices are the painter's; each batch's `firstIndex` counts within `indices`.
    struct Plan {
        Use use = Use::None;
        std::vector<int> indices;  ///< `kept` first, then `over`.
        std::vector<Painter::Batch> batches;
        int keptIndices = 0, keptBatches = 0;
        bool keptDepth = false;  ///< Whether the kept part tests or writes depth.
    };

    /// The plan for this frame, which becomes the earlier frame of the next.
    const Plan& plan(const Painter& painter);
    /// Everything drawn straight, where no picture can be kept.
    const Plan& plain(const Painter& painter);

private:
    struct Frame {
        std::vector<Painter::Vertex> corners;  ///< Three for each triangle.
        std::vector<int> batchOf;              ///< For each triangle.
        std::vector<Painter::Batch> batches;
        std::vector<Rect> bounds;  ///< Each triangle's pixels, a little grown and clipped.
        std::vector<bool> kept;    ///< For the frame the picture holds: which of its triangles it holds.
        Color background;
        Vec2 pixels{0};

        int triangles() const { return static_cast<int>(batchOf.size()); }
        bool same(int triangle, const Frame& other, int otherTriangle) const;
    };

    /// For each triangle of `now`, the one of `before` that it repeats, or -1.
    static std::vector<int> match(const Frame& before, const Frame& now);
    struct Candidate {
        std::vector<bool> kept;
        double area = 0;  ///< Square pixels.
        bool depth = false;
    };

    static Frame capture(const Painter& painter);
    /// What this frame would keep of what it repeats of the last.
    Candidate pick(const Frame& now) const;
    /// Which triangles of `now` to keep: those found before, unless something not kept comes first and shares
    /// pixels with them; with `keepsDepth` false, none that use depth.
    static std::vector<bool> choose(const Frame& now, const std::vector<int>& found, bool keepsDepth);
    void forget();
    void write(const Painter& painter, const Frame& now, const std::vector<bool>& kept, Use use);

    Frame last_, held_;
    bool holding_ = false, reused_ = false, holdsDepth_ = false;
    int heldCount_ = 0;               ///< Triangles the picture holds.
    double heldArea_ = 0;             ///< The square pixels of those.
    int reuses_ = 0;                  ///< Frames it has served.
    int failures_ = 0, waiting_ = 0;  ///< Pictures made in vain lately, and frames to wait before the next.
    Plan plan_;
};

}  // namespace tembarol
