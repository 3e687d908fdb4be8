#pragma once

#include "engine/scene/scene.h"

namespace tembarol::planet_defence {

/// The game, scenes `dunya` and `UzaySavasi`.
void buildScene(Scene& scene);

}  // namespace tembarol::planet_defence
