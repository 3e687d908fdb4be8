#include "app/scenes.h"

// Shell
#include "look/look.h"

// Grid, board and tap games

// Quiz, word and memory games
#include "games/quiz/NumberGuess/scene.h"
#include "games/quiz/PictureReveal/scene.h"
#include "games/quiz/QuickAddition/scene.h"
#include "games/quiz/ThreeCups/scene.h"
#include "games/quiz/TimedHangman/scene.h"
#include "games/quiz/VisualMemory/scene.h"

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

        // Quiz, word and memory games
        {{"SayiTuttum", "bilbakalim"}, number_guess::buildScene},
        {{"SayiTuttumBitti"}, number_guess::buildWonScene},
        {{"SayiTuttumKazanamadi"}, number_guess::buildLostScene},
        {{"HizliToplama", "toplama"}, quick_addition::buildScene},
        {{"HizliToplamaBitti"}, quick_addition::buildWonScene},
        {{"HizliToplamaKazanamadi"}, quick_addition::buildLostScene},
        {{"GorselHafiza", "hafizaoyunu"}, visual_memory::buildScene},
        {{"GorselHafizaBitti"}, visual_memory::buildWonScene},
        {{"GorselHafizaKazanamadi"}, visual_memory::buildLostScene},
        {{"UcBardak", "bulbakalim"}, three_cups::buildScene},
        {{"UcBardakBitti"}, three_cups::buildWonScene},
        {{"UcBardakKazanamadi"}, three_cups::buildLostScene},
        {{"ManOyunu", "adamasmaca"}, hangman::buildScene},
        {{"ManOyunuBitti"}, hangman::buildWonScene},
        {{"ManOyunuKazanamadi"}, hangman::buildLostScene},
        {{"ResimBul"}, picture_reveal::buildScene},
        {{"ResimBulBitti"}, picture_reveal::buildWonScene},
        {{"ResimBulKazanamadi"}, picture_reveal::buildLostScene},

        // Online duel

        // Rewards and the farm

        // Account, friends and information

        // Action games

        // Arcade games I

        // Arcade games II
    };
}

}  // namespace tembarol
