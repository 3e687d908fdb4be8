#pragma once

#include <array>

#include "games/frame/game_reward_frame.h"
#include "look/look.h"

/// Stack tower: a slab swings over the tower, along x and z by turns; a tap drops it. What overhangs is cut off and
/// falls; a slab that misses the tower ends the game.
namespace tembarol::stack_tower {

class Tile2;

/// The controller (`Spawner4`): the tower, the colours, the camera and the reward steps.
class Spawner4 : public Behaviour {
public:
    struct Tuning {
        Vec3 tileSize{3, 1, 3};  ///< The swinging slab's size; its height is the stacking step.
        int winAt = 40;
        float snap = 0.2f;  ///< A drop this close to the slab below lands on it exactly.
        std::string tikses = "StackTower/tick", cutClip = "StackTower/chop", lostClip = "StackTower/crash";
    };
    struct Widgets {
        ui::Widget scoreText, startButton, kazandi, arkadasSkorlari, extra;
        ui::Widget card, title;  ///< The card that holds the buttons, shown before the start and after the end.
    };
    explicit Spawner4(Tuning tuning) : tuning(tuning) {}

    /// The 15 colours that the slabs walk through, up and back.
    static const std::array<Color, 15> spectrum;

    const Tuning tuning;
    Widgets widgets;
    Ref<GameRewardFrame> frame;

    /// The base, the placed slabs and, last, the one that swings.
    std::vector<Ref<Object>> stack;
    bool hasGameStarted = false, hasGameFinished = false;
    int modifier = 1;
    int colorIndex = 0;
    int skor = 0;
    int sesdeger = 1;  ///< The app's sound flag; the tick plays only with sound on.

    void StartButton();
    void CreateTile();
    void GameOver();

    void onStart() override;
    void update() override;

private:
    Sequence MoveCamera();
    Sequence EndCamera();
    void paint(Object& tile, int index);
};

/// The swing of the top slab (`Tile2`).
class Tile2 : public Behaviour {
public:
    float distance = 5;     ///< Along its axis, from straight above the slab below.
    float maxDistance = 5;  ///< Half the swing.
    float stepLength = 0;
    bool moveForward = false;
    bool moveX = true;  ///< Swings along x, else along z.
    float speed = 6;    ///< Units per second.

    /// Settles the slab where it is: on the slab below, cut to the overlap, or falling.
    void ScaleTile();

    void onStart() override;
    void update() override;

private:
    void move(float amount);
};

/// A piece that was cut off: it falls, and is gone after a while (`Lost`).
class Lost : public Behaviour {
public:
    void onStart() override { object().destroyAfter(5); }
    void update() override {
        if (object().position.y < -5) object().destroy();
    }
};

}  // namespace tembarol::stack_tower
