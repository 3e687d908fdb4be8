#pragma once

#include "engine/scene/scene.h"

namespace tembarol {

/// Every scene of the app. A launch begins with the first.
SceneTable sceneTable();

}  // namespace tembarol
