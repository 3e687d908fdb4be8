#pragma once

#include "engine/scene/scene.h"

namespace tembarol::aim_and_launch {

/// The menu, scenes `firlatMenu` and `FirlayiverMenu`: it sets up the sounds and goes on to play at once.
void buildMenuScene(Scene& scene);
/// The play screen, scene `Firlayiver`.
void buildScene(Scene& scene);

}  // namespace tembarol::aim_and_launch
