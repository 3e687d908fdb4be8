#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/scene/behaviour.h"

namespace tembarol {

/// Puts a layout's own texts into the player's language as the scene is made: every label and placeholder on its
/// object and below whose whole text `sozluk/<dil>.txt` lists. In Turkish the layout keeps the texts it was built with.
///
/// A dictionary line is the Turkish text, a tab and its translation; "\n" stands for a line feed in either.
class DesignTexts : public Behaviour {
public:
    void onCreate() override;
};

/// A text that the code writes in Turkish, in the player's language: its translation in the dictionary, or itself
/// when none is listed. The dictionary is read once per scene, so a screen may ask each time a score changes.
std::string designText(const Behaviour& reader, std::string_view turkish);
/// The same, for a scene being built.
std::string designText(const Scene& scene, std::string_view turkish);

/// The translated text filled with `values`, as in `designText(*this, "Puan: {}", score)`; a translation keeps the
/// Turkish text's fields.
template <class Reader, class Value, class... Values>
std::string designText(const Reader& reader, std::string_view turkish, const Value& value, const Values&... values) {
    return fmt::format(fmt::runtime(designText(reader, turkish)), value, values...);
}

}  // namespace tembarol
