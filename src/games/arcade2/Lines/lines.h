#pragma once

#include "engine/scene/sequence.h"
#include "games/arcade/arcade.h"

/// Move balls on a square board to line up five or more of a colour, straight or diagonal. Every move that lines up
/// nothing lets the three previewed balls land; the game ends when the board is full.
namespace tembarol::lines {

inline constexpr IntKey TileType{"TileType"};  ///< The tile style, 0 to 2.
inline constexpr IntKey BallType{"BallType"};  ///< The ball style, 0 to 2.
/// The best score of each board size, 7, 9 and 11 cells a side.
IntKey bestScoreKey(int mode);

/// A square board of cells: 0 empty, else a colour index + 1. Cell (x, y) counts from the bottom left.
struct Cells {
    int n = 0;
    std::vector<int> values;
    explicit Cells(int n = 0) : n(n), values(static_cast<std::size_t>(n * n), 0) {}
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < n && y < n; }
    int& at(int x, int y) { return values[static_cast<std::size_t>(x * n + y)]; }
    int at(int x, int y) const { return values[static_cast<std::size_t>(x * n + y)]; }
    int empty() const { return static_cast<int>(std::count(values.begin(), values.end(), 0)); }
};

/// A shortest way through empty cells from `from` to `to`, both included; empty when there is none. The start may
/// hold the ball that walks.
std::vector<std::pair<int, int>> findPath(const Cells& board, std::pair<int, int> from, std::pair<int, int> to);

/// Removes every run of five or more of a colour: vertical lines first, then horizontal, then the two diagonals, each
/// seeing what the scans before it left. A run scores its length each time it grows past four, so six in a row score
/// 5 + 6. Calls `removed` for every emptied cell and answers the points.
int removeLines(Cells& board, const std::function<void(int x, int y)>& removed);

/// The game's state: one value for the app, set back to its start values whenever the scene starts.
struct Vars {
    Cells fields;
    int ballStartPosX = -1, ballStartPosY = -1;  ///< The selected ball; −1 when none is.
    bool isBallMoving = false;
    int score = 0;
    int currentMode = 0;  ///< 0: 7 × 7, 1: 9 × 9, 2: 11 × 11.
    void ResetAllVariables() {
        ballStartPosX = ballStartPosY = -1;
        isBallMoving = false;
        score = 0;
    }
};
Vars& vars(const Behaviour& caller);

class Menus;

/// The board in play: its tiles, balls and previews, taps, the walk of a ball, lines and new balls.
class BallsPathfinder : public Behaviour {
public:
    int numberOfRows = 7, numberOfColumns = 7;
    int numberOfBalls = 7;  ///< Colours.
    Cells placeholderBalls;
    int lastScore = 0;
    Menus* menus = nullptr;

    void onEnable() override;
    void onDisable() override;
    void update() override;

    /// Taps cell (x, y): selects a ball or sends the selected one there.
    void tap(int x, int y);
    void CreateNewBalls();
    void CreatePlaceholderBalls(int numberOfBallsToCreate);
    /// Takes every ball and preview off the board.
    void clearBalls();
    /// Lays a ball of `colour` on the cell, for a game set up by hand.
    void put(int x, int y, int colour);
    void CheckScore();

private:
    Object& tileAt(int x, int y);
    Object& makeBall(int x, int y, int colour, bool preview);
    void select(int x, int y);
    void finishMove(int x, int y, int colour);
    void ConvertPlaceholderBallsToRealBalls();
    std::pair<int, int> randomCell(bool avoidPreviews);
    Job walk_;
};

/// The panels, the board sizes, styles and volume.
class Menus : public Behaviour {
public:
    struct Widgets {
        ui::Widget mainMenuUI, mainButtons, levelSelectButtons, gameplayUI, score, bestScore;
        std::array<ui::Widget, 3> nextWaveBalls;
        look::Dialog pauseMenuUI;
        arcade::GameOverPanel gameOverMenuUI;
        ui::Widget tutorialMenu, settingsMenu, tileType, ballType;
        std::vector<ui::Widget> tutorialPages;
    };
    Widgets widgets;
    GameRewardFrame* frame = nullptr;
    BallsPathfinder* pathFinder = nullptr;
    arcade::MenuTransitionAnimation* transition = nullptr;
    int tutorialPage = 0;

    void ShowLevelSelectMenu();
    void HideLevelSelectMenu();
    void StartTheGameSmall() { startSized(7, 0); }
    void StartTheGameStandard() { startSized(9, 1); }
    void StartTheGameLarge() { startSized(11, 2); }
    void GameRestartTransitionAnmation();
    void BackToTheMainMenuTrasitionAnimation();
    void StartTheGame();
    void RestartTheGame();
    void BackToTheMainMenu();
    void PauseMenu();
    void ClosePauseMenu();
    void ShowTutorialMenu();
    void HideTutorialMenu();
    void turnTutorialPage(int by);
    void ShowSettingsMenu();
    void HideSettingsMenu();
    void setTileType(int type);
    void setBallType(int type);
    void GameOverMenu();
    void UpdateNextWaveBallsColor(int index, int colour);
    void UpdateScore();

    void onStart() override;

private:
    void click();
    void startSized(int size, int mode);
    void DestroyAllTiles();
};

/// The colour of index 0 to 6, and the pictures of the styles.
Color ballColour(int index);
Picture ballPicture(int style);
Picture tilePicture(int style);

}  // namespace tembarol::lines
