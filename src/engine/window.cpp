/*
 * Opens an SDL window with an OpenGL ES 3 context, draws the engine's frames into it and posts
 * SDL's events to the engine's input. The canvas keeps its shape in a centred viewport, and both
 * drawing and pointer positions go through that same rectangle. Drawing works in pixels, while SDL
 * reports the mouse in window points, so the two are converted on the way. `draw` fills the frame
 * and `present` then shows it.
 */
#include "engine/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/engine.h"
#include "engine/keep_libraries.h"

namespace tembarol {
namespace {

std::optional<KeyCode> translate(const SDL_Keysym& key) {
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) return KeyCode::Paste;
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) return KeyCode::Enter;
    // The back button of Android acts as Escape.
    if (key.sym == SDLK_AC_BACK) return KeyCode::Escape;
    std::string name = SDL_GetKeyName(key.sym);
    // SDL names keys with capitals, such as "Left", and the lookup is given lower case.
    for (char& letter : name) letter = static_cast<char>(SDL_tolower(letter));
    return keyNamed(name);
}

/// The normal size, or as much of it as the desktop has room for.
Cell fittingSize() {
    constexpr int titleBar = 60;
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || room.h - titleBar >= Window::normalSize.y)
        return Window::normalSize;
    // Only the height counts. With 800 usable units, (800 - 60) / 16 is 46, so the window is 414 x
    // 736. The lower bound of 20 gives 180 x 320, the window's minimum size.
    return Cell{9, 16} * std::max((room.h - titleBar) / 16, 20);
}

}  // namespace

struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    explicit Native(Mode mode) {
        const bool offscreen = mode == Mode::Offscreen;
        // The override priority wins over a driver named in the environment.
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Offscreen, an interrupt ends the process as usual; on screen SDL turns it into a quit
        // event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        // The click that brings the window to the front also counts as a press.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Wayland's client library prints its own complaint when it has no runtime folder, so do not let SDL try.
        const auto unset = [](const char* name) { return !SDL_getenv(name) || !*SDL_getenv(name); };
        if (!offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && unset("DISPLAY") && unset("WAYLAND_DISPLAY") &&
            unset("XDG_RUNTIME_DIR")) {
            SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY is set");
            fail("there is no display");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display");
        // With no display SDL falls back on a driver that shows nothing, which nobody wants unasked.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
            SDL_SetError("neither X11 nor Wayland answers");
            fail("there is no display");
        }

        // SDL reads these attributes when it creates the window and the context, so they have to
        // be set first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        // Offscreen the size is fixed, so that captures do not depend on the desktop.
        const Cell size = driver == "offscreen" ? normalSize : fittingSize();
        window = SDL_CreateWindow("Tembarol", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window) context = SDL_GL_CreateContext(window);
        // The context also stays null when the window could not be made, so one check covers both.
        if (!context) fail("OpenGL ES 3 is not available");
        SDL_SetWindowMinimumSize(window, 180, 320);
        // Offscreen nothing waits for a screen refresh.
        SDL_GL_SetSwapInterval(offscreen ? 0 : 1);
    }

    ~Native() { release(); }

    // Serves the destructor and `fail` alike. A constructor that throws never gets its destructor
    // run, so `fail` has to clean up what exists so far; the null checks allow for a half-built
    // state.
    void release() {
        keepLibrariesLoaded();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    [[noreturn]] void fail(const std::string& what) {
        // Built before the release, whose SDL calls could replace the error text.
        const std::string message = what + " (" + SDL_GetError() + ")";
        release();
        throw std::runtime_error(message);
    }

    Vec2 pixels() const {
        Cell size;
        SDL_GL_GetDrawableSize(window, &size.x, &size.y);
        // The lower bound keeps the viewport from shrinking to nothing, since `movePointer`
        // divides by its size. At 16 x 16 pixels it is still 9 x 16.
        return glm::max(size, Cell{16});
    }
};

// `native_` is declared before `gpu_`, so the context exists when the `Gpu` is built and outlives
// it.
Window::Window(Engine& engine, Mode mode)
    : engine_(engine),
      mode_(mode),
      native_(std::make_unique<Native>(mode)),
      gpu_(mode == Mode::Offscreen),
      painter_(engine.pictures, normalSize) {}

Window::~Window() = default;

Rect Window::viewport() const {
    const Vec2 window = native_->pixels();
    // The tighter direction sets the scale. A window of 1000 x 960 pixels gives min(0.93, 0.5), so
    // the canvas takes 540 x 960 with its corner at (230, 0).
    const Vec2 size = glm::round(screenSize * std::min(window.x / screenSize.x, window.y / screenSize.y));
    const Vec2 corner = glm::floor((window - size) / 2.f);
    return Rect::between(corner, corner + size);
}

void Window::draw() {
    // Another window may have made its own context current since the last frame.
    if (SDL_GL_GetCurrentContext() != native_->context) SDL_GL_MakeCurrent(native_->window, native_->context);
    painter_.reset(viewport().size());
    // Pictures seen for the first time are drawn side by side on several threads, and the frame described again.
    engine_.pictures.gather();
    engine_.paint(painter_);
    if (engine_.pictures.drawGathered()) {
        painter_.reset(viewport().size());
        engine_.paint(painter_);
    }
    gpu_.draw(painter_, viewport().min(), Cell(native_->pixels()));
}

void Window::present() {
    if (mode_ == Mode::Offscreen) return glFinish();
    SDL_GL_SwapWindow(native_->window);
}

Bitmap Window::capture() {
    draw();
    return gpu_.read(viewport().min(), viewport().size());
}

void Window::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void Window::movePointer(int x, int y) {
    Cell points;
    SDL_GetWindowSize(native_->window, &points.x, &points.y);
    // SDL counts y from the top and the canvas from the bottom. In a window of 1000 x 960 points
    // and pixels, (500, 240) becomes pixel (500, 720), then (270, 720) in the viewport and (540,
    // 1440) on the canvas. A pointer beside the viewport gives a position outside the canvas.
    const Vec2 pixel = Vec2{x, points.y - y} * native_->pixels() / Vec2(points);
    engine_.input.post(Input::PointerMove{(pixel - viewport().min()) / viewport().size() * screenSize});
}

void Window::handle(const SDL_Event& event) {
    constexpr float notchesPerPinch = 40;
    Input& input = engine_.input;
    switch (event.type) {
        case SDL_QUIT: return engine_.quit();
        case SDL_MOUSEMOTION: return movePointer(event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            // Posted before the button, so that the press lands where the click was even if no
            // motion event came first.
            movePointer(event.button.x, event.button.y);
            return input.post(Input::PointerButton{event.type == SDL_MOUSEBUTTONDOWN});
        case SDL_MOUSEWHEEL: return input.post(Input::Wheel{event.wheel.preciseY});
        case SDL_MULTIGESTURE: return input.post(Input::Wheel{event.mgesture.dDist * notchesPerPinch});
        case SDL_TEXTINPUT: return input.post(Input::Typing{event.text.text});
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Keys without a code are dropped.
            if (const auto key = translate(event.key.keysym))
                input.post(Input::KeyChange{*key, event.type == SDL_KEYDOWN});
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                guarded(
                    [&] { engine_.platform.device.focusChanged(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED); });
            return;
    }
}

}  // namespace tembarol
