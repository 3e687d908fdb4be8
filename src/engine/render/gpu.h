#pragma once

#include "engine/render/still_layer.h"

namespace tembarol {

/// Draws what a `Painter` collected with OpenGL ES 3. It needs the current context of a `Window`.
class Gpu {
public:
    /// `windowKeepsPixels`: the window's buffer is never swapped, so it still holds the last frame when the next
    /// begins.
    explicit Gpu(bool windowKeepsPixels = false);
    Gpu(const Gpu&) = delete;

    /// `corner` is where the picture's bottom left goes in the window, in pixels; `window` is the window's size.
    void draw(const Painter& painter, Cell corner, Cell window);
    /// What was drawn last.
    Bitmap read(Cell corner, Cell size) const;

    /// Whether frames may come in part from a copy of the frame before; each draws everything when not.
    bool keepsStillPicture = true;
    /// Whether pictures laid texel for pixel take the nearest texel rather than a filtered one (the same pixels).
    bool samplesNearestWhereExact = true;
    /// Where the last frame is kept; see `StillLayer`. The next frame is drawn whole.
    void setWindowKeepsPixels(bool keeps);
    /// How the last frame was drawn: what was drawn anew, and whether into the kept copy of the frame before.
    const StillLayer::Plan& lastPlan() const { return *lastPlan_; }
    /// How often the last frame changed shader program.
    int lastProgramSwitches() const { return programSwitches_; }
    /// How many of the last frame's batches took the nearest texels.
    int lastNearestBatches() const { return nearestBatches_; }
    /// Whether the window's own buffer holds the last frame, so that nothing is copied to show it.
    bool windowKeepsPixels() const { return windowKeeps_; }

private:
    void bind(Texture& texture);
    /// Draws the pass's batches, whose indices the element buffer holds. With `flippedHeight`, into the kept copy,
    /// which is upside down.
    void drawBatches(const Painter& painter, const StillLayer::Plan& plan, const StillLayer::Pass& pass, Cell corner,
                     int flippedHeight);
    /// Clears the pass's part for drawing it again.
    void clear(const Painter& painter, const StillLayer::Plan& plan, const StillLayer::Pass& pass, Cell corner,
               int flippedHeight);
    void makeLayer(Cell size);

    bool windowKeeps_;
    StillLayer still_;
    Cell lastCorner_{-1};
    void (*clipControl_)(unsigned origin, unsigned depth) = nullptr;
    const StillLayer::Plan* lastPlan_ = nullptr;
    int programSwitches_ = 0, nearestBatches_ = 0;
    /// The kept copy of the last frame; freed with the context.
    unsigned layerFramebuffer_ = 0, layerColor_ = 0, layerDepth_ = 0;
    Cell layerSize_{0};

    unsigned pictureProgram_, plainProgram_;
    /// For pictures drawn texel for pixel.
    unsigned nearestSampler_ = 0;

    /// Textures dropped since the last draw; freed then, when the context is surely current.
    std::shared_ptr<std::vector<unsigned>> dropped_ = std::make_shared<std::vector<unsigned>>();
};

}  // namespace tembarol
