/*
 * Sends each message to standard error and to every living Recorder. Recorders enter themselves in
 * a shared list, and one mutex guards both that list and their lines.
 */
#include "core/log.h"

#include <algorithm>
#include <mutex>

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace tembarol::log {
namespace {

std::mutex mutex;
std::vector<Recorder*> recorders;

spdlog::logger& logger() {
    static spdlog::logger instance = [] {
        spdlog::logger made("tembarol", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%T %l: %v");
        return made;
    }();
    return instance;
}

spdlog::level::level_enum convert(Level level) {
    // In the order of Level, whose value is the index; a new level needs its place in both.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    return levels[static_cast<int>(level)];
}

}  // namespace

void write(Level level, std::string_view whole) {
    std::string cut;
    std::string_view message = whole;
    if (whole.size() > maxLineBytes) {
        // Steps back over UTF-8 continuation bytes (10xxxxxx), so the cut falls before a whole
        // character.
        std::size_t end = maxLineBytes;
        while (end > 0 && (static_cast<unsigned char>(whole[end]) & 0xC0) == 0x80) --end;
        cut = fmt::format("{}... ({} bytes in all)", whole.substr(0, end), whole.size());
        message = cut;
    }
    // Only printing obeys setLevel(); the recorders below also get the lines that it holds back.
    logger().log(convert(level), message);
    const std::lock_guard lock(mutex);
    for (Recorder* recorder : recorders) recorder->lines_.emplace_back(level, message);
}

void setLevel(Level level) {
    logger().set_level(convert(level));
}

Recorder::Recorder() {
    const std::lock_guard lock(mutex);
    recorders.push_back(this);
}

Recorder::~Recorder() {
    const std::lock_guard lock(mutex);
    // Done under the lock, so write() cannot reach a recorder that is going away.
    std::erase(recorders, this);
}

std::vector<std::string> Recorder::lines(Level atLeast) const {
    const std::lock_guard lock(mutex);
    std::vector<std::string> found;
    for (const auto& [level, line] : lines_)
        if (level >= atLeast) found.push_back(line);
    return found;
}

bool Recorder::contains(std::string_view piece) const {
    // Searches a copy, and must not hold the mutex here: lines() locks it, and it is not
    // recursive.
    return std::ranges::any_of(lines(), [&](const std::string& line) { return line.find(piece) != line.npos; });
}

void Recorder::clear() {
    const std::lock_guard lock(mutex);
    lines_.clear();
}

}  // namespace tembarol::log
