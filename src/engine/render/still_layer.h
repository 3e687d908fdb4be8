#pragma once

#include "engine/render/painter.h"

namespace tembarol {

/// Decides, frame by frame, how much of the screen to shade again. A software renderer spends nearly all of a frame
/// shading pixels, and most of them come out as they did in the frame before, so the last frame is kept and a frame
/// draws only the parts where something changed into it. A window that keeps its pixels from one frame to the next
/// (one off screen, which nothing swaps) is drawn into itself; any other keeps a copy off screen and copies it to the
/// window each frame, which costs about one screen of shading.
///
/// A part changed where a triangle of this frame is not one of the last (its corners, texture, clip and depth mode),
/// or one of the last is gone, unless an opaque box that stands in both frames hides it there. There everything is
/// drawn again from the background up, in order, clipped to the part; elsewhere the same triangles in the same order
/// gave the same pixels. Where most of the screen changes, the frame is drawn straight to the window.
class StillLayer {
public:
    enum class Use {
        None,     ///< Draw everything to the window.
        Rebuild,  ///< Draw everything into the copy, then show the copy.
        Update,  ///< Draw the changed parts into the copy, then show the copy; or into the window, where it keeps them.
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

    /// With `windowKeepsPixels`, the window itself holds the last frame and no copy is made.
    explicit StillLayer(bool windowKeepsPixels = false) : windowKeeps_(windowKeepsPixels) {}
    void setWindowKeepsPixels(bool keeps) {
        windowKeeps_ = keeps;
        forget();
    }

    /// The plan for this frame, which becomes the earlier frame of the next.
    const Plan& plan(const Painter& painter);
    /// Everything drawn straight, where no copy can be kept or none is wanted.
    const Plan& plain(const Painter& painter);
    /// The kept frame no longer stands for what is on screen (the window moved or was drawn over): the next frame is
    /// drawn whole.
    void forget() { holding_ = false; }

private:
    struct Frame {
        std::vector<Painter::Vertex> corners;  ///< Three for each triangle.
        std::vector<int> batchOf;              ///< For each triangle.
        std::vector<Painter::Batch> batches;
        std::vector<Rect> bounds;   ///< Each triangle's pixels, a little grown and clipped.
        std::vector<double> areas;  ///< Each triangle's square pixels, at most those of its bounds.
        std::vector<Painter::Cover> covers;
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
    void drawAll(const Painter& painter, Use use);

    bool windowKeeps_;
    Frame last_;
    bool holding_ = false;            ///< Whether the copy (or the window) holds the last frame.
    int updates_ = 0;                 ///< Frames drawn into the copy since it was made.
    int failures_ = 0, waiting_ = 0;  ///< Copies given up lately, and frames to wait before the next.
    Plan plan_;
};

}  // namespace tembarol
