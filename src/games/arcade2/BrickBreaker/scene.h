#pragma once

#include "engine/scene/scene.h"

namespace tembarol::brick_breaker {

/// The brick breaker's screen, as the main menu, the arcade launcher and the game list open it.
void buildScene(Scene& scene);

}  // namespace tembarol::brick_breaker
