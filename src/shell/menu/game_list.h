#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"

namespace tembarol {

class Scene;

/// The scene of the arcade launcher.
inline constexpr std::string_view launcherScene = "GameLauncher";

/// The game list of the scene `MiniOyunlar`: one button for each game, the farm and the way home.
class GameListScreen : public Behaviour {
public:
    /// "Open page": loads the scene of game-list number `deger`, 1 to 42; any other number does nothing.
    void SayfaAc(int deger);
};

/// The arcade launcher: each handler loads the scene of its own name.
class GameInitializer : public Behaviour {
public:
    void ColorBlocks() { open("ColorBlocks"); }
    void ColorCube() { open("ColorCube"); }
    void Quorrin() { open("Quorrin"); }
    void BrickBreaker() { open("BrickBreaker"); }
    void ShiftTheShape() { open("ShiftTheShape"); }
    void IceCubeJump() { open("IceCubeJump"); }
    void CatchTheBalls() { open("CatchTheBalls"); }
    void EndlessMaze() { open("EndlessMaze"); }
    void ThroughTheHoop() { open("ThroughTheHoop"); }
    void FillTheTrucks() { open("FillTheTrucks"); }
    void Lines() { open("Lines"); }
    void ColorRun() { open("ColorRun"); }

    /// Loads a scene by name; each handler above is this with its own name.
    void open(std::string_view scene);
};

/// A screen's way back to the main menu.
class ProfileBackButton : public Behaviour {
public:
    /// "Go back".
    void geriDon();
};

/// Builds `MiniOyunlar`.
void buildGameList(Scene& scene);
/// Builds the arcade launcher's scene.
void buildLauncher(Scene& scene);

}  // namespace tembarol
