#pragma once

#include "engine/scene/scene.h"

namespace tembarol::thief {

/// The card game, scenes `hirsiz` and `HirsiziYakala`.
void buildScene(Scene& scene);

}  // namespace tembarol::thief
