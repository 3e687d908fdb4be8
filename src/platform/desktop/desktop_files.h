#pragma once

#include <filesystem>

#include "platform/files.h"

namespace tembarol {

/// `$XDG_DATA_HOME/tembarol`, or `~/.local/share/tembarol`.
std::filesystem::path defaultDataFolder();
/// The folder of the running program.
std::filesystem::path executableFolder();
/// The `content` folder beside the running program, or one or two levels above it.
std::filesystem::path defaultContentFolder();
/// At most `maxBytes + 1` bytes of the file, so that a caller sees it is too large; nothing when it cannot be read.
/// Never waits for a named pipe that nobody writes, and stops in time on an endless one such as `/dev/zero`.
std::optional<std::string> readFileAtMost(const std::filesystem::path& path, std::size_t maxBytes);

class DesktopFiles final : public Files {
public:
    /// The data folder is made by the first write.
    explicit DesktopFiles(std::filesystem::path data, std::filesystem::path content = defaultContentFolder());

    std::optional<std::string> readData(std::string_view name) const override;
    bool hasData(std::string_view name) const override;
    bool writeData(std::string_view name, std::string_view bytes) override;
    bool removeData(std::string_view name) override;
    bool setDataAside(std::string_view name) override;
    void removeLeftovers(std::string_view name) override;
    std::string dataPath(std::string_view name) const override;

    std::optional<std::string> readContent(std::string_view relative) const override;
    bool hasContent(std::string_view relative) const override;
    std::vector<std::string> listContent(std::string_view folder) const override;

private:
    std::filesystem::path data_;
    std::filesystem::path content_;
};

}  // namespace tembarol
