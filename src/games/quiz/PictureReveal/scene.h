#pragma once

#include "engine/scene/scene.h"

/// Name the picture under sixteen tiles, lifting at most three of them, letter by letter in 20 seconds.
namespace tembarol::picture_reveal {

void buildScene(Scene& scene);
void buildWonScene(Scene& scene);   ///< "ResimBulBitti"
void buildLostScene(Scene& scene);  ///< "ResimBulKazanamadi"

}  // namespace tembarol::picture_reveal
