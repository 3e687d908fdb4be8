#pragma once

#include "engine/scene/scene.h"

namespace tembarol::flapping_bird {

/// The flying-brain screen, as the main menu and the game list open it.
void buildScene(Scene& scene);

}  // namespace tembarol::flapping_bird
