#include "app/scenes.h"

// Shell
#include "look/look.h"
#include "shell/menu/game_list.h"
#include "shell/menu/main_menu_layout.h"

// Grid, board and tap games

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
        {{"AnaProfil"}, buildMainMenu},
        {{"MiniOyunlar"}, buildGameList},
        {{std::string(launcherScene)}, buildLauncher},

        // Grid, board and tap games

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
