/*
 * Switches a runner game between its menu, play, pause, game over, statistics and settings panels,
 * and adds the runner's camera, crash effect and score keeping. `runnerPanels` fills `widgets` and
 * binds the buttons, and has to run before `onStart`, which hides all but the menu. The run itself
 * is left to `startRunner`, `pauseRunner` and `makeRunner`. Scores pass through the settings:
 * `recordRunnerScore` writes them and the game over panel reads them. Restarting and leaving both
 * reload the scene, and a stored flag tells the two apart.
 */
#include "games/arcade/runner.h"

#include "engine/engine.h"
#include "engine/render/effects.h"
#include "games/arcade/keys.h"
#include "games/frame/frame_layout.h"
#include "look/effects.h"
#include "shell/text/design_texts.h"

namespace tembarol::arcade {

using namespace look;

void effect(const Behaviour& caller, std::string_view folder, std::string_view clip, SoundOptions options) {
    // The setting is read at each call, so a changed switch counts from the next sound on.
    if (caller.settings().get(key::soundOff) != 1) playSound(caller, fmt::format("{}/{}", folder, clip), options);
}

void RunnerMenus::click() {
    effect(*this, sounds, "button");
}

void RunnerMenus::onCreate() {
    // `PauseMenu` stops the clock at 0, so a fresh scene sets it to a known 1.
    time().scale = 1;
}

void RunnerMenus::onStart() {
    if (AudioSource* music = keptMusic(scene())) music->mute = settings().get(key::musicOff) == 1;
    widgets.mainMenuUI.best.setText(designText(*this, "En iyi: {}", settings().get(key::bestScore)));
    for (const ui::Widget& panel : {widgets.gameplayUI, widgets.pause.dialog.root, widgets.gameOver.dialog.root,
                                    widgets.statistics.dialog.root, widgets.settings.dialog.root})
        panel.hide();
    if (settings().get(key::restartTheGame) == 1) {
        // Cleared before the run starts, so the next plain reload opens the menu instead.
        // `GameStart` has to come after the hiding above, since it shows the play panel again.
        settings().set(key::restartTheGame, 0);
        GameStart();
    }
}

void RunnerMenus::GameStart() {
    // The music object outlives a reload, so its pitch is put back by hand for each new run.
    if (AudioSource* music = keptMusic(scene())) music->pitch = 1;
    settings().add(key::gamesPlayed);
    // A run that ends before any score is recorded then shows 0, not the previous run's score.
    settings().set(key::lastScore, 0);
    continues() = 0;
    widgets.mainMenuUI.root.hide();
    widgets.gameplayUI.show();
    widgets.pauseButton.show();
    widgets.scoreText.show();
    startRunner();
    click();
    frame->roundStart();
}

void RunnerMenus::GameOver() {
    widgets.pauseButton.hide();
    widgets.scoreText.hide();
    // The wait leaves the crash in view: particles from `runnerCrash` live at most 1.1 seconds.
    after(1.5f, [this] { GameOverMenu(); });
}

void RunnerMenus::GameOverMenu() {
    widgets.pauseButton.hide();
    widgets.scoreText.hide();
    widgets.gameOver.dialog.root.show();
    // The score is read from the settings, so the run must have recorded it before this panel
    // opens.
    const int last = settings().get(key::lastScore);
    widgets.gameOver.score.setText(designText(*this, "Puan: {}", last));
    frame->roundEnd(last);
    widgets.gameOver.best.setText(fmt::format("BEST SCORE: {}", settings().get(key::bestScore)));
}

void RunnerMenus::GameContinue() {
    time().scale = 1;
    click();
    ++continues();
    widgets.gameOver.dialog.root.hide();
    widgets.gameplayUI.show();
    // The count was raised above, so it is part of the place: with a last score of 12, the first
    // continue uses `obstacleZ(13) - 120`, and a second at the same score `obstacleZ(14) - 120`.
    // The new runner must exist before `startRunner`.
    makeRunner(obstacleZ(settings().get(key::lastScore) + continues()) - 120);
    startRunner();
    widgets.pauseButton.show();
    widgets.scoreText.show();
}

void RunnerMenus::PauseMenu() {
    pauseRunner(true);
    time().scale = 0;
    // Only the button and the score go; the rest of the play panel stays under the dialog.
    widgets.pauseButton.hide();
    widgets.scoreText.hide();
    widgets.pause.dialog.root.show();
    click();
}

void RunnerMenus::Resume() {
    pauseRunner(false);
    time().scale = 1;
    widgets.pauseButton.show();
    widgets.scoreText.show();
    widgets.pause.dialog.root.hide();
    click();
}

void RunnerMenus::RestartGame() {
    // `onStart` of the reloaded scene finds this flag and calls `GameStart`, which also plays the
    // click.
    settings().set(key::restartTheGame, 1);
    time().scale = 1;
    scene().reload();
}

void RunnerMenus::ExitToMainMenu() {
    click();
    if (AudioSource* music = keptMusic(scene())) music->pitch = 1;
    time().scale = 1;
    // The restart flag is left at 0, so the reloaded scene stays on its menu.
    scene().reload();
}

void RunnerMenus::OpenStatisticsMenu() {
    // Filled at each opening, because the figures change from run to run.
    widgets.statistics.fill(statistics());
    widgets.statistics.dialog.root.show();
    click();
}

void RunnerMenus::CloseStatisticsMenu() {
    widgets.statistics.dialog.root.hide();
    click();
}

void RunnerMenus::OpenSettingsMenu() {
    widgets.settings.dialog.root.show();
    settingsOpened();
    click();
}

void RunnerMenus::CloseSettingsMenu() {
    // The switch only stores its value, so a changed music setting is first heard when the panel
    // closes.
    if (AudioSource* music = keptMusic(scene())) music->mute = settings().get(key::musicOff) == 1;
    widgets.settings.dialog.root.hide();
    click();
}

void RunnerMenus::ExitTheGame() {
    click();
    engine().quit();
}

Object& runnerCamera(Object& runner, Vec3 at, float pitch, Color sky, float fogFrom, float fogTo) {
    // `runnerCrash` cuts the camera loose from its runner, so an old one can still be in the scene
    // when the next runner gets its own.
    for (Camera* old : runner.scene().findAll<Camera>())
        if (old->object().name == "Main Camera" && &old->object() != &runner) old->object().destroy();
    Object& eye = runner.add("Main Camera").at(at);
    eye.rotate(pitch, {1, 0, 0});
    auto& camera = eye.attach<Camera>();
    camera.fieldOfView = 60;
    camera.farthest = 260;
    camera.background = sky;
    // Fog in the sky's colour lets the far road melt into the background. A `fogTo` of at most 260
    // hides things before the far plane cuts them off.
    camera.fog = Camera::Fog{sky, fogFrom, fogTo};
    camera.lightDirection = {0.3f, -0.85f, 0.45f};
    return eye;
}

void runnerCrash(Object& runner, Vec3 at, std::vector<Color> colours) {
    Scene& scene = runner.scene();
    burst(scene, at,
          {.colors = std::move(colours),
           .count = 75,
           .lifetime = {0.5f, 1.1f},
           .speed = {3, 9},
           .size = {0.12f, 0.3f},
           .spherical = true,
           .gravity = {0, -6, 0}});
    if (Object* camera = runner.find("Main Camera")) {
        // Detached, the view stays at the crash whatever becomes of the runner. A second crash
        // finds no camera under the runner and skips the shake, but still bursts and flashes.
        camera->setParent(nullptr);
        if (auto* view = camera->get<Camera>()) view->shake(0.4f, 0.5f);
    }
    flash(scene, palette::red.withAlpha(0.4f));
}

void recordRunnerScore(Settings& settings, int score) {
    settings.set(key::lastScore, score);
    // With a best of 40, a score of 35 changes only the last score, while 41 changes both; an
    // equal score writes no new best.
    if (settings.get(key::bestScore) < score) settings.set(key::bestScore, score);
}

// `menus.frame` is not set here, though `GameStart` and `GameOverMenu` use it, so the caller has
// to set it.
void runnerPanels(ui::Widget canvas, RunnerMenus& menus, GameRewardFrame& frame, const RunnerContent& content) {
    RunnerMenus::Widgets& ui = menus.widgets;
    Settings& settings = menus.scene().engine().platform.settings;
    // The runners' hints take two lines, and the road below the player leaves room to lift them off the lower edge.
    const PlayPanel play =
        playPanel(canvas, frame, {.name = "gameplayUI", .score = "score", .hint = content.hint, .hintBottom = 180});
    ui.gameplayUI = play.root;
    ui.scoreText = play.score;
    ui.pauseButton = play.pause;
    ui.pauseButton.onClick(menus, &RunnerMenus::PauseMenu);

    // No shop caption is given, so `mainMenuUI.shop` stays an empty widget.
    ui.mainMenuUI = menuPanel(canvas,
                              {.picture = content.picture,
                               .title = content.title,
                               .hint = content.hint,
                               .stats = "İstatistik",
                               .settings = "Ayarlar",
                               .accent = palette::sky},
                              frame);
    ui.mainMenuUI.play.onClick(menus, &RunnerMenus::GameStart);
    ui.mainMenuUI.stats.onClick(menus, &RunnerMenus::OpenStatisticsMenu);
    ui.mainMenuUI.settings.onClick(menus, &RunnerMenus::OpenSettingsMenu);
    button(ui.mainMenuUI.card, "exitButton", "Çıkış", "power", palette::red).onClick(menus, &RunnerMenus::ExitTheGame);

    ui.pause = pausePanel(canvas, frame);
    ui.pause.resume.onClick(menus, &RunnerMenus::Resume);
    ui.pause.restart.onClick(menus, &RunnerMenus::RestartGame);

    ui.gameOver = gameOverPanel(canvas, frame, content.crash);
    ui.continueButton = button(ui.gameOver.dialog.card, "continue", "Devam Et", "video", palette::gold);
    ui.continueButton.onClick(menus, &RunnerMenus::GameContinue);
    ui.gameOver.replay.onClick(menus, &RunnerMenus::RestartGame);
    ui.gameOver.menu.onClick(menus, &RunnerMenus::ExitToMainMenu);

    // The row names must stand in the same order as the lines from `statistics()`, which are
    // written by position.
    ui.statistics = statsPanel(canvas, "İstatistikler", content.statistics);
    ui.statistics.close.onClick(menus, &RunnerMenus::CloseStatisticsMenu);

    ui.settings = settingsPanel(canvas, settings, key::soundOff, key::musicOff);
    ui.settings.close.onClick(menus, &RunnerMenus::CloseSettingsMenu);
}

}  // namespace tembarol::arcade
