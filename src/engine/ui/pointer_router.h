#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/controls.h"

namespace tembarol::ui {

/// Hands each press to the topmost shown image or control under it, and from there to the nearest control.
class PointerRouter {
public:
    explicit PointerRouter(Scene& scene) : scene_(scene) {}

    /// Fired for every click in this scene, before the button's own handlers.
    Event<Button&> buttonClicked;

    /// The widget that a press at this screen point would land on, or null.
    Object* hit(Vec2 point) const;

    void route();

private:
    void press(Vec2 point);
    void drag(Vec2 point);

    Scene& scene_;
    Ref<Control> pressed_;
    Vec2 pressPoint_{0};
};

}  // namespace tembarol::ui
