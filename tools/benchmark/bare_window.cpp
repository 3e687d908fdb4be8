// The yardstick: the least an OpenGL ES window of the app's size costs on this machine, one full-screen quad a
// frame with the same attributes the app asks for. A program of its own, so that none of the app's libraries is
// loaded or counted; the benchmark runs it and reads its figures.
//
//     tembarol-bench-bare --child bare --out FILE --since TICKS --frames N

#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "figures.h"

#include "engine/keep_libraries.h"

namespace tembarol::bench {
namespace {

// The app's window at its normal size, in pixels.
constexpr int windowWidth = 540, windowHeight = 960;

constexpr const char* vertexShader =
    "#version 300 es\nlayout(location = 0) in vec2 p;\nvoid main() { gl_Position = vec4(p, 0, 1); }";
constexpr const char* fragmentShader =
    "#version 300 es\nprecision mediump float;\nout vec4 c;\nvoid main() { c = vec4(0.4, 0.3, 0.9, 0.5); }";

class BareWindow {
public:
    BareWindow() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow("bare", 0, 0, windowWidth, windowHeight, SDL_WINDOW_OPENGL);
        if (window_) context_ = SDL_GL_CreateContext(window_);
        if (!context_) throw std::runtime_error(SDL_GetError());

        const GLuint program = glCreateProgram();
        for (const auto& [kind, source] :
             {std::pair{GL_VERTEX_SHADER, vertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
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

    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;

    ~BareWindow() {
        keepLibrariesLoaded();
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    void frame() const {
        glViewport(0, 0, windowWidth, windowHeight);
        glClearColor(0.1f, 0.1f, 0.2f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        // The offscreen driver has nothing to swap: waiting for the drawing is what presenting costs.
        glFinish();
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

BareFigures measureBareWindow(Clock::time_point started, int frames) {
    const BareWindow window;
    window.frame();
    BareFigures figures{.firstFrameMs = millisecondsSince(started), .memoryMb = megabytes("VmRSS")};
    Timings timings;
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point start = Clock::now();
        window.frame();
        timings.add(millisecondsSince(start));
    }
    figures.frameMs = timings.percentile(0.5);
    return figures;
}

}  // namespace
}  // namespace tembarol::bench

int main(int argc, char** argv) try {
    using namespace tembarol::bench;
    std::string out;
    Clock::time_point started = Clock::now();
    int frames = 200;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--out") out = argv[i + 1];
        if (option == "--since") started = Clock::time_point(Clock::duration(std::stoll(argv[i + 1])));
        if (option == "--frames") frames = std::stoi(argv[i + 1]);
    }
    std::ofstream(out) << toJson(measureBareWindow(started, frames));
    return out.empty() ? 1 : 0;
} catch (const std::exception& failure) {
    std::cerr << "tembarol-bench-bare: " << failure.what() << '\n';
    return 1;
}
