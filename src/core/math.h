#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tembarol {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Cell = glm::ivec2;  ///< A column and a row.
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979f;

/// An axis-aligned rectangle; (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    static Rect between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect around(Vec2 centre, Vec2 size) { return between(centre - size / 2.f, centre + size / 2.f); }

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + w, y + h}; }
    Vec2 size() const { return {w, h}; }
    Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Rect grown(float by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
    Rect intersection(const Rect& other) const {
        return between(glm::max(min(), other.min()), glm::min(max(), other.max()));
    }
    bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Unit length.

    Vec3 at(float distance) const { return origin + direction * distance; }
};

inline float clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// The value `t` of the way from `from` to `to`; `t` is clamped to 0..1.
template <class T>
T lerp(const T& from, const T& to, float t) {
    return from + (to - from) * clamp01(t);
}

/// Where `value` lies between `from` and `to`, clamped to 0..1.
inline float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

/// Steps from `from` toward `to` by at most `distance`.
template <class T>
T moveTowards(const T& from, const T& to, float distance) {
    const float gap = glm::length(to - from);
    return gap <= distance || gap == 0 ? to : from + (to - from) * (distance / gap);
}

/// `value` wrapped into 0..length.
inline float wrap(float value, float length) {
    return value - std::floor(value / length) * length;
}

/// Runs from 0 up to `length` and back as `value` grows.
inline float pingPong(float value, float length) {
    return length - std::abs(wrap(value, 2 * length) - length);
}

/// The shortest turn between two angles, in degrees from -180 to 180.
inline float angleBetween(float from, float to) {
    return wrap(to - from + 180, 360) - 180;
}

/// The unit vector `degrees` counter-clockwise from the x axis.
inline Vec2 direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// Degrees counter-clockwise from the x axis.
inline float angleOf(Vec2 v) {
    return glm::degrees(std::atan2(v.y, v.x));
}

inline Vec2 rotated(Vec2 v, float degrees) {
    const Vec2 d = direction(degrees);
    return {v.x * d.x - v.y * d.y, v.x * d.y + v.y * d.x};
}

/// Unit length; a zero vector stays zero.
template <class V>
V normalized(const V& v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : V{};
}

inline Quat angleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), normalized(axis));
}

/// A rotation by `z`, then `x`, then `y` degrees about those axes.
inline Quat euler(float x, float y, float z) {
    return angleAxis(y, {0, 1, 0}) * angleAxis(x, {1, 0, 0}) * angleAxis(z, {0, 0, 1});
}

/// The rotation that turns +z toward `forward` and keeps +y as near `up` as it can.
inline Quat lookRotation(Vec3 forward, Vec3 up = {0, 1, 0}) {
    return glm::quatLookAtLH(normalized(forward), up);
}

}  // namespace tembarol
