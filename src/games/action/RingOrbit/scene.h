#pragma once

#include "engine/scene/scene.h"

namespace tembarol::ring_orbit {

/// The menu, scenes `CemberMenu` and `AtomMenu`: it passes the last score on to the best and goes on to play.
void buildMenuScene(Scene& scene);
/// The play screen, scene `Atom`.
void buildScene(Scene& scene);

}  // namespace tembarol::ring_orbit
