#pragma once

#include "engine/render/painter.h"

namespace tembarol {

/// Decides, frame by frame, how much of the screen to shade again. A software renderer spends nearly all of a frame
/// shading pixels, and most of them come out as they did in the frame before, so a copy of the last frame is kept
/// off screen: a frame draws only the parts where something changed into that copy, then copies it to the window.
///
/// A part changed where a triangle of this frame is not one of the last (its corners, texture, clip and depth mode),
/// or one of the last is gone. There everything is drawn again from the background up, in order, clipped to the
/// part; elsewhere the same triangles in the same order gave the same pixels. Where most of the screen changes, the
/// frame is drawn straight to the window.
class StillLayer {
public:
    enum class Use {
        None,     ///< Draw everything to the window.
        Rebuild,  ///< Draw everything into the copy, then show the copy.
        Update,   ///< Draw the changed parts into the copy, then show the copy.
    };
    /// Triangles drawn clipped to one part of the screen: `batchCount` batches from `firstBatch`.
    struct Pass {
        Rect area;  ///< In pixels from the bottom left.
        int firstBatch = 0, batchCount = 0;
    };
    /// What to draw. Indices are the painter's; each batch's `firstIndex` counts within `indices`.
    struct Plan {
        Use use = Use::None;
        std::vector<int> indices;
        std::vector<Painter::Batch> batches;
        std::vector<Pass> passes;
        bool usesDepth = false;
    };

    /// The plan for this frame, which becomes the earlier frame of the next.
    const Plan& plan(const Painter& painter);
    /// Everything drawn straight, where no copy can be kept.
    const Plan& plain(const Painter& painter);

private:
    struct Frame {
        std::vector<Painter::Vertex> corners;  ///< Three for each triangle.
        std::vector<int> batchOf;              ///< For each triangle.
        std::vector<Painter::Batch> batches;
        std::vector<Rect> bounds;   ///< Each triangle's pixels, a little grown and clipped.
        std::vector<double> areas;  ///< Each triangle's square pixels, at most those of its bounds.
        Color background;
        Vec2 pixels{0};

        int triangles() const { return static_cast<int>(batchOf.size()); }
        bool same(int triangle, const Frame& other, int otherTriangle) const;
    };

    /// For each triangle of `now`, the one of `before` that it repeats, or -1.
    static std::vector<int> match(const Frame& before, const Frame& now);
    static Frame capture(const Painter& painter);
    /// The parts of the screen where `now` differs from the last frame, a few rectangles; none when all is the same.
    std::vector<Rect> changes(const Frame& now) const;
    void write(const Painter& painter, const Frame& now, const std::vector<Rect>& areas, Use use);

    Frame last_;
    bool holding_ = false;            ///< Whether the copy holds the last frame.
    int updates_ = 0;                 ///< Frames drawn into the copy since it was made.
    int failures_ = 0, waiting_ = 0;  ///< Copies given up lately, and frames to wait before the next.
    Plan plan_;
};

}  // namespace tembarol
