#pragma once

#include "engine/scene/scene.h"

namespace tembarol::lines {

/// The colour-lines screen, as the main menu, the arcade launcher and the game list open it.
void buildScene(Scene& scene);

}  // namespace tembarol::lines
