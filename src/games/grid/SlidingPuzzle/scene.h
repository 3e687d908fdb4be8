#pragma once

#include "engine/scene/scene.h"

namespace tembarol::puzzle {

/// The sliding picture puzzle, scene `Yapboz`, which no menu opens.
void buildScene(Scene& scene);

}  // namespace tembarol::puzzle
