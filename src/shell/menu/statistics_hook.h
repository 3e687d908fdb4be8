#pragma once

namespace tembarol {

class anamenu;
struct PlayerData;

/// Starts the day's statistics upload from the main menu, after its profile refresh has written the player file.
void startStatisticsUpload(anamenu& menu);

/// The new day's reset, on the record that the menu's profile refresh holds: the file's counters begin again, dated
/// today, and so do the settings that count the day.
void dailyReset(const anamenu& menu, PlayerData& player);

}  // namespace tembarol
