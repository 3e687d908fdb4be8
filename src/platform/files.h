#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tembarol {

/// The app's two folders: its own persistent data, and the read-only content it ships with. Names are relative and
/// use "/". A name that would leave its folder (absolute, or with a ".." in it) names nothing.
class Files {
public:
    virtual ~Files() = default;

    /// The largest data file that is read. None of the app's own comes near it, so a larger one is damaged.
    static constexpr std::size_t maxDataBytes = 8 << 20;

    /// Nothing when the file is missing, cannot be read or is larger than `maxDataBytes`.
    virtual std::optional<std::string> readData(std::string_view name) const = 0;
    virtual bool hasData(std::string_view name) const = 0;
    /// Replaces the file in one step, so that a crash leaves the old bytes or the new. False (and logged) on failure.
    virtual bool writeData(std::string_view name, std::string_view bytes) = 0;
    /// True when the file is gone afterwards.
    virtual bool removeData(std::string_view name) = 0;
    /// Renames a damaged file to "<name>.damaged" (numbered if that is taken), so that nothing overwrites it.
    virtual bool setDataAside(std::string_view name) = 0;
    /// Removes the temporary files that writes of `name` left behind when the process was killed while saving.
    virtual void removeLeftovers(std::string_view name) = 0;
    /// Where the file is or would be; empty for a name that names nothing.
    virtual std::string dataPath(std::string_view name) const = 0;

    virtual std::optional<std::string> readContent(std::string_view relative) const = 0;
    virtual bool hasContent(std::string_view relative) const = 0;
    /// The files in `folder` and below it, sorted, each named relative to `folder`.
    virtual std::vector<std::string> listContent(std::string_view folder) const = 0;
};

}  // namespace tembarol
