#pragma once

#include "engine/scene/scene.h"

namespace tembarol::ice_cube_jump {

/// The ice-cube screen, as the main menu, the arcade launcher and the game list open it.
void buildScene(Scene& scene);

}  // namespace tembarol::ice_cube_jump
