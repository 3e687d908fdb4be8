#pragma once

#include "engine/scene/scene.h"

namespace tembarol::catch_the_balls {

/// The catching screen, as the main menu, the arcade launcher and the game list open it.
void buildScene(Scene& scene);

}  // namespace tembarol::catch_the_balls
