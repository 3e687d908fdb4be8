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

/// The arcade launcher. Each of its controls loads the scene of the game's own name (`ColorBlocks`, `Lines` and the
/// others of `launcherGames`), all through one handler.
class GameInitializer : public Behaviour {
public:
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
