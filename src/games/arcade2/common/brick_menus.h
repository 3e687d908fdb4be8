#pragma once

#include "games/arcade/arcade.h"
#include "games/arcade2/common/balls.h"
#include "games/arcade2/common/bricks.h"

/// The menus that the two brick games share: the start menu with its purse of stars, the top bar of a run, the ball
/// shop, and the pause and game-over panels with the free continue. What a game steers, how it shows its best score
/// and how a run starts and continues are its own.
namespace tembarol::arcade2 {

/// The panels of a brick game; a game's own panels extend it.
struct BrickPanels {
    arcade::MenuPanel mainMenu;
    ui::Widget upperMenu, scoreText, numberOfStarsMainMenu, speedUpButton;
    arcade::PausePanel pause;
    arcade::GameOverPanel over;
    ui::Widget continueButton;
};

class BrickMenus : public Behaviour, public BrickRules {
public:
    GameRewardFrame* frame = nullptr;
    BallShop* shop = nullptr;
    Ref<Object> mainBall, mainMenuBouncingBall;

    virtual BrickPanels& panels() = 0;
    virtual void StartTheGame() = 0;
    virtual void ContinueGame() = 0;
    virtual void ShowGameoverMenu() = 0;

    void BallsShop();
    void ExitBallsShop();
    void ShowPauseMenu();
    void HidePauseMenu();
    /// Five times the speed until the next volley or row.
    void SpeedUpGame();
    /// Reloads the scene, which starts the next run at once.
    void RestartGame();
    /// Reloads the scene at its start menu.
    void ExitToMainMenu();

    void onStart() override;

protected:
    /// Whether the replay button plays the click.
    bool restartClicks = true;

    /// Stops or resumes what the player steers and whatever brings the rows.
    virtual void steer(bool on) = 0;
    /// Puts the run's state back to its start values.
    virtual void resetRun() = 0;
    /// The start menu's best score.
    virtual void showBest() = 0;
    /// The start of a run that the replay button asked for.
    virtual void restartRun() = 0;

    void click() const { arcade2::play(*this, "button"); }
    /// The game-over panel with the run's score and the best under it, with a shake and a red flash.
    void showGameOver(const std::string& score, const std::string& best);
};

/// The start menu over the demo, low enough to leave the top bar its room; its play button starts a run.
void addStartMenu(ui::Widget canvas, BrickMenus& menus, const arcade::MenuContent& content);
/// The ball shop and the purse on the start menu, wired to the menus' shop buttons.
BallShop& addShop(ui::Widget canvas, BrickMenus& menus);
/// The pause panel and the game-over panel, whose free continue comes first, under the score.
void addRunPanels(ui::Widget canvas, BrickMenus& menus, std::string overTitle, Picture overPicture,
                  std::string continueCaption);

}  // namespace tembarol::arcade2
