// The colour-wall screen: what is on it, and the numbers that tune it.
#include "games/arcade1/ColorCube/scene.h"

#include "games/arcade1/ColorCube/cube.h"
#include "games/frame/frame_layout.h"

namespace tembarol::color_cube {

void buildScene(Scene& scene) {
    scene.add("obstacles2");
    scene.add("floorPlanes");

    GameRewardFrame& frame = addFrame(scene, {.game = GameId::ColourWall, .variant = GameRewardFrame::Variant::Light});
    const ui::Widget canvas = gameCanvas(scene, look::Backdrop::Space);
    arcade::keepMusic(scene, "ColorCube/music");

    auto& menus = scene.add("Canvas controller").attach<MenuSelect>();
    menus.frame = &frame;
    menus.sounds = "ColorCube";
    arcade::runnerPanels(canvas, menus, frame,
                         {.picture = "games/ColorCube/logo",
                          .title = "Bloklar",
                          .hint = "Kutulara dokun, rengini değiştir: duvardaki renklere uydur!",
                          .crash = "Duvara çarptın!",
                          .statistics = {"lastScore", "bestScore", "gamesPlayed", "colorChange"}});
    menus.makeFloor(0);
    menus.makeWall(0);
    menus.makeRunner(0);
}

}  // namespace tembarol::color_cube
