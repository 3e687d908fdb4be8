#pragma once

#include "engine/scene/scene.h"

namespace tembarol::block_stacking {

/// The stacking screen, as the main menu and the game list open it.
void buildScene(Scene& scene);

}  // namespace tembarol::block_stacking
