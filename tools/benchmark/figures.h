#pragma once

// What one run of the benchmark measures. Each of its two modes runs in a process of its own, so that neither
// spoils the other's memory, and hands its figures back to the runner as JSON.

#include <chrono>
#include <string>
#include <vector>

namespace tembarol::bench {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start);
/// A field of /proc/self/status, such as "VmRSS", in megabytes.
double megabytes(std::string_view field);
/// The processor time that every thread of the process has used.
double cpuMilliseconds();

/// Frame times, in milliseconds.
struct Timings {
    std::vector<double> milliseconds;

    void add(double value) { milliseconds.push_back(value); }
    /// The time that `share` (0 to 1) of the frames take at most; 0 with no frames.
    double percentile(double share) const;
    double worst() const { return percentile(1); }
};

/// A bare OpenGL ES window that draws one full-screen quad.
struct BareFigures {
    double firstFrameMs = 0;  ///< From the start of the process to the first frame presented.
    double memoryMb = 0;      ///< Resident after the first frame.
    double frameMs = 0;       ///< The median frame.
};

struct SceneFigures {
    std::string scene;
    double loadMs = 0;   ///< Built, its first frame's logic run and drawn, with its pictures decoded.
    double buildMs = 0;  ///< Of that, building it and its first frame's logic; the rest is drawing.
    double secondLoadMs = 0;
};

struct PlayFigures {
    std::string game;                             ///< Its title.
    std::string scene;                            ///< Where it was started.
    int frames = 0;                               ///< Frames timed in play.
    double medianMs = 0, p99Ms = 0, worstMs = 0;  ///< Logic, drawing and presenting a frame.
    double cpuMs =
        0;  ///< Processor time a frame took on all threads, the renderer's among them: steadier than the clock.
    double logicMs = 0;              ///< The median frame's logic alone; the rest is drawing and presenting.
    int triangles = 0, batches = 0;  ///< What its last frame handed the GPU.
    int programSwitches = 0;         ///< How often that frame changed shader program.
    /// How many screens of pixels a frame shaded, on average: the area of the triangles it drew over the screen's,
    /// and one more where it showed the kept copy of the frame.
    double overdraw = 0;
};

struct AppFigures {
    double launchMs = 0;           ///< From the start of the process to the first drawn frame of the main menu.
    double worstStartFrameMs = 0;  ///< The longest frame of those, the main menu's first among them.
    double menuMemoryMb = 0;
    double tourMemoryMb = 0;        ///< Resident after visiting every scene but the chat.
    double secondTourMemoryMb = 0;  ///< The same, after visiting them all again.
    std::vector<SceneFigures> scenes;
    std::vector<PlayFigures> games;
};

/// How much of the app's run to do: the defaults measure; a brief run only proves that the benchmark works.
struct AppRun {
    int settleFrames = 30;          ///< Frames each scene runs after its first, untimed.
    int playFrames = 300;           ///< Frames timed in each game.
    std::vector<std::string> only;  ///< Scenes to visit, by any of their names; all when empty.
};

std::string toJson(const BareFigures& figures);
std::string toJson(const AppFigures& figures);
BareFigures bareFromJson(const std::string& text);
AppFigures appFromJson(const std::string& text);

AppFigures measureApp(Clock::time_point started, const AppRun& run);

}  // namespace tembarol::bench
