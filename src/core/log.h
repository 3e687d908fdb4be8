#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

/// The log goes to standard error. It never takes an address, an identifier, a token or a password.
namespace tembarol::log {

enum class Level { Debug, Info, Warning, Error };

/// A longer message is cut there, on a character's boundary, and says how long it was: what a line quotes of a reply
/// or a file stays short.
inline constexpr std::size_t maxLineBytes = 1000;

void write(Level level, std::string_view message);
/// Lines below this level are not printed; `Info` at first.
void setLevel(Level level);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Keeps a copy of every line, of any level and from any thread, for as long as it lives.
class Recorder {
public:
    Recorder();
    Recorder(const Recorder&) = delete;
    ~Recorder();

    std::vector<std::string> lines(Level atLeast = Level::Debug) const;
    std::vector<std::string> errors() const { return lines(Level::Error); }
    bool contains(std::string_view piece) const;
    void clear();

private:
    friend void write(Level, std::string_view);
    std::vector<std::pair<Level, std::string>> lines_;
};

}  // namespace tembarol::log
