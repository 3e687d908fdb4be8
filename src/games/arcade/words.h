#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/ui/widget.h"
#include "platform/settings.h"

/// The arcade games' own texts in the player's language. Each is written in the code in Turkish, as the game shows
/// it by default; a player who reads the app in English gets the English line of the table in words.cpp. A text
/// that the table lacks is shown as it is written.
namespace tembarol::arcade {

/// True when the player's language is one that the app serves in English.
bool readsEnglish(const Settings& settings);

/// `turkish`, or its English line.
std::string say(const Settings& settings, std::string_view turkish);

/// The same, as a format filled with `values`: `say(settings, "Puan: {}", 12)`.
template <class... Values>
std::string say(const Settings& settings, std::string_view turkish, const Values&... values) {
    return fmt::format(fmt::runtime(say(settings, turkish)), values...);
}

/// Puts every label within the widgets into the player's language: for the pieces that the shared frame captions.
void sayWithin(const Settings& settings, std::initializer_list<ui::Widget> widgets);

}  // namespace tembarol::arcade
