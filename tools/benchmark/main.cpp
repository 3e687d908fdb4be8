// Measures the app against a bare OpenGL ES window of its size (tembarol-bench-bare), in one run, and prints a table
// or JSON: the launch to the main menu, the memory held after visiting every scene and after a second tour, each
// scene's first frame, and the frames of every game in play. Each of the two is measured in a process of its own.
// With no display settings it renders offscreen and in software, the worst case.
//
//     tembarol-bench [--json] [--quick] [--only NAME,...]

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <ranges>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "figures.h"

extern char** environ;

namespace {

using namespace tembarol::bench;
using nlohmann::json;

// What the app is held to, against the bare window where it is a ratio.
constexpr double mostStartRatio = 3;
constexpr double mostMemoryRatio = 1.7;
constexpr double mostSecondTourGrowthMb = 5;
constexpr double mostSceneLoadMs = 100;
constexpr double mostFrameP99Ms = 8.3;

constexpr int bareFrames = 200;
constexpr std::string_view threadsVariable = "LP_NUM_THREADS";
/// The rasteriser's threads on the smallest machine that runs the app.
constexpr int smallestMachineThreads = 8;
constexpr double mostStartFrameMs = 16;

struct Options {
    bool json = false;
    bool quick = false;
    std::vector<std::string> only;
    bool verbose = false;
    // Given to a child: what to measure, when its process was started and where its figures go.
    std::string child;
    std::int64_t since = 0;
    std::string out;
};

Clock::time_point fromTicks(std::int64_t ticks) {
    return Clock::time_point(Clock::duration(ticks));
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Runs a program to measure one of the two, and gives back its figures: this one again for the app, and the bare
/// window beside it, which loads none of the app's libraries. The clock starts as the child is spawned, so its
/// figures include loading the program and its libraries.
std::string runChild(const std::string& mode, const Options& options, const std::string& threads) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string stem = fmt::format("tembarol-bench-{}-{}", getpid(), mode);
    const std::filesystem::path out = folder / (stem + ".json"), log = folder / (stem + ".log");
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::filesystem::path program = mode == "bare" ? self.parent_path() / "tembarol-bench-bare" : self;

    std::vector<std::string> words = {program.filename(), "--child", mode, "--out", out.string(), "--since", ""};
    if (mode == "bare") words.insert(words.end(), {"--frames", std::to_string(bareFrames)});
    if (options.quick && mode == "app") words.push_back("--quick");
    for (const std::string& name : options.only)
        if (mode == "app") words.insert(words.end(), {"--only", name});
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!options.verbose) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }

    // The same environment, with the rasteriser's threads as asked; none given leaves it all the machine's.
    std::vector<std::string> settings;
    for (char** setting = environ; *setting; ++setting)
        if (!std::string_view(*setting).starts_with(fmt::format("{}=", threadsVariable))) settings.push_back(*setting);
    if (!threads.empty()) settings.push_back(fmt::format("{}={}", threadsVariable, threads));
    std::vector<char*> environment;
    for (std::string& setting : settings) environment.push_back(setting.data());
    environment.push_back(nullptr);

    words[6] = std::to_string(Clock::now().time_since_epoch().count());
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw std::runtime_error(fmt::format("cannot start the {} measure: {}", mode, std::strerror(failed)));
    int status = 0;
    waitpid(child, &status, 0);

    const std::string figures = readFile(out), logged = options.verbose ? "" : readFile(log);
    std::filesystem::remove(out);
    std::filesystem::remove(log);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || figures.empty())
        throw std::runtime_error(fmt::format("the {} measure failed; it logged:\n{}", mode, logged));
    return figures;
}

int child(const Options& options) {
    const Clock::time_point started = options.since ? fromTicks(options.since) : Clock::now();
    const AppRun run =
        options.quick ? AppRun{.settleFrames = 1, .playFrames = 5, .only = options.only} : AppRun{.only = options.only};
    std::ofstream(options.out) << toJson(measureApp(started, run));
    return 0;
}

/// The runner's verdict on both: the headline figures, then each scene's.
json summarise(const BareFigures& bare, const AppFigures& app) {
    const auto worstLoad = std::ranges::max_element(app.scenes, {}, &SceneFigures::loadMs);
    const auto worstPlay = std::ranges::max_element(app.games, {}, &PlayFigures::p99Ms);
    json result = {
        {"start_ratio", app.launchMs / bare.firstFrameMs},
        {"memory_ratio", app.tourMemoryMb / bare.memoryMb},
        {"second_tour_growth_mb", app.secondTourMemoryMb - app.tourMemoryMb},
        {"worst_start_frame_ms", app.worstStartFrameMs},
        {"worst_scene_load_ms", worstLoad != app.scenes.end() ? worstLoad->loadMs : 0},
        {"worst_scene", worstLoad != app.scenes.end() ? worstLoad->scene : ""},
        {"worst_frame_p99_ms", worstPlay != app.games.end() ? worstPlay->p99Ms : 0},
        {"worst_game", worstPlay != app.games.end() ? worstPlay->game : ""},
        {"games_played", app.games.size()},
        {"bare", {{"first_frame_ms", bare.firstFrameMs}, {"memory_mb", bare.memoryMb}, {"frame_ms", bare.frameMs}}},
        {"app",
         {{"launch_ms", app.launchMs},
          {"worst_start_frame_ms", app.worstStartFrameMs},
          {"menu_memory_mb", app.menuMemoryMb},
          {"tour_memory_mb", app.tourMemoryMb},
          {"second_tour_memory_mb", app.secondTourMemoryMb}}},
    };
    result["targets_met"] = {
        {"start_ratio", result["start_ratio"] <= mostStartRatio},
        {"memory_ratio", result["memory_ratio"] <= mostMemoryRatio},
        {"second_tour_growth_mb", result["second_tour_growth_mb"] < mostSecondTourGrowthMb},
        {"worst_start_frame_ms", result["worst_start_frame_ms"] <= mostStartFrameMs},
        {"worst_scene_load_ms", result["worst_scene_load_ms"] <= mostSceneLoadMs},
        {"worst_frame_p99_ms", result["worst_frame_p99_ms"] < mostFrameP99Ms},
    };
    json& scenes = result["scenes"] = json::object();
    for (const SceneFigures& scene : app.scenes)
        scenes[scene.scene] = {
            {"load_ms", scene.loadMs}, {"build_ms", scene.buildMs}, {"second_load_ms", scene.secondLoadMs}};
    for (const PlayFigures& game : app.games)
        scenes[game.scene].update({{"game", game.game},
                                   {"play_frames", game.frames},
                                   {"play_median_ms", game.medianMs},
                                   {"play_p99_ms", game.p99Ms},
                                   {"play_worst_ms", game.worstMs},
                                   {"play_logic_ms", game.logicMs},
                                   {"play_cpu_ms", game.cpuMs},
                                   {"triangles", game.triangles},
                                   {"batches", game.batches},
                                   {"program_switches", game.programSwitches},
                                   {"overdraw", game.overdraw}});
    return result;
}

void printTable(const json& result, const AppFigures& app) {
    std::cout << fmt::format("With the rasteriser on {} threads:\n\n", result["rasteriser_threads"].get<std::string>());
    const auto line = [](std::string_view what, double app, std::string bare, double ratio, std::string_view target) {
        std::cout << fmt::format("{:<34} {:>9.1f} {:>9} {:>7} {:>8}\n", what, app, bare,
                                 ratio > 0 ? fmt::format("{:.2f}", ratio) : "", target);
    };
    const json& bare = result["bare"];
    const auto met = [&](const char* key) { return result["targets_met"][key].get<bool>() ? "" : "  MISSED"; };
    std::cout << fmt::format("{:<34} {:>9} {:>9} {:>7} {:>8}\n", "", "app", "bare", "ratio", "target");
    line("launch to main menu, ms", app.launchMs, fmt::format("{:.1f}", bare["first_frame_ms"].get<double>()),
         result["start_ratio"], fmt::format("<= {}{}", mostStartRatio, met("start_ratio")));
    line("memory after a tour, MB", app.tourMemoryMb, fmt::format("{:.1f}", bare["memory_mb"].get<double>()),
         result["memory_ratio"], fmt::format("<= {}{}", mostMemoryRatio, met("memory_ratio")));
    line("longest frame of the launch, ms", app.worstStartFrameMs, "", 0,
         fmt::format("<= {}{}", mostStartFrameMs, met("worst_start_frame_ms")));
    line("growth on a second tour, MB", result["second_tour_growth_mb"], "", 0,
         fmt::format("< {}{}", mostSecondTourGrowthMb, met("second_tour_growth_mb")));
    line(fmt::format("worst first frame ({}), ms", result["worst_scene"].get<std::string>()),
         result["worst_scene_load_ms"], "", 0, fmt::format("<= {}{}", mostSceneLoadMs, met("worst_scene_load_ms")));
    line(fmt::format("worst p99 in play ({}), ms", result["worst_game"].get<std::string>()),
         result["worst_frame_p99_ms"], fmt::format("{:.2f}", bare["frame_ms"].get<double>()), 0,
         fmt::format("< {}{}", mostFrameP99Ms, met("worst_frame_p99_ms")));

    std::cout << fmt::format("\n{:<26} {:>9} {:>9}   {:<18} {:>6} {:>7} {:>7} {:>7} {:>7} {:>8}\n", "scene", "first ms",
                             "again ms", "game in play", "frames", "median", "p99", "worst", "cpu ms", "overdraw");
    for (const auto& [name, scene] : result["scenes"].items()) {
        std::string played;
        if (scene.contains("game"))
            played = fmt::format("{:<18} {:>6} {:>7.2f} {:>7.2f} {:>7.2f} {:>7.2f} {:>8.2f}",
                                 scene["game"].get<std::string>(), scene["play_frames"].get<int>(),
                                 scene["play_median_ms"].get<double>(), scene["play_p99_ms"].get<double>(),
                                 scene["play_worst_ms"].get<double>(), scene["play_cpu_ms"].get<double>(),
                                 scene["overdraw"].get<double>());
        std::cout << fmt::format("{:<26} {:>9.1f} {:>9.1f}   {}\n", name, scene.value("load_ms", 0.0),
                                 scene.value("second_load_ms", 0.0), played);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App commandLine(
        "Measures the app against a bare OpenGL ES window: launch, memory, each scene's first frame and every game "
        "in play.");
    commandLine.add_flag("--json", options.json, "Print the figures as JSON");
    commandLine.add_flag("--quick", options.quick, "Only a handful of frames: proves that the benchmark runs");
    commandLine.add_option("--only", options.only, "Visit only these scenes")->delimiter(',');
    commandLine.add_flag("--verbose", options.verbose, "Let the app's log through");
    commandLine.add_option("--child", options.child)->check(CLI::IsMember({"app"}))->group("");
    commandLine.add_option("--since", options.since)->group("");
    commandLine.add_option("--out", options.out)->group("");
    CLI11_PARSE(commandLine, argc, argv);

    // Software rendering with no display, unless told otherwise: the slowest case, and one every machine has.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!options.child.empty()) return child(options);

    // Once with all the rasteriser's threads (or as many as asked), once as on the smallest machine. The headline
    // figures are the smallest machine's, and the other run's stand beside them.
    const char* asked = std::getenv(std::string(threadsVariable).c_str());
    const std::string smallest = std::to_string(smallestMachineThreads);
    std::vector<std::string> runs = {asked && *asked ? asked : ""};
    if (runs.front() != smallest) runs.push_back(smallest);
    json result;
    for (const std::string& threads : std::views::reverse(runs)) {
        const BareFigures bare = bareFromJson(runChild("bare", options, threads));
        const AppFigures app = appFromJson(runChild("app", options, threads));
        json run = summarise(bare, app);
        run["rasteriser_threads"] =
            threads.empty() ? fmt::format("all {}", std::thread::hardware_concurrency()) : threads;
        if (!options.json) {
            printTable(run, app);
            std::cout << '\n';
        }
        if (result.is_null())
            result = std::move(run);
        else
            result["other_run"] = std::move(run);
    }
    if (options.json) std::cout << result.dump(2) << '\n';
    return 0;
} catch (const std::exception& failure) {
    std::cerr << "tembarol-bench: " << failure.what() << '\n';
    return 1;
}
