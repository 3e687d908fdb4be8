#pragma once

#include "engine/scene/scene.h"

namespace tembarol::color_run {

/// The colour-run screen, as the main menu, the arcade launcher and the game list open it.
void buildScene(Scene& scene);

}  // namespace tembarol::color_run
