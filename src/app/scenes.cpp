#include "app/scenes.h"

// Shell
#include "look/look.h"

// Grid, board and tap games
#include "games/grid/FlappingBird/scene.h"
#include "games/grid/FruitSlicing/scene.h"
#include "games/grid/StickBridge/scene.h"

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
        {{"MeyveKesme", "KeskinKilic"}, fruit_slicing::buildScene},
        {{"bird", "BeyinGocu"}, flapping_bird::buildScene},
        {{"kopru", "UzayanSopa"}, stick_bridge::buildScene},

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
