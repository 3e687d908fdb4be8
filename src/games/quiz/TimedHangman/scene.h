#pragma once

#include "engine/scene/scene.h"

/// Guess the word of a category letter by letter in 20 seconds, before the sixth wrong letter completes the man.
namespace tembarol::hangman {

void buildScene(Scene& scene);
void buildWonScene(Scene& scene);   ///< "ManOyunuBitti"
void buildLostScene(Scene& scene);  ///< "ManOyunuKazanamadi"

}  // namespace tembarol::hangman
