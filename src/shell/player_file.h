#pragma once

#include <functional>

#include "shell/player_data.h"

namespace tembarol {

struct Platform;

/// The seven values of a sign-in or login reply that go into the player file.
struct ServerProfile {
    std::string name;
    std::string level;  ///< Empty counts as "1".
    int tokens = 0;
    std::string amount;
    std::string referralEarnings;
    std::string balance;
    std::string avatar;
};

/// prefab.json. Nothing is cached, so make one wherever it is needed:
///
///     PlayerFile(platform()).changeOnline([](PlayerData& player) { player.count(&PlayerData::yilani); });
///
/// Never write back a record that was read before a wait: another screen may have changed the file since.
class PlayerFile {
public:
    static constexpr std::string_view name = "prefab.json";
    using Change = std::function<void(PlayerData&)>;
    /// What a rebuild without an old file does to the arcade games' settings.
    enum class ArcadeCounters { ResetWhenNew, Keep };

    explicit PlayerFile(const Platform& platform) : platform_(platform) {}

    bool exists() const;
    /// Nothing, and an error in the log, when the file is missing or holds no record.
    std::optional<PlayerData> read() const;
    bool write(const PlayerData& record) const;
    /// Reads, changes and writes. False when nothing was written; without a record `edit` is not called.
    bool change(const Change& edit) const;
    /// The same, but an offline device changes nothing. This is the rule for every statistic.
    bool changeOnline(const Change& edit) const;

    /// Writes the profile over the old file's counters, or over zeros dated today. A damaged file is set aside.
    bool rebuild(const ServerProfile& profile, ArcadeCounters arcade = ArcadeCounters::ResetWhenNew) const;
    /// A missing file is no error.
    bool remove() const;

private:
    const Platform& platform_;
};

}  // namespace tembarol
