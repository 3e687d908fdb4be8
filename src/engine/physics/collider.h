#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace tembarol {
namespace physics {
template <class Member, class Vector>
class Touches;
}

/// Every layer, as a collider's mask or a query's.
inline constexpr std::uint16_t allLayers = 0xffff;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

/// How a body moves. A static body never does; a kinematic one goes where its object or its velocity takes it and
/// pushes dynamic ones, which gravity, forces and contacts move.
enum class BodyKind { Dynamic, Kinematic, Static };

/// What 2D and 3D bodies share. Fields may change at any time, like a collider's.
struct BodySettings {
    BodyKind kind = BodyKind::Dynamic;
    /// Kilograms, whatever the colliders' size.
    float mass = 1;
    float gravityScale = 1;
    /// The share of its speed, 0 to 1, that the body loses each second.
    float drag = 0, angularDrag = 0.05f;
    /// A body at rest stops being simulated until something touches it; switch it off for one that is steered.
    bool canSleep = true;
    /// Between fixed steps its object is shown on the way from the last pose to the new one, so that it moves smoothly
    /// at any frame rate. Its object then trails the simulation by less than a step.
    bool interpolate = true;
};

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
    template <class, class>
    friend class physics::Touches;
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

/// The pairs of colliders that touch, kept from step to step, so that each touch begins, goes on and ends once.
/// `Member` is the worlds' collider type, `Vector` their points'.
template <class Member, class Vector>
class Touches {
public:
    struct Pair {
        Ref<Member> a, b;
        bool trigger;
        Vector point, normal;  ///< The normal points from b toward a.
    };
    struct Event {
        Phase phase;
        Pair pair;
    };

    /// Before the touches of a step are recorded.
    void beginStep() {
        for (auto& entry : pairs_) entry.second.seen = false;
    }
    /// Records that the two touch in this step, in either order.
    void touch(Member* a, Member* b, bool trigger, Vector point, Vector normal) {
        if (a->serial_ > b->serial_) std::swap(a, b), normal = -normal;
        Entry& entry =
            pairs_.try_emplace(PairKey{a->serial_, b->serial_, trigger}, Entry{{a, b, trigger}}).first->second;
        entry.pair.point = point;
        entry.pair.normal = normal;
        entry.seen = true;
    }
    /// What each pair did in this step. Those not recorded since `beginStep` end, and are forgotten.
    std::vector<Event> endStep() {
        std::vector<Event> events;
        for (auto at = pairs_.begin(); at != pairs_.end();) {
            Entry& entry = at->second;
            if (!entry.seen) {
                events.push_back({Phase::Exit, entry.pair});
                at = pairs_.erase(at);
                continue;
            }
            events.push_back({std::exchange(entry.entered, true) ? Phase::Stay : Phase::Enter, entry.pair});
            ++at;
        }
        return events;
    }
    /// Forgets the collider's pairs without ending them, as it leaves the world.
    void forget(const Collider& collider) {
        std::erase_if(pairs_, [&](const auto& entry) { return entry.first.has(collider.serial_); });
    }

private:
    struct Entry {
        Pair pair;
        bool seen = true, entered = false;
    };
    std::map<PairKey, Entry> pairs_;
};

/// What is asked of a body before it is in a world: velocities, and forces, impulses and torques that add up.
template <class Vector, class Spin>
struct Awaiting {
    std::optional<Vector> velocity;
    std::optional<Spin> spin;
    Vector force{0}, impulse{0};
    Spin torque{0};

    /// Hands it all on to the body, which has just joined a world, and forgets it.
    template <class Body>
    void handTo(Body& body) {
        if (velocity) body.setVelocity(*std::exchange(velocity, std::nullopt));
        if (spin) body.setAngularVelocity(*std::exchange(spin, std::nullopt));
        if (force != Vector{0}) body.addForce(std::exchange(force, Vector{0}));
        if (impulse != Vector{0}) body.addImpulse(std::exchange(impulse, Vector{0}));
        if (torque != Spin{0}) body.addTorque(std::exchange(torque, Spin{0}));
    }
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

/// What a touch looks like in space: a point, the normal from the other toward `self`, and `self`'s velocity
/// relative to the other's there.
struct Meeting {
    Vec3 point, normal, relativeVelocity;
};

/// Tells both colliders of each pair, each from its own side, while both are `present`. `meeting` says how the
/// pair's first collider meets its second.
template <class Events, class Present, class Describe>
void deliverAll(const Events& events, Present present, Describe meeting);

/// Tells every behaviour on `self`'s object, and on its body's object when that differs, unless it is destroyed.
/// Called after a step, never from inside the solver, so handlers may destroy and create.
void deliver(Phase phase, bool trigger, Collider& self, Collider& other, Vec3 point, Vec3 normal,
             Vec3 relativeVelocity);

template <class Events, class Present, class Describe>
void deliverAll(const Events& events, Present present, Describe meeting) {
    for (const auto& [phase, pair] : events) {
        if (!present(pair.a) || !present(pair.b)) continue;
        const Meeting met = meeting(pair);
        deliver(phase, pair.trigger, *pair.a, *pair.b, met.point, met.normal, met.relativeVelocity);
        if (!present(pair.a) || !present(pair.b)) continue;
        deliver(phase, pair.trigger, *pair.b, *pair.a, met.point, -met.normal, -met.relativeVelocity);
    }
}

}  // namespace physics
}  // namespace tembarol
