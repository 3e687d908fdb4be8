#pragma once

namespace tembarol {

class Scene;

/// Builds the scene `AnaProfil`: the main menu and its panels.
void buildMainMenu(Scene& scene);

}  // namespace tembarol
