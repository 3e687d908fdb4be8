#pragma once

#include "engine/scene/scene.h"

namespace tembarol::fruit_slicing {

/// The fruit-slicing screen, as the main menu and the game list open it.
void buildScene(Scene& scene);

}  // namespace tembarol::fruit_slicing
