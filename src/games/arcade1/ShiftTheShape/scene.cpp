// The shape-fit screen: what is on it, and the numbers that tune it.
#include "games/arcade1/ShiftTheShape/scene.h"

#include "engine/render/camera.h"
#include "games/arcade/keys.h"
#include "games/arcade1/ShiftTheShape/shape.h"
#include "games/frame/frame_layout.h"

namespace tembarol::shift_the_shape {
namespace {

using namespace look;

// 28 pieces of 10 units make a lane of 280 units. It stays that long, because the pieces move
// along with the runner and no new ones are made.
constexpr int floorPieces = 28;
constexpr float pieceLength = 10;

/// The lane: pieces of floor, and two glowing rails the length of them all, that keep moving ahead of the runner.
void lane(Scene& scene) {
    Object& floor = scene.add("Floor");
    for (int i = 0; i < floorPieces; ++i) {
        Object& piece = floor.add(fmt::format("piece{}", i));
        piece.attach<Model>(Mesh::cube(), i % 2 ? Color::hex(0x2A2168) : Color::hex(0x241C5C)).gloss = 0.2f;
        piece.scale = {7, 0.4f, pieceLength};
    }
    constexpr float laneLength = floorPieces * pieceLength;
    Object& rails = scene.add("Rails");
    for (const float side : {-1.f, 1.f}) {
        // A rail 0.14 wide centred at 3.64 starts at 3.57, just outside the floor's edge at 3.5.
        Object& rail = rails.add(side < 0 ? "leftRail" : "rightRail").at(side * 3.64f, 0.04f, laneLength / 2);
        rail.attach<Model>(Mesh::cube(), palette::pink).lit = false;
        rail.scale = {0.14f, 0.2f, laneLength};
    }
    // The runner is looked up by name in each frame, because a crash destroys it and a later one
    // takes its place. Without a runner the lane stays where it is.
    floor.attach<EveryFrame>([rails = Ref<Object>(&rails)](Object& self, const Time&) {
        const Object* runner = self.scene().findNamed("player");
        if (!runner) return;
        // The base moves in whole pieces. For a runner at z = 37 it is 30 - 20 = 10, so the floor
        // covers 5 to 285, and the rails, set half a piece back, cover the same stretch.
        const float base = std::floor(runner->position.z / pieceLength) * pieceLength - 2 * pieceLength;
        int i = 0;
        for (Object* piece : self.children())
            piece->position = {0, -0.2f, base + pieceLength * static_cast<float>(i++)};
        if (rails) rails->position.z = base - pieceLength / 2;
    });
}

}  // namespace

void buildScene(Scene& scene) {
    lane(scene);
    // This parent has to exist before makeObstacle looks for it by name, or the first obstacle
    // would land at the top of the scene.
    scene.add("obstacles");

    auto& menus = arcade::addRunner<MenuSelect>(scene, GameId::ShapeFit,
                                                {.picture = "games/ShiftTheShape/logo",
                                                 .title = "Uzay Geçitleri",
                                                 .hint = "Yukarı kaydır: uzun ve ince. Aşağı: alçak ve geniş.",
                                                 .crash = "Çarptın!",
                                                 .sounds = "ShiftTheShape"});
    menus.makeObstacle(0);
    menus.makeRunner(0);

    // The drag's sensitivity, beside the sound and music switches.
    const ui::Widget card = menus.widgets.settings.dialog.card;
    const ui::Widget row = card.panel("sensitivityRow", surface::well).height(150).column(6).padding(36, 14);
    row.label("sensitivityLabel", "Kaydırma hassasiyeti", type::heading.sized(40)).height(56);
    menus.sensitivitySlider = slider(row, "sensitivitySlider", 2, 14, defaultSensitivity);
    // The slider writes only the setting. PlayerLogic copies it in onStart, so a runner that has
    // already started keeps its old value.
    menus.sensitivitySlider.as<ui::Slider>().changed.add(
        menus, [&menus](float value) { menus.settings().set(sensitivity, value); });
    // The row joined the card after the close button, so the button is moved in front again.
    card.find("closeSettings").object().bringToFront();
}

}  // namespace tembarol::shift_the_shape
