#pragma once

#include "engine/scene/scene.h"

namespace tembarol::sudoku {

/// The menu with the difficulty slider, scene `SudokuMenu`.
void buildMenu(Scene& scene);
/// The puzzle, scene `Sudoku`.
void buildScene(Scene& scene);

}  // namespace tembarol::sudoku
