// The shape-fit screen: what is on it, and the numbers that tune it.
#include "games/arcade1/ShiftTheShape/scene.h"

#include "engine/render/camera.h"
#include "games/arcade/keys.h"
#include "games/arcade1/ShiftTheShape/shape.h"
#include "games/frame/frame_layout.h"

namespace tembarol::shift_the_shape {
namespace {

using namespace look;

constexpr int floorPieces = 28;
constexpr float pieceLength = 10;

/// The lane: pieces of floor and glowing rails that keep moving ahead of the runner.
void lane(Scene& scene) {
    Object& floor = scene.add("Floor");
    for (int i = 0; i < floorPieces; ++i) {
        Object& piece = floor.add(fmt::format("piece{}", i));
        piece.attach<Model>(Mesh::cube(), i % 2 ? Color::hex(0x2A2168) : Color::hex(0x241C5C)).gloss = 0.2f;
        piece.scale = {7, 0.4f, pieceLength};
        for (const float side : {-1.f, 1.f}) {
            Object& rail = piece.add(side < 0 ? "leftRail" : "rightRail").at(side * 0.52f, 0.6f, 0);
            rail.attach<Model>(Mesh::cube(), palette::pink).lit = false;
            rail.scale = {0.02f, 0.5f, 1};
        }
    }
    floor.attach<EveryFrame>([](Object& self, const Time&) {
        const Object* runner = self.scene().findNamed("player");
        if (!runner) return;
        const float base = std::floor(runner->position.z / pieceLength) * pieceLength - 2 * pieceLength;
        int i = 0;
        for (Object* piece : self.children())
            piece->position = {0, -0.2f, base + pieceLength * static_cast<float>(i++)};
    });
}

}  // namespace

void buildScene(Scene& scene) {
    lane(scene);
    scene.add("obstacles");

    GameRewardFrame& frame = addFrame(scene, {.game = GameId::ShapeFit, .variant = GameRewardFrame::Variant::Light});
    const ui::Widget canvas = gameCanvas(scene, Backdrop::Space);

    auto& menus = scene.add("Canvas controller").attach<MenuSelect>();
    menus.frame = &frame;
    MenuSelect::Widgets& ui = menus.widgets;

    ui.gameplayUI = canvas.group("gameplayUI");
    homeButton(ui.gameplayUI, frame);
    ui.scoreText = ui.gameplayUI.label("score", "Puan: 0", type::hud.sized(72)).sides(200).top(44).height(100);
    ui.pauseButton = answersBackKey(iconButton(ui.gameplayUI, "pause", "pause")).right(margin).top(36);
    ui.pauseButton.onClick(menus, &MenuSelect::PauseMenu);
    ui.gameplayUI.label("Hint", "Yukarı kaydır: uzun ve ince. Aşağı: alçak ve geniş.", type::hud.sized(38))
        .sides(60)
        .bottom(90)
        .height(110);

    menus.makeObstacle(0);
    menus.makePlayer(0).get<PlayerLogic>()->setEnabled(false);

    ui.mainMenuUI = arcade::menuPanel(canvas,
                                      {.picture = "games/ShiftTheShape/logo",
                                       .title = "Uzay Geçitleri",
                                       .hint = "Kutuyu parmağınla uzat ya da yay, geçitlerin boşluğuna sığdır!",
                                       .stats = "İstatistik",
                                       .settings = "Ayarlar",
                                       .accent = palette::sky},
                                      frame);
    ui.mainMenuUI.play.onClick(menus, &MenuSelect::GameStart);
    ui.mainMenuUI.stats.onClick(menus, &MenuSelect::OpenStatisticsMenu);
    ui.mainMenuUI.settings.onClick(menus, &MenuSelect::OpenSettingsMenu);
    button(ui.mainMenuUI.card, "exitButton", "Çıkış", "power", palette::red).onClick(menus, &MenuSelect::ExitTheGame);

    ui.pause = arcade::pausePanel(canvas, frame);
    ui.pause.resume.onClick(menus, &MenuSelect::Resume);
    ui.pause.restart.onClick(menus, &MenuSelect::RestartGame);

    ui.gameOver = arcade::gameOverPanel(canvas, frame, "Çarptın!");
    ui.continueButton = button(ui.gameOver.dialog.card, "continue", "Devam Et", "video", palette::gold);
    ui.continueButton.onClick(menus, &MenuSelect::GameContinue);
    ui.gameOver.replay.onClick(menus, &MenuSelect::RestartGame);
    ui.gameOver.menu.onClick(menus, &MenuSelect::ExitToMainMenu);

    ui.statistics =
        arcade::statsPanel(canvas, "İstatistikler", {"lastScore", "bestScore", "gamesPlayed", "colorChange"});
    ui.statistics.close.onClick(menus, &MenuSelect::CloseStatisticsMenu);

    ui.settings =
        arcade::settingsPanel(canvas, scene.engine().platform.settings, arcade::key::soundOff, arcade::key::musicOff);
    const ui::Widget row =
        ui.settings.dialog.card.panel("sensitivityRow", surface::well).height(150).column(6).padding(36, 14);
    row.label("sensitivityLabel", "Kaydırma hassasiyeti", type::heading.sized(40)).height(56);
    ui.sensitivitySlider = slider(row, "sensitivitySlider", 2, 14, defaultSensitivity);
    ui.sensitivitySlider.as<ui::Slider>().changed.add(
        menus, [&menus](float value) { menus.settings().set(sensitivity, value); });
    ui.settings.dialog.card.find("closeSettings").object().bringToFront();
    ui.settings.close.onClick(menus, &MenuSelect::CloseSettingsMenu);
}

}  // namespace tembarol::shift_the_shape
