#pragma once

#include "engine/physics/physics2d.h"
#include "games/arcade/arcade.h"
#include "games/arcade/skin_shop.h"

/// A ball of one colour rises by itself through arena after arena; drag to steer it. Obstacles of its colour break
/// for a point, any other colour ends the run, and the changer at each arena's entry gives it a new colour. Stars buy
/// ball skins; a gift of stars comes every 24 hours.
namespace tembarol::color_run {

inline constexpr IntKey TotalNumberOfStars{"TotalNumberOfStars"};
inline constexpr IntKey DestroyedObjects{"DestroyedObjects"};
inline constexpr IntKey Vibration{"Vibration"};
inline constexpr IntKey numberOfDaysPlaying{"numberOfDaysPlaying"};
inline constexpr TextKey firstStartedPlaying{"firstStartedPlaying"};  ///< The first gift check, as ISO 8601 text.

/// The run's state: one value for the app, set back by the run's teardown and whenever the scene starts.
struct Vars {
    int currentArena = 0;  ///< Arenas made in this run; the next goes to 15 × this.
    int score = 0;
};
Vars& vars(const Behaviour& caller);

inline constexpr float arenaHeight = 15;
inline constexpr int arenaCount = 15;
Color paletteColour(int index);
/// Colours match by their red part alone, which tells the five palette colours apart.
bool sameColour(Color a, Color b);

/// Builds arena `n` (1 to 15) at height `y`.
Object& makeArena(Scene& scene, int n, float y);

/// Steering by drag and the steady rise, faster every second.
class PlayerMovement : public Behaviour {
public:
    float velocity = 2;    ///< Units a second.
    float topMenuPos = 0;  ///< Pixels from the bottom; touches above never steer.
    Vec2 point{0}, startPoint{0};
    void onStart() override;
    void update() override;
    void fixedUpdate() override;
};

/// The ball's colour and the chain of arenas.
class PlayerColor : public Behaviour {
public:
    Color color;
    void InstantiateNewGameArena();
    void setColour(Color colour);
    void onCreate() override;
    void onTriggerEnter(const Contact& contact) override;
};

/// Stars, obstacles and the end of the run.
class PlayerCollision : public Behaviour {
public:
    void onTriggerEnter(const Contact& contact) override;
};

/// Colours an arena's obstacles when it starts, so that every row it must cross holds the entry colour.
class ArenaRandomColorGenerator : public Behaviour {
public:
    /// Index groups of the arena's sprites that each get one sprite of the changer's colour.
    std::vector<std::pair<int, int>> groups;
    void onStart() override;
};

/// Shows five of the holder's stars.
class AreaStarsGenerator : public Behaviour {
public:
    void onStart() override;
};

class ObstacleLeftRightMovement : public Behaviour {
public:
    float startPosition = -2, endPosition = 2, speed = 0;
    bool shouldMoveLeft = false;
    void onStart() override;
    void update() override;
};

class RotateTheObstacle : public Behaviour {
public:
    float rotationSpeed = 0, angle = 0;
    void onStart() override;
    void update() override;
};

/// Keeps the camera three units above the ball.
class CameraFollow : public Behaviour {
public:
    Ref<Object> player;
    void lateUpdate() override;
};

/// The star gift, due once every 24 hours from the first check.
class DailyGift : public Behaviour {
public:
    ui::Widget giftTimer, giftButton, gift, numberOfStars;
    void update() override;
    void GetGift();
};

/// The panels, the run's start and teardown.
class Menus : public Behaviour {
public:
    struct Widgets {
        arcade::MenuPanel mainMenu;
        ui::Widget gameplayMenu, score, pauseButton, giftMenu, settingsMenu, vibrationToggle;
        arcade::StatsPanel statsMenu;
        look::Dialog pauseMenu;
        arcade::GameOverPanel gameOverMenu;
    };
    Widgets widgets;
    GameRewardFrame* frame = nullptr;
    arcade::SkinShop* shop = nullptr;
    arcade::MenuTransitionAnimation* menuAnimation = nullptr;

    void StartTheGameFadeInFadeOutAnimation();
    void ReplayFadeInFadeOutAnimation();
    void BackToTheMainMenuFadeInFadeOutAnimation();
    void StartTheGame();
    void BackToTheMainMenu();
    void Replay();
    void ShowStatsMenu();
    void ShowPauseMenu();
    void HidePauseMenu();
    void UpdateTheScoreUI();
    void GameOver();
    void show(ui::Widget panel);
    void hide(ui::Widget panel);
    void onStart() override;

private:
    void click();
    void showBest();
};

}  // namespace tembarol::color_run
