// The stack-tower screen: a lit tower on a plinth in the evening sky, the start button and the score.
#include "games/action/StackTower/scene.h"

#include "engine/physics/physics3d.h"
#include "engine/render/mesh.h"
#include "games/action/StackTower/game.h"
#include "games/frame/frame_layout.h"
#include "shell/text/design_texts.h"

namespace tembarol::stack_tower {

using namespace look;

void buildScene(Scene& scene) {
    const ui::Widget canvas = gameCanvas(scene, Backdrop::Sunset);
    canvas.object().attach<DesignTexts>();
    GameRewardFrame& frame = addFrame(
        scene,
        {.game = GameId::StackTower, .replayScene = "GokKule", .gameTestsSoundSwitch = true, .logsTaskReply = true});

    // Seen from a corner, looking down on the tower.
    Camera& camera = addCamera(scene, 6.5f);
    camera.object().tagged("MainCamera").at(-30, 31, -30);
    // The line of sight passes through (0, 4, 0), a little above the base: (-30, 31, -30) + (30,
    // -27, 30).
    camera.object().rotation = lookRotation(Vec3{30, -27, 30});
    camera.farthest = 300;
    camera.lightDirection = {0.45f, -0.8f, 0.35f};
    camera.ambient = 0.5f;

    // Spawner4::onStart finds the base by this name and gives it its colour. Its size equals the
    // default tileSize, so the first slab fits it exactly.
    Object& base = scene.add("bottomTile").scaled(Vec3{3, 1, 3});
    base.attach<Model>(Mesh::cube(), colors::white);
    base.attach<Collider3D>();
    // Its top lies at -6.5 + 12 / 2 = -0.5, which is just where the base's underside is.
    Object& plinth = scene.add("Plinth").at(0, -6.5f, 0).scaled(Vec3{3.6f, 12, 3.6f});
    plinth.attach<Model>(Mesh::cube(), Color::hex(0x3D2F6B));
    plinth.attach<Collider3D>();

    auto& spawner = scene.add("Spawner").attach<Spawner4>(Spawner4::Tuning{});
    spawner.frame = frame;

    homeButton(canvas, frame);
    spawner.widgets.scoreText = canvas.label("Score", "0", type::score).sides(200).top(60).height(160);
    // Before the start and after the end, a card over the sky holds the buttons.
    const ui::Widget card = canvas.panel("Card", surface::card).sides(170).top(300).fitHeight().column(22).padding(44);
    // StartButton hides the card and GameOver brings it back with a new title and button text.
    spawner.widgets.card = card;
    spawner.widgets.title = card.label("Title", "Gök Kule", type::title.oneLine()).height(80);
    card.label("Hint", "Dokun, kat yerine otursun", type::body.colored(palette::muted)).fitHeight();
    spawner.widgets.startButton = pulses(button(card, "startButton", "Başla", "play", palette::green).height(140));
    spawner.widgets.startButton.onClick(spawner, &Spawner4::StartButton);
    spawner.widgets.arkadasSkorlari = friendsButton(card);
    spawner.widgets.extra = bonusButton(card);
    // Sits on the canvas and not in the card, because the badge can appear during play, while the
    // card is hidden.
    spawner.widgets.kazandi = wonBadge(canvas).top(topBarHeight + 60);
    bannerSlot(canvas);
    // Comes last, when the widgets exist; the frame and the controller then share the same ones.
    frame.bind({.kazanildi = spawner.widgets.kazandi,
                .extra = spawner.widgets.extra,
                .arkadas = spawner.widgets.arkadasSkorlari});
}

}  // namespace tembarol::stack_tower
