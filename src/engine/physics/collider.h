#pragma once

#include <cstdint>
#include <limits>

#include "engine/scene/object.h"

namespace tembarol {

/// Every layer, as a collider's mask or a query's.
inline constexpr std::uint16_t allLayers = 0xffff;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

/// How a body moves. A static body never does; a kinematic one goes where its object or its velocity takes it and
/// pushes dynamic ones, which gravity, forces and contacts move.
enum class BodyKind { Dynamic, Kinematic, Static };

/// What 2D and 3D colliders share. Fields may change at any time; the world picks the change up before its next step
/// or query.
class Collider : public Behaviour {
public:
    /// A trigger reports what enters it and stops nothing.
    bool trigger = false;
    /// 0 is ice; contacts take the square root of the two frictions' product.
    float friction = 0.4f;
    /// The share of speed kept in a bounce, 0 to 1; contacts take the larger of the two.
    float bounciness = 0;
    /// Metres per second: slower impacts do not bounce. Contacts take the smaller of the two.
    float bounceThreshold = 1;
    /// One of 16 layers, 0 to 15. Two colliders meet when each one's mask holds the other's layer.
    int layer = 0;
    std::uint16_t mask = allLayers;

    /// The object of the body this collider moves with, or its own object when it has no body.
    Object& bodyObject() const { return bodyObject_ ? *bodyObject_ : object(); }
    bool meets(const Collider& other) const { return (mask & other.layerBit()) != 0 && (other.mask & layerBit()) != 0; }
    std::uint16_t layerBit() const { return static_cast<std::uint16_t>(1u << (layer & 15)); }

protected:
    friend class Physics2D;
    friend class Physics3D;
    Ref<Object> bodyObject_;
    std::uint64_t serial_ = 0;  ///< Names it in a world's list of touching pairs; set when it joins one.
};

namespace physics {

enum class Phase { Enter, Stay, Exit };

/// Names two touching colliders by their serials, the smaller first. A solid touch and a trigger touch of the same
/// two are different pairs, so that switching `trigger` ends the one and begins the other.
struct PairKey {
    std::uint64_t a, b;
    bool trigger;
    auto operator<=>(const PairKey&) const = default;
    bool has(std::uint64_t serial) const { return a == serial || b == serial; }
};

/// Whether every number is one: a pose or a velocity that is not would poison the whole world.
template <class... Values>
bool finite(const Values&... values) {
    const auto sum = [](const auto& value) {
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(value)>>) {
            return static_cast<float>(value);
        } else {
            float total = 0;
            for (int i = 0; i < value.length(); ++i) total += value[i];
            return total;
        }
    };
    return std::isfinite((sum(values) + ... + 0.f));
}
/// Logs that a body was handed numbers that are not, and answers false then.
bool checked(const Object& object, bool finite);

/// Tells every behaviour on `self`'s object, and on its body's object when that differs, unless it is destroyed.
/// Called after a step, never from inside the solver, so handlers may destroy and create.
void deliver(Phase phase, bool trigger, Collider& self, Collider& other, Vec3 point, Vec3 normal,
             Vec3 relativeVelocity);

}  // namespace physics
}  // namespace tembarol
