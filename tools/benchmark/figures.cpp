/*
 * Reads the clock, memory and processor time, reduces frame times to percentiles, and turns
 * figures into JSON and back. Memory and processor time are the calling process's own, so each
 * measured process takes its readings itself. It writes them with toJson, and the runner rebuilds
 * them with the matching FromJson.
 */
#include "figures.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <sys/resource.h>

#include <nlohmann/json.hpp>

namespace tembarol::bench {

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    // The extra character skipped is the colon; stod passes over the blanks and stops before "kB",
    // so "VmRSS:  204800 kB" gives 200.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field) && line.size() > field.size() + 1)
            return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

double cpuMilliseconds() {
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    const auto milliseconds = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return milliseconds(used.ru_utime) + milliseconds(used.ru_stime);
}

double Timings::percentile(double share) const {
    if (milliseconds.empty()) return 0;
    std::vector<double> sorted = milliseconds;
    std::ranges::sort(sorted);
    // The nearest rank: the smallest time that at least `share` of the frames do not exceed.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    // With 5 frames, a share of 0.5 gives rank 3, the middle one, and 0.99 gives rank 5, the
    // worst. The clamp keeps a share of 0 from indexing before the start.
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

// Member names double as JSON keys. A member left off its list silently reaches the runner as its
// default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BareFigures, firstFrameMs, memoryMb, frameMs)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SceneFigures, scene, loadMs, buildMs, secondLoadMs)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PlayFigures, game, scene, frames, medianMs, p99Ms, worstMs, cpuMs, logicMs,
                                   triangles, batches, programSwitches, overdraw)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AppFigures, launchMs, worstStartFrameMs, menuMemoryMb, tourMemoryMb,
                                   secondTourMemoryMb, scenes, games)

std::string toJson(const BareFigures& figures) {
    return nlohmann::json(figures).dump();
}

std::string toJson(const AppFigures& figures) {
    return nlohmann::json(figures).dump();
}

// Throws on malformed text or a missing key.
BareFigures bareFromJson(const std::string& text) {
    return nlohmann::json::parse(text).get<BareFigures>();
}

AppFigures appFromJson(const std::string& text) {
    return nlohmann::json::parse(text).get<AppFigures>();
}

}  // namespace tembarol::bench
