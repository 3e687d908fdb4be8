#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace tembarol {

/// Walks the running app through every scene once: when the main menu is up, it opens each scene of the table in
/// turn, lets it run for a moment, presses the back key, and quits after the last. For checking the whole app in a
/// real window (`tembarol --tour`); the log tells what went wrong.
class SceneTour {
public:
    /// `scenes` in the order to visit them; `framesPerScene` is how long each runs before the back key.
    SceneTour(std::vector<std::string> scenes, int framesPerScene);

    /// Call after each frame of the app.
    void afterFrame(Engine& engine);

private:
    enum class Phase { WaitingForTheMenu, Showing, Leaving };

    std::vector<std::string> scenes_;
    int framesPerScene_;
    std::size_t next_ = 0;
    int framesLeft_ = 0;
    Phase phase_ = Phase::WaitingForTheMenu;
};

/// The first name of every scene in the table but the first, which starts the app again; the logout page comes last.
std::vector<std::string> tourOfEveryScene();

}  // namespace tembarol
