#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/gpu.h"

union SDL_Event;

namespace tembarol {

class Engine;

/// The portrait window: shows one engine's frames, centred at the canvas's shape, and hands it the input.
class Window {
public:
    enum class Mode { OnScreen, Offscreen };
    static constexpr Cell normalSize{540, 960};

    /// Throws, with a line that says what is missing, when there is no display or no OpenGL ES 3.
    Window(Engine& engine, Mode mode);
    ~Window();

    void pollEvents();
    void draw();
    /// Shows what was drawn. Offscreen, it waits until the drawing is done.
    void present();
    /// Draws the frame and gives it back.
    Bitmap capture();

    /// What the last frame was made of, for measuring.
    const Painter& painter() const { return painter_; }
    Gpu& gpu() { return gpu_; }

private:
    struct Native;

    /// The part of the window that the canvas takes, in pixels.
    Rect viewport() const;
    void handle(const SDL_Event& event);
    void movePointer(int x, int y);

    Engine& engine_;
    Mode mode_;
    std::unique_ptr<Native> native_;
    Gpu gpu_;
    Painter painter_;
};

}  // namespace tembarol
