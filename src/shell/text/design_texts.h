#pragma once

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

/// One layout text in the player's language, for a screen that sets it as it runs; itself when no translation is
/// listed.
std::string designText(const Behaviour& reader, std::string_view turkish);

}  // namespace tembarol
