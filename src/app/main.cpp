/*
 * Reads the command line, builds the app and its window, and runs frames until the engine quits.
 * An exception that reaches `main` is printed and gives exit code 1.
 */
#include <chrono>
#include <optional>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/app.h"
#include "app/scene_tour.h"
#include "core/log.h"
#include "engine/audio/audio.h"
#include "engine/window.h"
#include "platform/desktop/desktop_device.h"

namespace {

using namespace tembarol;

void runFrames(App& app, Window& window, SceneTour* tour) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;
    for (Clock::time_point previous = Clock::now(); !app.engine().quitting();) {
        const Clock::time_point begun = Clock::now();
        window.pollEvents();
        // The time passed on runs from the start of one frame to the start of the next, so it
        // includes drawing and sleeping: starts at 1.000 and 1.016 give 0.016. The first frame
        // gets almost zero.
        app.frame(Seconds(begun - std::exchange(previous, begun)).count());
        window.draw();
        window.present();
        if (tour) tour->afterFrame(app.engine());
        // A little under the full frame, so that a display that waits for its refresh sets the pace.
        const Seconds shortest(0.97f / std::max(app.engine().time.targetFrameRate, 1));
        // At a target of 60 the shortest frame is 0.97 / 60, about 16.2 ms, so 10 ms of work
        // leaves about 6.2 ms of sleep. After a longer frame the rest is negative and the call
        // does not wait.
        std::this_thread::sleep_for(shortest - Seconds(Clock::now() - begun));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    std::filesystem::path dataFolder = defaultDataFolder(), configFile;
    bool verbose = false, tour = false;
    CLI::App commandLine("Tembarol: mini-games, quizzes and rewards.");
    commandLine.add_option("--data-dir", dataFolder, "Where the player's data is kept");
    commandLine.add_option("--config", configFile,
                           "A JSON file of server addresses; without it the local server is used");
    commandLine.add_flag("--verbose", verbose, "Log debug lines too");
    commandLine.add_flag("--tour", tour,
                         "Once the main menu is up, open every scene in turn, leave it by the back key, then quit");
    // The macro returns from `main` on a bad option or on `--help`, so nothing below runs then.
    CLI11_PARSE(commandLine, argc, argv);
    if (verbose) log::setLevel(log::Level::Debug);

    const Addresses addresses = readConfiguration(configFile);
    DesktopDevice device(dataFolder, addresses.lacksServer() || addresses.main_server.starts_with("http://"));
    SystemClock clock;
    // The app keeps references to the device and the clock, so both are declared before it and
    // destroyed after it.
    App app({.dataFolder = dataFolder,
             .addresses = addresses,
             .device = device,
             .clock = clock,
             .seed = std::random_device()()});
    Window window(app.engine(), Window::Mode::OnScreen);
    app.engine().service<Audio>().open();
    std::optional<SceneTour> sceneTour;
    // Each scene gets 30 frames before the tour presses the back key.
    if (tour) sceneTour.emplace(tourOfEveryScene(), 30);
    runFrames(app, window, sceneTour ? &*sceneTour : nullptr);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "tembarol: {}\n", failure.what());
    return 1;
}
