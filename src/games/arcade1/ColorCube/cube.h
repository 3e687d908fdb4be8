#pragma once

#include "engine/engine.h"
#include "engine/render/mesh.h"
#include "games/arcade/runner.h"

/// A block of nine boxes runs at walls of nine boxes: tap a box to swap it between solid cyan and see-through
/// white, and match every lane to the wall's colour there to get through.
namespace tembarol::color_cube {

inline constexpr IntKey colorChange{"colorChange"};
inline constexpr Color cyan{0, 0.7f, 1, 1};
inline constexpr Color white{1, 1, 1, 0.7f};
inline constexpr int lanes = 3;  ///< Across and up: nine boxes.

using arcade::obstacleZ;

/// The run's state, kept by the app for as long as it runs.
using Vars = arcade::RunnerVars<class ColorCubeRun>;

/// A wall of nine boxes, each cyan (passable for a cyan box) or white (passable for a white one), drawn at random.
class Obstacle : public Behaviour {
public:
    std::array<Ref<Object>, lanes * lanes> boxes;
    std::array<bool, lanes * lanes> cyanLane{};
    bool passed = false;
    void onStart() override;
};

/// The runner: it moves `speed` units a physics step and meets each wall as its step sweeps through the wall.
class PlayerLogic2 : public Behaviour {
public:
    float speed = 0.3f;
    int score = 0;
    ui::Widget scoreText;
    std::array<Ref<Object>, lanes * lanes> boxes;

    int nextWall() const { return score + Vars::of(*this).collision; }
    bool isCyan(int lane) const;
    void onStart() override;
    void fixedUpdate() override;

private:
    void pass(Obstacle& wall);
    void crash(Obstacle& wall, int lane, bool solidAgainstSolid);
};

/// A tap on one of the runner's boxes swaps its colour.
class ColorSwap : public Behaviour {
public:
    void update() override;
    /// Swaps box `lane`, as a tap on it does.
    void swap(int lane);
};

/// The panels, options and run control.
class MenuSelect : public arcade::RunnerMenus {
public:
    /// A wall at `index`, and the floor piece beyond it.
    void makeWall(int index);
    /// 100 units of floor around z = 100 `index`.
    void makeFloor(int index);
    Object& makeRunner(float z) override;

protected:
    void startRunner() override;
    void pauseRunner(bool paused) override;
    int& continues() override { return Vars::of(*this).collision; }
    std::vector<std::string> statistics() override;
};

/// Plays an effect unless the game's sound switch is off.
inline void effect(const Behaviour& caller, std::string_view clip) {
    arcade::effect(caller, "ColorCube", clip);
}

}  // namespace tembarol::color_cube
