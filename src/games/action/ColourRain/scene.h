#pragma once

#include "engine/scene/scene.h"

namespace tembarol::colour_rain {

/// The menu, scenes `renkliKaosMenu` and `RenkCumbusuMenu`: it keeps the last score as the best and plays at once.
void buildMenuScene(Scene& scene);
/// The play screen, scene `RenkCumbusu`.
void buildScene(Scene& scene);

}  // namespace tembarol::colour_rain
