#pragma once

#include "engine/scene/scene.h"

namespace tembarol::game2048 {

/// The sliding-tile screen, scenes `2048` and `oyun2048`.
void buildScene(Scene& scene);

}  // namespace tembarol::game2048
