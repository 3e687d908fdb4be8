#pragma once

#include "engine/scene/scene.h"

/// Build the target sum from four numbers, three times within a minute.
namespace tembarol::quick_addition {

void buildScene(Scene& scene);
void buildWonScene(Scene& scene);   ///< "HizliToplamaBitti"
void buildLostScene(Scene& scene);  ///< "HizliToplamaKazanamadi"

}  // namespace tembarol::quick_addition
