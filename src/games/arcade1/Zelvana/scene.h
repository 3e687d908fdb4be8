#pragma once

#include "engine/scene/scene.h"

namespace tembarol::zelvana {

/// The colour-tower screen, as the main menu and the game list open it.
void buildScene(Scene& scene);

}  // namespace tembarol::zelvana
