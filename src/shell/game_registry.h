#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>
#include "shell/text/lines.h"

#include "platform/settings.h"
#include "shell/player_data.h"

namespace tembarol {

/// Every game that a menu leads to.
enum class GameId {
    Snake,
    Game2048,
    Sudoku,
    CatchTheThief,
    WhackAMole,
    FruitSlicing,
    FlappingBird,
    DinoRunner,
    BlockStacking,
    StickBridge,
    Bounce,
    KnowledgeArena,
    Hangman,
    PictureWord,
    QuickAddition,
    NumberGuess,
    VisualMemory,
    ThreeCups,
    OnlineDuel,
    RingOrbit,
    RotatingBlade,
    ColourRain,
    BombEscape,
    PlanetDefence,
    StackTower,
    AimAndLaunch,
    ColourTower,
    Dodging,
    HoopJump,
    EndlessMaze,
    CatchTheBalls,
    IceCubeJump,
    ShapeFit,
    ColourWall,
    BrickBreaker,
    BallVolley,
    BlockCollapse,
    ColourRun,
    ColourLines,
    FillTheTrucks,
};

/// A daily task: its pair of fields in the player file, and the count that completes it.
struct DailyTask {
    std::string_view key;  ///< The server's name for it, sent as `gorev`.
    Counter count;
    Counter done;  ///< 1 once the server has accepted the task.
    int goal;
    GameId game;
};

/// Where an arcade game keeps its statistics: in the settings store, not in the player file.
struct ArcadeKeys {
    IntKey plays, wins, losses, best;
};

/// What the app knows of one game. What a game lacks is empty or null.
struct GameInfo {
    GameId id;
    std::string_view title;          ///< Its name in the menus.
    std::string_view statisticsKey;  ///< The stem of its counters' names.

    std::string_view menuScene;    ///< Its scene as the main menu and the launcher name it.
    std::string_view menuHandler;  ///< The main menu's control for it.
    std::string_view listScene;    ///< The same scene as the game list names it.
    std::string_view listButton;
    int listNumber;

    std::string_view overlayKey;   ///< What its friends'-scores button writes to `aktifoyun`.
    std::string_view displayName;  ///< Its name in the title of the friends' scores.

    Counter plays = nullptr, wins = nullptr, losses = nullptr, best = nullptr;
    ArcadeKeys arcade;

    bool isArcade() const { return !arcade.plays.name.empty(); }
    /// Its name in the language file.
    Line titleLine() const { return {line::firstGameTitle.number + static_cast<int>(id)}; }
    /// Its display name in the language file.
    Line overlayNameLine() const { return {line::firstOverlayName.number + static_cast<int>(id)}; }
    /// Most games have one; the knowledge arena has five and the hangman two.
    std::span<const DailyTask> tasks() const;
};

/// In the order of `GameId`.
std::span<const GameInfo> allGames();
/// The names under which the scene table registers a game: its main-menu scene, then its game-list scene when that
/// differs. Both run the same screen.
std::vector<std::string> sceneNames(GameId id);
const GameInfo& gameInfo(GameId id);
/// Null when no game has that overlay key.
const GameInfo* gameWithOverlayKey(std::string_view overlayKey);

/// One button of the game list `MiniOyunlar`: the number it passes, its control, the scene it opens and its caption.
struct GameListEntry {
    int number;  ///< 1 to 42.
    std::string_view button;
    std::string_view scene;
    std::string_view title;
    const GameInfo* game;  ///< Null for the farm entry and for the way back to the main menu.

    /// The caption's line in the language file.
    Line titleLine() const { return game ? game->titleLine() : line::farm; }
};
inline constexpr int gameListSize = 42;
/// The 42 buttons, in the order of their numbers.
std::span<const GameListEntry> gameList();
/// The entry of a game-list number; null outside 1 to 42.
const GameListEntry* gameListEntry(int number);

/// The twelve arcade games that the launcher `GameInitializer` opens, each by its main-menu scene.
std::span<const GameInfo* const> launcherGames();

/// All 29, in the order of the player file.
std::span<const DailyTask> allDailyTasks();
/// Throws for a key that no task has.
const DailyTask& dailyTask(std::string_view key);

/// Writes 0 to the four settings of every arcade game.
void resetArcadeCounters(Settings& settings);

}  // namespace tembarol
