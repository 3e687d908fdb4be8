#pragma once

#include "engine/scene/scene.h"

namespace tembarol::quorrin {

/// The ball-volley screen, as the main menu, the arcade launcher and the game list open it.
void buildScene(Scene& scene);

}  // namespace tembarol::quorrin
