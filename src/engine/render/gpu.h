#pragma once

#include "engine/render/painter.h"

namespace tembarol {

/// Draws what a `Painter` collected with OpenGL ES 3. It needs the current context of a `Window`.
class Gpu {
public:
    Gpu();
    Gpu(const Gpu&) = delete;

    /// `corner` is where the picture's bottom left goes in the window, in pixels.
    void draw(const Painter& painter, Cell corner);
    /// What was drawn last.
    Bitmap read(Cell corner, Cell size) const;

private:
    void bind(Texture& texture);

    unsigned pictureProgram_, plainProgram_;

    /// Textures dropped since the last draw; freed then, when the context is surely current.
    std::shared_ptr<std::vector<unsigned>> dropped_ = std::make_shared<std::vector<unsigned>>();
};

}  // namespace tembarol
