#pragma once

#include "engine/scene/scene.h"

namespace tembarol::rotating_blade {

/// The menu, scenes `GiyotinMenu` and `KeskinKenarMenu`: the last score, the best, the bonus advert and play.
void buildMenuScene(Scene& scene);
/// The play screen, scene `KeskinKenar`.
void buildScene(Scene& scene);

}  // namespace tembarol::rotating_blade
