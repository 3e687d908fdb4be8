/*
 * Stores the player record as JSON in the platform's file store and reads it afresh for each
 * operation. An ordinary edit goes through change, which reads, edits and writes in one call with
 * no wait between; changeOnline puts an online check in front of it. rebuild instead merges a
 * server profile into whatever record can still be parsed.
 */
#include "shell/player_file.h"

#include "core/log.h"
#include "platform/platform.h"
#include "shell/game_registry.h"

namespace tembarol {
namespace {

std::optional<PlayerData> readQuietly(const Files& files) {
    const auto bytes = files.readData(PlayerFile::name);
    return bytes ? PlayerData::parse(*bytes) : std::nullopt;
}

}  // namespace

bool PlayerFile::exists() const {
    return platform_.files.hasData(name);
}

std::optional<PlayerData> PlayerFile::read() const {
    std::optional<PlayerData> record = readQuietly(platform_.files);
    if (record) return record;
    // A missing file and one that cannot be parsed both gave an empty result above; this check
    // tells them apart for the log.
    if (exists())
        log::error("Player data is null.");
    else
        log::error("File not found: {}", platform_.files.dataPath(name));
    return std::nullopt;
}

bool PlayerFile::write(const PlayerData& record) const {
    return platform_.files.writeData(name, record.json());
}

bool PlayerFile::change(const Change& edit) const {
    std::optional<PlayerData> record = read();
    if (!record) return false;
    edit(*record);
    return write(*record);
}

bool PlayerFile::changeOnline(const Change& edit) const {
    return platform_.device.online() && change(edit);
}

bool PlayerFile::rebuild(const ServerProfile& profile, ArcadeCounters arcade) const {
    // Having no usable record is an expected case here, so the read that logs nothing is used.
    const std::optional<PlayerData> old = readQuietly(platform_.files);
    oyuncu record = old ? oyuncu(*old) : oyuncu();
    if (!old) {
        // The damaged file must be moved before the write below, which uses the same name.
        if (exists()) platform_.files.setDataAside(name);
        if (arcade == ArcadeCounters::ResetWhenNew) resetArcadeCounters(platform_.settings);
        record.tarih = platform_.clock.now().date();
    }
    record.oyuncuAdi = profile.name;
    record.os = profile.level.empty() ? "1" : profile.level;
    record.oj = profile.tokens;
    record.ot = profile.amount;
    record.referanstl = profile.referralEarnings;
    record.bakiye = profile.balance;
    record.avatar = profile.avatar;
    return platform_.files.writeData(name, record.json());
}

bool PlayerFile::remove() const {
    return platform_.files.removeData(name);
}

}  // namespace tembarol
