// Measures how soon the first frame is ready, how much memory the process holds, and what a frame and a full-screen
// layer cost, for the app and for a bare OpenGL ES window to compare it with. Meant for SDL_VIDEODRIVER=offscreen,
// and LIBGL_ALWAYS_SOFTWARE=1 for the worst case.
//
//     tembarol-bench bare
//     tembarol-bench app [--scene NAME] [--frames N]

#include <chrono>
#include <fstream>
#include <iostream>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "driver/harness.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/ui/widget.h"
#include "engine/window.h"

namespace {

using namespace tembarol;
using Clock = std::chrono::steady_clock;

const Clock::time_point launched = Clock::now();

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A line of /proc/self/status, such as VmRSS or VmHWM, in megabytes.
double megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

struct Timings {
    std::vector<double> milliseconds;

    double median() {
        std::ranges::sort(milliseconds);
        return milliseconds.empty() ? 0 : milliseconds[milliseconds.size() / 2];
    }
    double worst() const { return milliseconds.empty() ? 0 : std::ranges::max(milliseconds); }
};

void report(std::string_view what, double value, std::string_view unit) {
    std::cout << fmt::format("{:<40} {:8.2f} {}\n", what, value, unit);
}

// --- A bare window: one quad that covers the screen, drawn `layers` times a frame ---

struct BareWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    BareWindow() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window = SDL_CreateWindow("bare", 0, 0, Window::normalSize.x, Window::normalSize.y, SDL_WINDOW_OPENGL);
        if (window) context = SDL_GL_CreateContext(window);
        if (!context) throw std::runtime_error(SDL_GetError());

        const char* vertex =
            "#version 300 es\nlayout(location = 0) in vec2 p;\nvoid main() { gl_Position = vec4(p, 0, 1); }";
        const char* fragment =
            "#version 300 es\nprecision mediump float;\nout vec4 c;\nvoid main() { c = vec4(0.4, 0.3, 0.9, 0.5); }";
        const GLuint program = glCreateProgram();
        for (const auto& [kind, source] : {std::pair{GL_VERTEX_SHADER, vertex}, {GL_FRAGMENT_SHADER, fragment}}) {
            const GLuint shader = glCreateShader(kind);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(program, shader);
        }
        glLinkProgram(program);
        glUseProgram(program);
        GLuint buffer;
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
        glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }

    void frame(int layers) const {
        glViewport(0, 0, Window::normalSize.x, Window::normalSize.y);
        glClearColor(0.1f, 0.1f, 0.2f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        for (int layer = 0; layer < layers; ++layer) glDrawArrays(GL_TRIANGLES, 0, 6);
        glFinish();
    }
};

Timings timeFrames(int frames, const std::function<void()>& frame) {
    Timings timings;
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point start = Clock::now();
        frame();
        timings.milliseconds.push_back(millisecondsSince(start));
    }
    return timings;
}

void bare(int frames) {
    const BareWindow window;
    window.frame(1);
    report("first frame, from the start of main", millisecondsSince(launched), "ms");
    report("memory after the first frame", megabytes("VmRSS:"), "MB");
    const double one = timeFrames(frames, [&] { window.frame(1); }).median();
    const double eleven = timeFrames(frames, [&] { window.frame(11); }).median();
    report("frame with one full-screen layer", one, "ms");
    report("each further full-screen layer", (eleven - one) / 10, "ms");
}

// --- The app ---

/// A data folder of its own, so that a run starts as a new device does.
struct Scratch {
    std::filesystem::path path;
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tembarol-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data folder");
        path = pattern;
    }
    ~Scratch() { std::filesystem::remove_all(path); }
};

void app(const std::string& sceneName, int frames) {
    const Scratch folder;
    Harness harness({.dataFolder = folder.path});
    const double made = millisecondsSince(launched);
    Window& window = harness.window();
    const double opened = millisecondsSince(launched);
    harness.step();
    const double stepped = millisecondsSince(launched);
    window.draw();
    window.present();
    report("first frame, from the start of main", millisecondsSince(launched), "ms");
    report("  the app and its local server made by", made, "ms");
    report("  the window open by", opened, "ms");
    report("  the first frame's logic done by", stepped, "ms");
    report("memory after the first frame", megabytes("VmRSS:"), "MB");

    if (!sceneName.empty()) harness.load(sceneName);
    // Let the scene settle, and every picture it shows reach the atlas.
    for (int i = 0; i < 60; ++i) harness.step(), window.draw(), window.present();
    harness.waitsForReplies = false;

    Timings logic, drawing;
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point start = Clock::now();
        harness.step();
        logic.milliseconds.push_back(millisecondsSince(start));
        const Clock::time_point drawn = Clock::now();
        window.draw();
        window.present();
        drawing.milliseconds.push_back(millisecondsSince(drawn));
    }
    const double drawn = drawing.median();
    report(fmt::format("frame logic in {}", harness.scene().name()), logic.median(), "ms");
    report("  slowest", logic.worst(), "ms");
    report("frame drawing", drawn, "ms");
    report("  slowest", drawing.worst(), "ms");
    Painter painter(harness.engine().pictures, Window::normalSize);
    const double collecting = timeFrames(frames, [&] {
                                  painter.reset(Window::normalSize);
                                  harness.engine().paint(painter);
                              }).median();
    report("  of which laying out and collecting", collecting, "ms");
    report("  triangles, batches", painter.indices().size() / 3.0, fmt::format("{}", painter.batches().size()));

    // Ten translucent panels that cover the screen, on a canvas over everything.
    ui::Widget cover = ui::canvas(harness.scene(), "BenchmarkLayers", 1000);
    for (int layer = 0; layer < 10; ++layer)
        cover.panel(fmt::format("Layer{}", layer), {.color = Color::hex(0x6C4DF6, 0.05f)}).passThrough();
    const double layered = timeFrames(frames, [&] { window.draw(), window.present(); }).median();
    report("each full-screen layer over it", (layered - drawn) / 10, "ms");
    report("memory at the end", megabytes("VmRSS:"), "MB");
    report("most memory held", megabytes("VmHWM:"), "MB");
}

}  // namespace

int main(int argc, char** argv) try {
    std::string mode, scene;
    int frames = 200;
    CLI::App commandLine("Measures the first frame, memory and frame costs of the app or of a bare window.");
    commandLine.add_option("mode", mode, "app or bare")->required()->check(CLI::IsMember({"app", "bare"}));
    commandLine.add_option("--scene", scene, "The scene to measure frames in (the app only)");
    commandLine.add_option("--frames", frames, "Frames to time")->check(CLI::Range(10, 100000));
    CLI11_PARSE(commandLine, argc, argv);
    if (mode == "bare")
        bare(frames);
    else
        app(scene, frames);
    return 0;
} catch (const std::exception& failure) {
    std::cerr << "tembarol-bench: " << failure.what() << '\n';
    return 1;
}
