#pragma once

#include "engine/scene/scene.h"

namespace tembarol::snake {

/// The snake screen, scenes `yilan` and `Tistis`.
void buildScene(Scene& scene);

}  // namespace tembarol::snake
