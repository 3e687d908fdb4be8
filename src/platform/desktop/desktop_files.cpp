/*
 * Keeps the app's data files and reads its content files, each kind under a root folder of its
 * own. Names pass through `inside` first, so one that would leave its root ends as a failed call
 * or an empty result. Data is written to a temporary file beside the target and then renamed over
 * it, so a reader finds the old bytes or the new ones, never a mixture. `removeLeftovers` clears
 * the temporaries that an interrupted write leaves behind.
 */
#include "platform/desktop/desktop_files.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "core/log.h"

namespace tembarol {
namespace {

namespace fs = std::filesystem;

/// Empty for a name that would leave the folder. No file operation succeeds on an empty path.
fs::path inside(const fs::path& folder, std::string_view name) {
    const fs::path relative(name);
    // Joining an absolute path would drop the folder, and a NUL would cut the name short in the
    // system calls. ".." is compared as a whole component: "a..b" passes, while "a/../b" is
    // refused although it would stay inside.
    const bool leaves = relative.is_absolute() || name.find('\0') != name.npos ||
                        std::find(relative.begin(), relative.end(), "..") != relative.end();
    return leaves ? fs::path() : folder / relative;
}

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool isTaken(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

/// The name that `replaceFile` writes to first, as `mkstemp` completes it.
bool isTemporaryOf(const std::string& candidate, const std::string& name) {
    constexpr std::size_t suffix = 6;
    // For "save" the candidate must have 4 + 1 + 6 = 11 characters, as "save.a1B2c3" has. Checking
    // the length first also keeps the index of the dot in range.
    if (candidate.size() != name.size() + 1 + suffix || !candidate.starts_with(name) || candidate[name.size()] != '.')
        return false;
    return std::all_of(candidate.end() - suffix, candidate.end(), [](char c) { return std::isalnum(c) != 0; });
}

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that shrank since its size was taken gives nothing. An empty file gives an empty
    // string, which is not the same as nothing.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

// Call it straight after the failure, before another call can change `errno`.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAndSync(int file, std::string_view bytes) {
    // `write` may take only part of the bytes, so what it took is dropped from the front and the
    // rest offered again. An interrupted call is simply repeated.
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) bytes.remove_prefix(written);
    }
    // Without this, a power cut could leave the new name on an empty file.
    return fdatasync(file) == 0 ? std::error_code() : lastError();
}

std::error_code replaceFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) return error;

    // In the target's own folder, because `rename` cannot move a file to another file system.
    // `mkstemp` fills in the six X in place.
    std::string temporary = path.string() + ".XXXXXX";
    const int file = mkstemp(temporary.data());
    if (file < 0) return lastError();
    error = writeAndSync(file, bytes);
    close(file);
    if (!error) fs::rename(temporary, path, error);
    // On failure only the temporary goes; a file already at `path` keeps its old bytes.
    if (error) unlink(temporary.c_str());
    return error;
}

}  // namespace

std::optional<std::string> readFileAtMost(const fs::path& path, std::size_t maxBytes) {
    // Opened without waiting for a writer, then read as usual.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK);
    std::string bytes;
    char buffer[1 << 16];
    while (bytes.size() <= maxBytes) {
        // Asks for no more than one byte past the limit: with `maxBytes` 10 and 8 bytes held it
        // asks for 3, so at most 11 are ever returned.
        const ssize_t got = read(file, buffer, std::min(sizeof buffer, maxBytes + 1 - bytes.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            close(file);
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    close(file);
    return bytes;
}

fs::path defaultDataFolder() {
    // A relative `XDG_DATA_HOME` is ignored. Without a usable `HOME` the user database is asked,
    // and failing that the current folder is used.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "tembarol";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : ".";
    }
    return fs::path(home) / ".local/share/tembarol";
}

fs::path executableFolder() {
    std::error_code ignored;
    // The link names the program itself, whatever the current folder is. If it cannot be read the
    // result is empty, and paths built on it become relative to the current folder.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

fs::path defaultContentFolder() {
    const fs::path program = executableFolder();
    // The nearest folder wins. Normalizing turns "/a/bin/../content" into "/a/content".
    for (const char* candidate : {"content", "../content", "../../content"})
        if (isTaken(program / candidate)) return (program / candidate).lexically_normal();
    return program / "content";
}

DesktopFiles::DesktopFiles(fs::path data, fs::path content) : data_(std::move(data)), content_(std::move(content)) {}

std::optional<std::string> DesktopFiles::readData(std::string_view name) const {
    const fs::path path = inside(data_, name);
    if (!isFile(path)) return std::nullopt;
    std::optional<std::string> bytes = readFileAtMost(path, maxDataBytes);
    // The one byte beyond the limit tells a file that is too large from one that just fits; the
    // former is refused whole, not cut.
    if (bytes && bytes->size() > maxDataBytes) return std::nullopt;
    return bytes;
}

bool DesktopFiles::hasData(std::string_view name) const {
    return isFile(inside(data_, name));
}

bool DesktopFiles::writeData(std::string_view name, std::string_view bytes) {
    const std::error_code error = replaceFile(inside(data_, name), bytes);
    if (error) log::error("Could not write {:?}: {}", name, error.message());
    return !error;
}

bool DesktopFiles::removeData(std::string_view name) {
    const fs::path path = inside(data_, name);
    // A file that is already gone counts as removed.
    return !path.empty() && (unlink(path.c_str()) == 0 || errno == ENOENT);
}

bool DesktopFiles::setDataAside(std::string_view name) {
    const fs::path path = inside(data_, name);
    if (!isFile(path)) return false;
    std::string aside = path.string() + ".damaged";
    // Earlier damaged copies are kept: after "x.damaged" come "x.damaged-2", "x.damaged-3" and so
    // on.
    for (int number = 2; isTaken(aside); ++number) aside = fmt::format("{}.damaged-{}", path.string(), number);
    return std::rename(path.c_str(), aside.c_str()) == 0;
}

// Must not run during a write of the same name, whose temporary it would delete before the rename.
// A missing folder just ends the loop.
void DesktopFiles::removeLeftovers(std::string_view name) {
    const fs::path path = inside(data_, name);
    if (path.empty()) return;
    const std::string base = path.filename().string();
    std::error_code error;
    for (fs::directory_iterator entry(path.parent_path(), error), end; !error && entry != end; entry.increment(error))
        if (isTemporaryOf(entry->path().filename().string(), base) && isFile(entry->path()))
            unlink(entry->path().c_str());
}

std::string DesktopFiles::dataPath(std::string_view name) const {
    return inside(data_, name);
}

std::optional<std::string> DesktopFiles::readContent(std::string_view relative) const {
    return readFile(inside(content_, relative));
}

bool DesktopFiles::hasContent(std::string_view relative) const {
    return isFile(inside(content_, relative));
}

std::vector<std::string> DesktopFiles::listContent(std::string_view folder) const {
    const fs::path root = inside(content_, folder);
    std::vector<std::string> names;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error))
        if (isFile(entry->path())) names.push_back(entry->path().lexically_relative(root));
    // Directory order is arbitrary; sorting gives callers the same list each time.
    std::ranges::sort(names);
    return names;
}

}  // namespace tembarol
