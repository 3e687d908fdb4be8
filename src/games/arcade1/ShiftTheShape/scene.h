#pragma once

#include "engine/scene/scene.h"

namespace tembarol::shift_the_shape {

/// The shape-fit screen, as the main menu, the arcade launcher and the game list open it.
void buildScene(Scene& scene);

}  // namespace tembarol::shift_the_shape
