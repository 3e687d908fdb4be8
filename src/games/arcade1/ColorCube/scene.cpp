// The colour-wall screen: what is on it, and the numbers that tune it.
#include "games/arcade1/ColorCube/scene.h"

#include "games/arcade1/ColorCube/cube.h"

namespace tembarol::color_cube {

void buildScene(Scene& scene) {
    // Both objects are added under their names alone, before the menus exist.
    scene.add("obstacles2");
    scene.add("floorPlanes");

    arcade::keepMusic(scene, "ColorCube/music");
    // The MenuSelect that addRunner returns is kept by reference for the calls below.
    auto& menus = arcade::addRunner<MenuSelect>(scene, GameId::ColourWall,
                                                {.picture = "games/ColorCube/logo",
                                                 .title = "Bloklar",
                                                 .hint = "Kutulara dokun, rengini değiştir: duvardaki renklere uydur!",
                                                 .crash = "Duvara çarptın!",
                                                 .sounds = "ColorCube"});
    // Floor, wall and runner are made while the scene is built, so they are there before a button
    // can be pressed.
    menus.makeFloor(0);
    menus.makeWall(0);
    menus.makeRunner(0);
}

}  // namespace tembarol::color_cube
