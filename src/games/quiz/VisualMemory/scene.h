#pragma once

#include "engine/scene/scene.h"

/// Twenty face-down cards hide ten pairs of animals: find them all within 45 seconds.
namespace tembarol::visual_memory {

void buildScene(Scene& scene);
void buildWonScene(Scene& scene);   ///< "GorselHafizaBitti"
void buildLostScene(Scene& scene);  ///< "GorselHafizaKazanamadi"

}  // namespace tembarol::visual_memory
