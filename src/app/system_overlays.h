#pragma once

namespace tembarol {

class PlaceholderAdverts;
class Scene;

/// Adds what a phone would draw over the app by itself: the adverts' placeholders and the system's short notices.
void addSystemOverlays(Scene& scene, PlaceholderAdverts& adverts);

}  // namespace tembarol
