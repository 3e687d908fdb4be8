#pragma once

#include "engine/engine.h"
#include "engine/render/mesh.h"
#include "games/arcade/runner.h"

/// Run down an endless lane and reshape the box to fit each gate's opening: drag up for tall and narrow, down for
/// low and wide. A fit scores and speeds the run; a block hit ends it, with one chance to go on.
namespace tembarol::shift_the_shape {

inline constexpr IntKey shapeFitted{"shapeFitted"};
inline constexpr FloatKey sensitivity{"sensitivity"};
inline constexpr float defaultSensitivity = 7;
using arcade::obstacleZ;

/// The run's state, kept by the app for as long as it runs.
using Vars = arcade::RunnerVars<class ShiftTheShapeRun>;

/// A frame of three blocks around an opening whose width and height are drawn together: narrow ones are tall.
class Obstacle : public Behaviour {
public:
    Ref<Object> leftCube, rightCube, topCube;
    float w = 1.5f, h = 2.6f;
    bool passed = false;  ///< Fitted through or broken: it counts once.
    /// Half the opening's width and its height, above the floor.
    float halfWidth() const { return w - 0.5f; }
    float height() const { return h; }
    void onStart() override;
};

/// The runner: it moves `speed` units a physics step along z, takes the shape the finger gives it, and meets each
/// obstacle as it sweeps through the obstacle's slab, so that no speed can skip one.
class PlayerLogic : public Behaviour {
public:
    float speed = 1;
    int score = 0;
    float scale = 0;  ///< The shape offset: width 2 − scale, height 2 + scale.
    float mouseYPos = 0;
    float mouseDragSensitivity = defaultSensitivity;
    Ref<Object> cube, showPath, showPathEndBox;
    ui::Widget scoreText;

    int nextObstacle() const { return score + Vars::of(*this).collision; }
    void onStart() override;
    bool paused = false;  ///< Takes no drags.
    void update() override;
    void fixedUpdate() override;

private:
    void reshape();
    void fit(Obstacle& obstacle);
    void crash(Obstacle& obstacle);
    bool dragging_ = false;
};

/// The panels, options and run control.
class MenuSelect : public arcade::RunnerMenus {
public:
    ui::Widget sensitivitySlider;

    /// An obstacle at `index`, under "obstacles".
    Object& makeObstacle(int index);
    Object& makeRunner(float z) override;

    void onStart() override;

protected:
    void startRunner() override;
    void pauseRunner(bool paused) override;
    int& continues() override { return Vars::of(*this).collision; }
    std::vector<std::string> statistics() override;
    void settingsOpened() override;
};

/// Plays an effect unless the game's sound switch is off.
inline void effect(const Behaviour& caller, std::string_view clip) {
    arcade::effect(caller, "ShiftTheShape", clip);
}

}  // namespace tembarol::shift_the_shape
