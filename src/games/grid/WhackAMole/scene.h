#pragma once

#include "engine/scene/scene.h"

namespace tembarol::mole {

/// The whack-a-mole screen, scenes `kostebek` and `ToprakAlti`.
void buildScene(Scene& scene);

}  // namespace tembarol::mole
