#pragma once

#include "engine/scene/scene.h"

namespace tembarol::bomb_escape {

/// The menu, scenes `KacisMenu` and `BombadanKacMenu`: it keeps the last score as the best and plays at once.
void buildMenuScene(Scene& scene);
/// The play screen, scene `BombadanKac`.
void buildScene(Scene& scene);

}  // namespace tembarol::bomb_escape
