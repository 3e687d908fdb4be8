#pragma once

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "games/arcade/arcade.h"
#include "games/frame/frame_layout.h"
#include "shell/text/design_texts.h"

/// The skeleton that the 3D runners share: their menu, pause, game-over, continue, statistics and settings panels,
/// the run start with `restartTheGame`, and the kept music whose pitch rises with the run.
namespace tembarol::arcade {

/// Run control of a runner. The game says how to build and start its runner; the rest is here.
class RunnerMenus : public Behaviour {
public:
    struct Widgets {
        MenuPanel mainMenuUI;
        ui::Widget gameplayUI, pauseButton, scoreText;
        PausePanel pause;
        GameOverPanel gameOver;
        ui::Widget continueButton;
        StatsPanel statistics;
        SettingsPanel settings;
    };
    Widgets widgets;
    GameRewardFrame* frame = nullptr;
    std::string sounds;  ///< The game's folder of sounds, for the button click.

    void GameStart();
    /// At the crash: the game-over panel comes a second and a half later.
    void GameOver();
    void GameOverMenu();
    /// Goes on from 20 units before the broken obstacle, with the score.
    void GameContinue();
    void PauseMenu();
    void Resume();
    void RestartGame();
    void ExitToMainMenu();
    void OpenStatisticsMenu();
    void CloseStatisticsMenu();
    void OpenSettingsMenu();
    void CloseSettingsMenu();
    void ExitTheGame();

    void onCreate() override;
    void onStart() override;

protected:
    /// Builds a runner at z; it waits until `startRunner`.
    virtual Object& makeRunner(float z) = 0;
    /// The runner of the scene starts running; continues, the count of this run, are reset before.
    virtual void startRunner() = 0;
    virtual void pauseRunner(bool paused) = 0;
    /// How many times this run went on after a crash.
    virtual int& continues() = 0;
    virtual std::vector<std::string> statistics() = 0;
    /// The settings panel has just been shown.
    virtual void settingsOpened() {}
    void click();
};

/// A runner's state for the whole run of the app: the continues taken in this run, which place the next obstacle.
/// `Game` is a tag of the game's own, so that each runner keeps its own.
template <class Game>
struct RunnerVars {
    int collision = 0;  ///< Continues in this run.
    static RunnerVars& of(const Behaviour& caller) { return caller.engine().service<RunnerVars>(); }
};

/// What a runner's menu shows.
struct RunnerContent {
    Picture picture;
    std::string title, hint;
    std::string crash;   ///< The game-over panel's title.
    std::string sounds;  ///< The game's folder of sounds, for the button click.
    std::vector<std::string> statistics{"lastScore", "bestScore", "gamesPlayed", "colorChange"};  ///< Row names.
};

/// Builds every panel of a runner on `canvas` and binds it to `menus`.
void runnerPanels(ui::Widget canvas, RunnerMenus& menus, GameRewardFrame& frame, const RunnerContent& content);

/// The light frame of `game`, a canvas on the space backdrop, and the run control `Menus` on "Canvas controller"
/// with every panel.
template <class Menus>
Menus& addRunner(Scene& scene, GameId game, const RunnerContent& content) {
    GameRewardFrame& frame = addFrame(scene, {.game = game, .variant = GameRewardFrame::Variant::Light});
    const ui::Widget canvas = gameCanvas(scene, look::Backdrop::Space);
    canvas.object().attach<DesignTexts>();
    auto& menus = scene.add("Canvas controller").attach<Menus>();
    menus.frame = &frame;
    menus.sounds = content.sounds;
    runnerPanels(canvas, menus, frame, content);
    return menus;
}

/// The camera that rides behind a runner, `at` from it and tilted down `pitch` degrees, with fog in `sky`. The
/// camera a crash left behind goes first.
Object& runnerCamera(Object& runner, Vec3 at, float pitch, Color sky, float fogFrom, float fogTo);
/// The crash of a runner: a burst of `colours`, its camera left behind and shaken, a red flash. The caller destroys it.
void runnerCrash(Object& runner, Vec3 at, std::vector<Color> colours);
/// Plays `clip` from a runner's folder of sounds, unless the runner's sound switch (`soundOff`) is off.
void effect(const Behaviour& caller, std::string_view folder, std::string_view clip, SoundOptions options = {});
/// Keeps the run's score in `lastScore`, and in `bestScore` when it beats it (read with 0, so a first 1 is kept).
void recordRunnerScore(Settings& settings, int score);

/// The z of obstacle `index` of a runner: one every 100 units, the first at 100.
inline float obstacleZ(int index) {
    return 100 * static_cast<float>(index) + 100;
}

}  // namespace tembarol::arcade
