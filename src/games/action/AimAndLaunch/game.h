#pragma once

#include "games/frame/game_reward_frame.h"
#include "look/look.h"

/// Aim and launch: a ball waits on the launch line under a swinging arrow; a tap sends it the arrow's way. A target
/// slides in above; a hit sends the ball straight back and brings the next target. The walls end the game.
namespace tembarol::aim_and_launch {

namespace Constants {
namespace DATA {
/// 1 while the game's sounds are on, 0 when muted; a missing key counts as on.
inline constexpr IntKey SETTINGS_SOUND{"SETTINGS_SOUND"};
}  // namespace DATA
namespace Tags {
inline constexpr std::string_view DEATH = "Respawn", GOAL = "Finish";
}  // namespace Tags
}  // namespace Constants

/// The game's sound player, kept across screens (`AudioManager`).
class AudioManager : public Behaviour {
public:
    std::string _clickSound = "click";
    bool isSoundMuted = false;

    /// True exactly when the sound setting exists and is 0.
    bool IsSoundMuted();
    void PlaySound(std::string_view clip);
    /// Gives every button that has none yet its click.
    void AddButtonSound();
    void ToggleSound() { IsSoundMuted(); }

    static AudioManager* Instance(const Scene& scene);
    void onCreate() override;
};

/// Flips the sound setting and shows it on the button; both the menu and the end panel have one.
void toggleSound(Behaviour& caller, const ui::Widget& soundImage);
/// Shows the sound setting on the button.
void showSound(const Behaviour& caller, const ui::Widget& soundImage);

/// The menu (`MainMenuManager3`): it passes straight on to play.
class MainMenuManager3 : public Behaviour {
public:
    ui::Widget _soundImage;
    void ClickedPlay();
    void ToggleSound() { toggleSound(*this, _soundImage); }
    void onStart() override;
};

class Player5;

/// The play controller (`GameManager11`): the score, the targets and the end panel.
class GameManager11 : public Behaviour {
public:
    struct Tuning {
        float _maxSpawnOffset = 2.8f;
        Vec3 _startTargetPos{0, 4.2f, 0};  ///< Where the first target goes; later ones vary in x.
        Vec3 _startPosLeft{-6.5f, 4.2f, 0}, _startPosRight{6.5f, 4.2f, 0};
        float _moveTime = 0.6f;  ///< Seconds a target slides, and at most this many units a step.
        float targetRadius = 0.62f;
        int winAt = 7;
    };
    struct Widgets {
        ui::Widget _scoreText, _endScoreText, _bestScoreText, _endPanel, _soundImage, kazanildi, arkadas, extra;
    };
    explicit GameManager11(Tuning tuning) : tuning(tuning) {}

    const Tuning tuning;
    Widgets widgets;
    Ref<GameRewardFrame> frame;
    int score = 0;
    Vec3 _startTargetPos{0};
    bool ended = false;

    void UpdateScore();
    void EndGame();
    void SpawnObstacle();

    // Buttons.
    void ToggleSound() { toggleSound(*this, widgets._soundImage); }
    void GoToMainMenu();
    void ReloadGame();

    void onCreate() override { _startTargetPos = tuning._startTargetPos; }
    void onStart() override;
};

/// A target (`Obstacle4`): it slides in from one side and stays.
class Obstacle4 : public Behaviour {
public:
    Obstacle4(Vec3 destination, float moveTime, float radius)
        : destination(destination), _moveTime(moveTime), radius(radius) {}
    Vec3 destination;
    float _moveTime;
    float radius;
    bool arrived() const { return travelled_ >= _moveTime; }

    void fixedUpdate() override;

private:
    float travelled_ = 0;
};

/// The ball and its arrow (`Player5`).
class Player5 : public Behaviour {
public:
    struct Tuning {
        float _maxOffset = 60;           ///< Degrees either way of the arrow's swing.
        float _timeForHalfCycle = 1.1f;  ///< Seconds of one sweep.
        float _intialOffset = -90;       ///< Degrees between the arrow and the launch.
        float _moveSpeed = 15;           ///< Units per second, at most one a step.
        float _startPosY = -4.6f;        ///< The launch line.
        float radius = 0.3f;
        float wallX = 4.1f, wallY = 7.0f;  ///< The inner faces of the side walls and of the top.
        std::string _moveClip = "AimAndLaunch/launch", _loseClip = "AimAndLaunch/pop", _winClip = "AimAndLaunch/ding";
    };
    struct Parts {
        Ref<Object> _bgObject, _directionObject;
    };
    Player5(Tuning tuning, Parts parts, GameManager11& gm) : tuning(tuning), parts(std::move(parts)), gm_(gm) {}

    const Tuning tuning;
    Parts parts;
    bool hasGameStarted = false, canRotate = true, canShoot = true, canMove = false, canScore = false;
    float shootCounter = 0.5f;
    float shootCounterSpeed = 0;
    Vec3 moveDirection{0};

    /// Degrees of the launch at the present phase, counter-clockwise from +x.
    float launchAngle() const { return 2 * tuning._maxOffset * (shootCounter - 0.5f) - tuning._intialOffset; }
    void Shoot();

    void onCreate() override;
    void onStart() override;
    void update() override;
    void fixedUpdate() override;

private:
    void touch();
    void play(std::string_view clip) const;
    Ref<GameManager11> gm_;
};

}  // namespace tembarol::aim_and_launch
