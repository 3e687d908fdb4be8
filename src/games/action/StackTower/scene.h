#pragma once

#include "engine/scene/scene.h"

namespace tembarol::stack_tower {

/// The tower, scenes `gokdelen` and `GokKule`; its start button also serves to play again.
void buildScene(Scene& scene);

}  // namespace tembarol::stack_tower
