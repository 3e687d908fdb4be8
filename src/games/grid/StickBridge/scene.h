#pragma once

#include "engine/scene/scene.h"

namespace tembarol::stick_bridge {

/// The bridge screen, as the main menu and the game list open it.
void buildScene(Scene& scene);

}  // namespace tembarol::stick_bridge
