// The ice-cube screen: what is on it, and the numbers that tune it.
#include "games/arcade1/IceCubeJump/scene.h"

#include "engine/render/camera.h"
#include "games/arcade1/IceCubeJump/ice.h"
#include "games/frame/frame_layout.h"
#include "shell/text/design_texts.h"

namespace tembarol::ice_cube_jump {

using namespace look;

// The order matters here: the frame exists before the canvas, and both exist before the panels
// that take them as arguments.
void buildScene(Scene& scene) {
    Camera& camera = addCamera(scene);
    // Below the view: the cube that falls here is lost, and the glasses that pass here are cleared away.
    Object& below = camera.object().add("below").at(0, -6, 10);
    // As a trigger the 14-unit strip reports what crosses it without stopping it, so a lost cube
    // or a passing glass falls through instead of landing.
    below.attach<Collider2D>(Collider2D::Box{{14, 1}}).trigger = true;
    below.attach<GameOver>();

    GameRewardFrame& frame = addFrame(scene, {.game = GameId::IceCubeJump, .variant = GameRewardFrame::Variant::Light});
    const ui::Widget canvas = gameCanvas(scene, Backdrop::Ice);
    canvas.object().attach<DesignTexts>();

    auto& menus = scene.add("GameMenus").attach<GameMenus>();
    menus.frame = &frame;
    // This is a reference, so each assignment to ui below fills in the widgets that GameMenus
    // itself works with.
    GameMenus::Widgets& ui = menus.widgets;

    const arcade::PlayPanel play =
        arcade::playPanel(canvas, frame, {.name = "gameUI", .pause = false, .hint = "Dokun: buz küpü zıplasın!"});
    ui.gameUI = play.root;
    ui.scoreText = play.score;

    ui.mainUI = arcade::menuPanel(canvas,
                                  {.picture = "games/IceCubeJump/logo",
                                   .title = "Buzlu Bardak",
                                   .hint = "Bardak kayarken dokun, buz küpünü yukarıdaki bardağa at!",
                                   .accent = palette::sky},
                                  frame);
    ui.mainUI.play.onClick(menus, &GameMenus::play);
    // The exit button joins the card that menuPanel has just returned, so it has to come after
    // that call.
    button(ui.mainUI.card, "exitButton", "Çıkış", "power", palette::red).onClick(menus, &GameMenus::exitTheGame);

    const arcade::GameOverPanel over = arcade::gameOverPanel(canvas, frame, "Buz düştü!");
    // This screen does without over.best, so it is hidden here and is not handed to the menus,
    // which get the dialog's root and its score.
    over.best.hide();
    over.replay.onClick(menus, &GameMenus::restart);
    over.menu.onClick(menus, &GameMenus::exitToMainMenu);
    ui.gameOverMenuUI = over.dialog.root;
    ui.gameOverScore = over.score;
}

}  // namespace tembarol::ice_cube_jump
