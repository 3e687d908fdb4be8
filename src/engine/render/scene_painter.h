#pragma once

#include <optional>

#include "engine/scene/scene.h"

namespace tembarol {

class Painter;

/// Canvases of negative order, then the world through the camera, then the other canvases.
void paintScene(Scene& scene, Painter& painter);

/// The screen rectangle that an object's own widget or drawables cover; nothing when it has none or is out of view.
std::optional<Rect> boundsOnScreen(const Object& object);

}  // namespace tembarol
