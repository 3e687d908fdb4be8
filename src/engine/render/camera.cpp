/*
 * Maps between world, eye, clip and screen space for perspective and orthographic cameras that
 * look along their own +z. Points and rays use the steady matrices; the shake enters a separate
 * matrix, and `lateUpdate` lets it fade.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace tembarol {

constexpr float aspect = screenSize.x / screenSize.y;

Vec2 Camera::halfExtent() const {
    return {size * aspect, size};
}

Mat4 Camera::projection() const {
    if (isPerspective()) return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearest, farthest);
    const Vec2 half = halfExtent();
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearest, farthest);
}

Mat4 Camera::worldToEye() const {
    // The point is moved first and turned second; the object's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::inverse(object().worldRotation())), -object().worldPosition());
}

Mat4 Camera::worldToClip() const {
    return projection() * worldToEye();
}

Ray Camera::ray(Vec2 screenPoint) const {
    const Vec2 fromMiddle = screenPoint / screenSize * 2.f - 1.f;
    const Vec3 eye = object().worldPosition();
    const Quat turn = object().worldRotation();
    if (!isPerspective()) return {eye + turn * Vec3{fromMiddle * halfExtent(), 0}, turn * Vec3{0, 0, 1}};
    // With a field of view of 90 degrees the tangent is 1, so the top middle of the screen looks
    // along (0, 1, 1), normalized.
    return {eye, turn * normalized(Vec3{fromMiddle * Vec2{aspect, 1} * std::tan(glm::radians(fieldOfView) / 2), 1})};
}

Vec2 Camera::screenToWorld(Vec2 screenPoint) const {
    const Ray sight = ray(screenPoint);
    // Where the ray meets the plane z = 0; a ray parallel to it gives its own origin.
    return sight.at(sight.direction.z != 0 ? -sight.origin.z / sight.direction.z : 0);
}

Vec2 Camera::worldToScreen(Vec3 worldPoint) const {
    const Vec4 clip = worldToClip() * Vec4{worldPoint, 1};
    // The floor on w avoids dividing by zero, or flipping the sign, for points level with or
    // behind the eye.
    return (Vec2(clip) / std::max(clip.w, 1e-3f) + 1.f) / 2.f * screenSize;
}

void Camera::shake(float distance, float seconds) {
    shakeDistance_ = distance;
    // The minimum keeps the later division by `shakeSeconds_` from being by zero. A new shake
    // replaces a running one.
    shakeLeft_ = shakeSeconds_ = std::max(seconds, 0.01f);
}

Mat4 Camera::shakenWorldToClip() const {
    const Vec3 offset{std::sin(shakeLeft_ * 97), std::sin(shakeLeft_ * 71), 0};
    // Applied between projection and view, so it shifts along the screen's axes however the camera
    // is turned. With a quarter of the time left, the reach is a quarter of `shakeDistance_`.
    return glm::translate(projection(), offset * shakeDistance_ * shakeLeft_ / shakeSeconds_) * worldToEye();
}

void Camera::lateUpdate() {
    shakeLeft_ = std::max(shakeLeft_ - time().realDelta, 0.f);
}

Camera& addCamera(Scene& scene, float size) {
    Camera& camera = scene.add("Main Camera").at(0, 0, -10).attach<Camera>();
    camera.size = size;
    return camera;
}

Camera* activeCamera(const Scene& scene) {
    for (Camera* camera : scene.findAll<Camera>())
        if (camera->enabled() && camera->object().visible()) return camera;
    return nullptr;
}

}  // namespace tembarol
