#pragma once

#include "engine/scene/scene.h"

namespace tembarol::dino_runner {

/// The runner screen, as the main menu and the game list open it.
void buildScene(Scene& scene);

}  // namespace tembarol::dino_runner
