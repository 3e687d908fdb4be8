#include "app/scenes.h"

// Shell
#include "look/look.h"

// Grid, board and tap games
#include "games/grid/CatchTheThief/scene.h"
#include "games/grid/Game2048/scene.h"
#include "games/grid/SlidingPuzzle/scene.h"
#include "games/grid/Snake/scene.h"
#include "games/grid/Sudoku/scene.h"
#include "games/grid/WhackAMole/scene.h"

// Quiz, word and memory games

// Online duel

// Rewards and the farm

// Account, friends and information

// Action games

// Arcade games I

// Arcade games II

namespace tembarol {

SceneTable sceneTable() {
    return {
        // Shell
        {{"anaekran"}, [](Scene& scene) { look::screen(scene, "Tembarol"); }},
        {{"AnaProfil"}, [](Scene& scene) { look::screen(scene, "Tembarol"); }},

        // Grid, board and tap games
        {{"yilan", "Tistis"}, snake::buildScene},
        {{"2048", "oyun2048"}, game2048::buildScene},
        {{"hirsiz", "HirsiziYakala"}, thief::buildScene},
        {{"kostebek", "ToprakAlti"}, mole::buildScene},
        {{"SudokuMenu"}, sudoku::buildMenu},
        {{"Sudoku"}, sudoku::buildScene},
        {{"Yapboz"}, puzzle::buildScene},

        // Quiz, word and memory games

        // Online duel

        // Rewards and the farm

        // Account, friends and information

        // Action games

        // Arcade games I

        // Arcade games II
    };
}

}  // namespace tembarol
