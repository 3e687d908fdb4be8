#pragma once

#include <optional>

#include "core/color.h"
#include "engine/scene/object.h"

namespace tembarol {

/// Shows the world, looking along its object's +z. The first active camera is the one used.
class Camera : public Behaviour {
public:
    /// Half the height of an orthographic view, in world units.
    float size = 5;
    /// Vertical, in degrees; above 0 the view is in perspective.
    float fieldOfView = 0;
    float nearest = 0.3f, farthest = 500;
    /// Seen where no backdrop covers the screen.
    Color background = colors::black;

    /// The one light on meshes: the way it shines, and how bright the unlit side is.
    Vec3 lightDirection{0.35f, -0.8f, 0.5f};
    float ambient = 0.55f;
    /// Meshes fade into `color` between the two distances. It is worked out per vertex, so cut long floors into pieces.
    struct Fog {
        Color color;
        float from, to;
    };
    std::optional<Fog> fog;

    bool isPerspective() const { return fieldOfView > 0; }
    /// Half the width and height of an orthographic view.
    Vec2 halfExtent() const;
    Mat4 worldToClip() const;

    // Screen points are in canvas units from the bottom left, like the pointer's position.
    Ray ray(Vec2 screenPoint) const;
    /// Where the screen point falls on the plane z = 0.
    Vec2 screenToWorld(Vec2 screenPoint) const;
    Vec2 worldToScreen(Vec3 worldPoint) const;

    /// Rattles the picture by up to `distance` world units; the object itself stays put.
    void shake(float distance, float seconds = 0.3f);
    Mat4 shakenWorldToClip() const;

    void lateUpdate() override;

private:
    Mat4 projection() const;
    Mat4 worldToEye() const;

    float shakeDistance_ = 0, shakeSeconds_ = 1, shakeLeft_ = 0;
};

/// Adds "Main Camera" at (0, 0, -10), orthographic, `size` units from the middle of the screen to its top.
Camera& addCamera(Scene& scene, float size = 5);
/// The camera in use, or null.
Camera* activeCamera(const Scene& scene);

}  // namespace tembarol
