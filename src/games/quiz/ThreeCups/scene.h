#pragma once

#include "engine/scene/scene.h"

/// A ball under one of three cups, shuffled faster each round: follow it three times to win.
namespace tembarol::three_cups {

void buildScene(Scene& scene);
void buildWonScene(Scene& scene);   ///< "UcBardakBitti"
void buildLostScene(Scene& scene);  ///< "UcBardakKazanamadi"

}  // namespace tembarol::three_cups
