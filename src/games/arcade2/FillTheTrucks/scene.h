#pragma once

#include "engine/scene/scene.h"

namespace tembarol::fill_the_trucks {

/// The truck-filling screen, as the main menu, the arcade launcher and the game list open it.
void buildScene(Scene& scene);

}  // namespace tembarol::fill_the_trucks
