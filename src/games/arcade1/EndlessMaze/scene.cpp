// The ring-maze screen: what is on it, and the numbers that tune it.
#include "games/arcade1/EndlessMaze/scene.h"

#include "engine/render/camera.h"
#include "games/arcade1/EndlessMaze/maze.h"
#include "games/frame/frame_layout.h"
#include "shell/text/design_texts.h"

namespace tembarol::endless_maze {

using namespace look;

void buildScene(Scene& scene) {
    Object& eye = scene.add("Main Camera").at(0, 5.5f, -3);
    eye.rotate(16, {1, 0, 0});
    auto& camera = eye.attach<Camera>();
    camera.fieldOfView = 62;
    // A new ring is made five spacings beyond the one just passed, about 250 ahead of the cube, so
    // 300 keeps it within the camera's range. The fog has the background's colour, so that distant
    // rings fade into it.
    camera.farthest = 300;
    camera.background = Color::hex(0x0A0620);
    camera.fog = Camera::Fog{Color::hex(0x0A0620), 70, 230};
    // Off until Play turns it on; there is no cube to follow while the main menu is open.
    eye.attach<CameraSmoothFollow>().setEnabled(false);

    GameRewardFrame& frame = addFrame(scene, {.game = GameId::EndlessMaze, .variant = GameRewardFrame::Variant::Light});
    const ui::Widget canvas = gameCanvas(scene, Backdrop::Space);
    canvas.object().attach<DesignTexts>();

    auto& menus = scene.add("GameManager").attach<Menus>();
    menus.frame = &frame;
    // Being a reference, it puts each widget stored below straight into menus, whose onStart
    // already uses some of them.
    Menus::Widgets& ui = menus.widgets;

    const arcade::PlayPanel play = arcade::playPanel(
        canvas, frame, {.name = "gamePlayMenu", .score = "ScoreText", .hint = "Basılı tut: hızlan. Bırak: yavaşla."});
    ui.gamePlayMenu = play.root;
    ui.score = play.score;
    // The text given here does not last: Play hides the label, and a pass sets its text before
    // showing it.
    ui.combo = ui.gamePlayMenu.label("ComboText", "+2", type::hud.sized(96).colored(palette::gold))
                   .sides(200)
                   .top(160)
                   .height(130);
    play.pause.onClick(menus, &Menus::ShowPauseMenu);

    ui.mainMenu = arcade::menuPanel(canvas,
                                    {.picture = "games/EndlessMaze/logo",
                                     .title = "Uzay Engeli",
                                     .hint = "Dönen halkaların boşluğundan geç. Bırakmadan geçtikçe kombo büyür!",
                                     .accent = palette::gold},
                                    frame);
    ui.mainMenu.play.onClick(menus, &Menus::Play);
    const ui::Widget tools = ui.mainMenu.card.group("Tools").height(132).row(22);
    ui.soundButton = button(tools, "soundButton", "Ses", "sound", palette::sky).weight(1);
    ui.soundButton.onClick(menus, &Menus::SoundOnOff);
    // Hidden at first; onStart and SoundOnOff then show it whenever the volume is 0.
    ui.soundOff = icon(ui.soundButton, "soundOff", "sound_off", palette::red).size(64).right(30).hide();
    button(tools, "quitButton", "Çıkış", "power", palette::red).weight(1).onClick(menus, &Menus::Quit);

    ui.pauseMenu = arcade::pausePanel(canvas, frame, false);
    ui.pauseMenu.resume.onClick(menus, &Menus::HidePauseMenu);
    button(ui.pauseMenu.dialog.card, "backToMenu", "Oyun Menüsü", "back", palette::sky)
        .onClick(menus, &Menus::BackToMainMenu);

    ui.gameOverMenu = arcade::gameOverPanel(canvas, frame, "Halkaya çarptın!");
    // Replay runs the same Play as the main menu, which closes this panel, rebuilds the rings and,
    // after a crash, makes a new cube.
    ui.gameOverMenu.replay.onClick(menus, &Menus::Play);
    ui.gameOverMenu.menu.onClick(menus, &Menus::BackToMainMenu);
}

}  // namespace tembarol::endless_maze
