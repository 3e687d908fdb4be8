#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "shell/text/design_texts.h"

namespace tembarol::arcade {

/// A game's own text that it sets while it runs, in the player's language: `turkish` as the layouts' dictionary
/// translates it, filled with `values`, as in `say(*this, "Puan: {}", score)`. The texts that a scene is built with
/// are translated by the `DesignTexts` on its canvas.
template <class... Values>
std::string say(const Behaviour& reader, std::string_view turkish, const Values&... values) {
    return fmt::format(fmt::runtime(designText(reader, turkish)), values...);
}

}  // namespace tembarol::arcade
