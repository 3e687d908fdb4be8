#pragma once

#include "engine/scene/sequence.h"
#include "games/arcade/arcade.h"

/// Tap a group of two or more touching blocks of one colour to burst it for the square of its size. Blocks above
/// fall into the gaps and empty columns close up to the left; an empty board brings the next level, a board
/// without a move ends the game. The time mode refills the columns after every tap and ends after 61 seconds.
namespace tembarol::color_blocks {

inline constexpr IntKey bestScoreStandard{"bestScoreStandard"};
inline constexpr IntKey bestScoreTime{"bestScoreTime"};
/// The best-score key of a mode: 0 standard, 1 timed.
IntKey bestKey(int mode);

/// The game's state: one value for the app, set back to its start values whenever the scene starts.
struct Vars {
    int currentMenu = 0;  ///< The fade's action: 0 back to the menu, 1 start, 2 replay.
    int mode = 0;         ///< 0 standard, 1 time.
    int pause = 0;
    int numberOfRows = 20;  ///< Tiles of a refilled column, before the level is added.
    int numberOfTiles = 0;  ///< Still on the board.
    bool canDestoryTiles = true;
    int combo = 0;  ///< Removed since the last scoring.
    int score = 0;
    int level = 0;    ///< Boards cleared.
    int color = 3;    ///< Colours in use.
    int restart = 0;  ///< 1 while a replay or the way back to the menu clears the board.
    void RestartVariables() {
        numberOfRows = 20;
        canDestoryTiles = true;
        pause = combo = score = level = 0;
        color = 3;
    }
};
Vars& vars(const Behaviour& caller);

/// The board's size and its place in the world, one unit a tile.
struct Grid {
    static constexpr int columns = 10, rows = 16;
    static constexpr float left = -5, bottom = -6;
    static constexpr float resolve = 0.25f;  ///< Seconds from a tap to the fall.
};

/// A tile's colour: 0 blue, 1 lime, 2 red, 3 orange, 4 violet.
class TileColor : public Behaviour {
public:
    explicit TileColor(int tileColor) : tileColor(tileColor), color(of(tileColor)) {}
    int tileColor;
    Color color;
    static Color of(int index);
};

/// The board: its columns of tiles, taps, removal, the fall and scoring, the closing of empty columns, the refill of
/// the time mode, the move check, the level-up and the end.
class Board : public Behaviour {
public:
    /// Bottom to top; a column's tiles sit at its x.
    std::vector<std::vector<Ref<Object>>> columns;
    ui::Widget scoreText;
    look::Bar levelIndicatorSlider;
    std::function<void()> onGameOver;

    /// A full new board in the colours of the level.
    void Init();
    /// Lays out the given colours instead, column by column from the bottom.
    void load(const std::vector<std::vector<int>>& colours);
    /// Destroys every tile and cancels what a tap left pending.
    void ClearTheScene();
    /// The connected group of one colour through the cell, which a tap would take.
    std::vector<std::pair<int, int>> groupAt(int column, int row) const;
    void tap(int column, int row);
    /// Whether two touching tiles share a colour.
    bool Moves() const;
    int colourAt(int column, int row) const;

    void update() override;

private:
    Object& makeTile(int column, int row, int colour);
    void settle();
    void MoveColumns();
    void NewTiles();
    void check();
    void place(bool animate);
    std::vector<Job> pending_;
};

/// The time mode's clock.
class TimeModeTimer : public Behaviour {
public:
    float timer = 61;
    ui::Widget timerText;
    std::function<void()> onEnd;
    void reset() { timer = 61; }
    void update() override;
};

/// The play button that unfolds the two mode buttons.
class PlayButtonOptions : public Behaviour {
public:
    ui::Widget standard, time, leftLine, rightLine;
    bool start = false;
    float scale = 0;
    void onPlayClick();
    void playClose();
    void update() override;
};

/// The panels, the modes and the ways out.
class Menus : public Behaviour {
public:
    struct Widgets {
        arcade::MenuPanel mainMenuUI;
        ui::Widget gameplayUI, timer, scoreMenu, standardBest, timeBest;
        look::Dialog pauseMenu;
        arcade::GameOverPanel GameOverMenu;
    };
    Widgets widgets;
    GameRewardFrame* frame = nullptr;
    Board* board = nullptr;
    TimeModeTimer* clock = nullptr;
    Ref<Object> boardFrame;  ///< Shown with the board, so that no empty tray stands behind the menu.
    PlayButtonOptions* playOptions = nullptr;
    arcade::MenuTransitionAnimation* transition = nullptr;

    void StandardMode();
    void TimeMode();
    void ShowHighScoreMenu();
    void HideHighScoreMenu();
    void ShowPauseMenu();
    void HidePauseMenu();
    void ReplayTransition();
    void BackToMainMenuTransition();
    void ExitTheGame();

    // The fade's actions.
    void BackToMainMenu();
    void StartTheGame();
    void Replay();

    /// The end without a move.
    void ShowGameOverMenu();
    /// The end by the clock: no end hook runs.
    void TimeUp();

    void onStart() override;

private:
    void click();
    /// The chosen mode, 0 standard or 1 timed, and the fade into its run.
    void startMode(int mode);
    void reset();
    bool ended_ = false;
};

}  // namespace tembarol::color_blocks
