#pragma once

#include "engine/scene/scene.h"

/// Guess the number from 1 to 99 within 14 seconds, told after each guess whether to go up or down.
namespace tembarol::number_guess {

void buildScene(Scene& scene);
void buildWonScene(Scene& scene);   ///< "SayiTuttumBitti"
void buildLostScene(Scene& scene);  ///< "SayiTuttumKazanamadi"

}  // namespace tembarol::number_guess
