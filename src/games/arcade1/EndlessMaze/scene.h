#pragma once

#include "engine/scene/scene.h"

namespace tembarol::endless_maze {

/// The ring-maze screen, as the main menu, the arcade launcher and the game list open it.
void buildScene(Scene& scene);

}  // namespace tembarol::endless_maze
