// The block-collapse screen: the board's frame, the top bar and the panels.
#include "games/arcade2/ColorBlocks/scene.h"

#include "engine/render/camera.h"
#include "games/arcade2/ColorBlocks/color_blocks.h"
#include "games/arcade2/common/panels.h"
#include "games/frame/frame_layout.h"
#include "shell/text/design_texts.h"

namespace tembarol::color_blocks {

using namespace look;

// The components are made before the widgets, because the buttons bind to Menus and
// PlayButtonOptions by reference and the labels are stored in the components' own fields.
void buildScene(Scene& scene) {
    // The view leaves room for the top bar above the board and the progress bar below it.
    Camera& camera = addCamera(scene, 11.5f);
    camera.object().at(-0.5f, 0.8f, -10);
    GameRewardFrame& frame =
        addFrame(scene, {.game = GameId::BlockCollapse, .variant = GameRewardFrame::Variant::Light});
    const ui::Widget canvas = gameCanvas(scene, Backdrop::Royal);
    canvas.object().attach<DesignTexts>();

    // With cells counted from Grid::left and Grid::bottom, columns run from -5 to 4 and rows from
    // -6 to 9, so their middle is (-0.5, 1.5). At 10.5 by 16.5 the tray leaves a quarter unit
    // around the 10 by 16 cells.
    Object& tray = scene.add("BoardFrame").at(-0.5f, 1.5f, 1);
    tray.attach<Shape>(BoxStyle{.color = palette::night.withAlpha(0.55f),
                                .radius = 0.4f,
                                .border = 0.08f,
                                .borderColor = palette::lilac.withAlpha(0.6f)},
                       Vec2{10.5f, 16.5f}, -5);

    Object& manager = scene.add("GameManager");
    auto& menus = manager.attach<Menus>();
    auto& board = manager.attach<Board>();
    auto& clock = manager.attach<TimeModeTimer>();
    // Off until StartTheGame turns it on for the time mode; otherwise the 61 seconds would run
    // down behind the menu.
    clock.setEnabled(false);
    menus.frame = &frame;
    menus.board = &board;
    menus.clock = &clock;
    menus.boardFrame = Ref<Object>(&tray);
    tray.hide();
    // The two endings reach the menus only through these hooks. The captured Menus belongs to the
    // same manager object as the board and the clock.
    board.onGameOver = [&menus] { menus.ShowGameOverMenu(); };
    clock.onEnd = [&menus] { menus.TimeUp(); };
    Menus::Widgets& ui = menus.widgets;

    // Play: the score, the clock of the time mode, pause, and the progress through the board.
    ui.gameplayUI = canvas.group("gameplayUI").hide();
    homeButton(ui.gameplayUI, frame);
    board.scoreText =
        ui.gameplayUI.label("ScoreText", "Puan: 0", type::hud.sized(56)).across(0.2f, 0.8f).top(40).height(100);
    ui.timer = ui.gameplayUI.panel("Timer", surface::glass).size(190, 90).right(180).top(46).row(8).hide();
    icon(ui.timer, "Icon", "clock", palette::gold).size(50);
    // TimeModeTimer::update writes to this label on each run, so it has to be set before the clock
    // is first enabled.
    clock.timerText = ui.timer.label("Text", "61", type::lightHeading.oneLine()).width(90);
    answersBackKey(iconButton(ui.gameplayUI, "pause", "pause"))
        .right(margin)
        .top(36)
        .onClick(menus, &Menus::ShowPauseMenu);
    // The bar is the board's, but Menus::startMode decides whether its track shows: only in the
    // standard mode.
    board.levelIndicatorSlider = progressBar(ui.gameplayUI, "LevelIndicatorSlider", palette::green);
    board.levelIndicatorSlider.track.sides(140).bottom(150);

    // The game's menu: the play button unfolds the two modes.
    ui.mainMenuUI = arcade::menuPanel(canvas,
                                      {.picture = "games/ColorBlocks/logo",
                                       .title = "Renkli Küpler",
                                       .hint = "Aynı renkten en az iki bitişik küpe dokun ve patlat. "
                                               "Büyük gruplar çok daha fazla puan getirir!",
                                       .stats = "Skorlar",
                                       .accent = palette::sky},
                                      frame);
    auto& options = ui.mainMenuUI.play.object().attach<PlayButtonOptions>();
    menus.playOptions = &options;
    // PlayButtonOptions finds this row as the parent of the standard button and hides or shows it
    // with that button. Both mode buttons must therefore stay direct children of the row.
    const ui::Widget modes = ui.mainMenuUI.card.group("Modes").height(132).row(22).hide();
    // Hidden from the start, which agrees with the initial `scale` of 0: update leaves hidden
    // buttons alone until the play button is clicked.
    options.standard = button(modes, "standard", "Standart", "grid", palette::violet).weight(1).hide();
    options.time = button(modes, "time", "Zamanlı", "clock", palette::orange).weight(1).hide();
    ui.mainMenuUI.play.onClick(options, &PlayButtonOptions::onPlayClick);
    options.standard.onClick(menus, &Menus::StandardMode);
    options.time.onClick(menus, &Menus::TimeMode);
    ui.mainMenuUI.stats.onClick(menus, &Menus::ShowHighScoreMenu);
    // The loop below finds this button by its name. Each name found is moved behind the others in
    // turn, so the exit ends up last, and a name that is not on the card is skipped.
    button(ui.mainMenuUI.card, "exitButton", "Çıkış", "power", palette::red).onClick(menus, &Menus::ExitTheGame);
    // The modes sit under the play button; the frame's two buttons stay last.
    for (const char* last : {"More", "arkadas", "anamenu", "exitButton"})
        if (Object* child = ui.mainMenuUI.card.object().find(last)) child->bringToFront();
    ui.mainMenuUI.card.top(300);

    // The best scores of both modes.
    const Dialog scores = dialog(canvas, "scoreMenu", "En İyi Skorlar", Picture::emoji("🏆"));
    const ui::Widget lines = scores.card.group("Dialog").height(150).column(10);
    // The zeros are only starting text; ShowHighScoreMenu fills in both stored scores each time it
    // opens the panel.
    ui.standardBest = lines.label("StandardMode", "STANDARD MODE: 0", type::heading).height(70);
    ui.timeBest = lines.label("TimeMode", "TIME MODE: 0", type::heading).height(70);
    button(scores.card, "close", "Tamam", "check", palette::green).onClick(menus, &Menus::HideHighScoreMenu);
    ui.scoreMenu = scores.root;

    // Resuming acts at once, while replay and the way back go through the fade, so the board is
    // cleared by the fade's action and not by the click.
    const arcade2::RunPanels panels = arcade2::runPanels(canvas, frame, "Hamle kalmadı", "games/ColorBlocks/logo",
                                                         {.resume = [&menus] { menus.HidePauseMenu(); },
                                                          .replay = [&menus] { menus.ReplayTransition(); },
                                                          .menu = [&menus] { menus.BackToMainMenuTransition(); }});
    ui.pauseMenu = panels.pause;
    ui.GameOverMenu = panels.over;
    ui.GameOverMenu.score.setText("Puan: 0");

    // The order is a contract: Menus calls `start` with 0 for the menu, 1 for a start and 2 for a
    // replay, the same numbers as Vars::currentMenu. Moving an entry means changing those calls
    // too.
    menus.transition = &arcade::addTransition(
        canvas,
        {[&menus] { menus.BackToMainMenu(); }, [&menus] { menus.StartTheGame(); }, [&menus] { menus.Replay(); }});
}

}  // namespace tembarol::color_blocks
