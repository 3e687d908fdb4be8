#pragma once

#include "engine/scene/scene.h"

namespace tembarol::through_the_hoop {

/// The hoop screen, as the main menu, the arcade launcher and the game list open it.
void buildScene(Scene& scene);

}  // namespace tembarol::through_the_hoop
