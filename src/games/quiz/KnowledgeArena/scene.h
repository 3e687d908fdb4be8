#pragma once

#include "engine/scene/scene.h"

/// The knowledge arena: twelve questions of rising difficulty, eighteen seconds each, with five jokers and an advert
/// joker. One wrong answer or a run-out clock ends the round.
namespace tembarol::arena {

void buildScene(Scene& scene);

}  // namespace tembarol::arena
