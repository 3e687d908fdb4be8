#pragma once

#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/scene/services.h"

class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btTypedConstraint;
class btTriangleMesh;
class btVector3;

// 3D physics. A crate that falls onto the floor, and a walker that a game steers:
//
//     scene.add("Floor").attach<Collider3D>(Collider3D::Box{{20, 1, 20}});
//     Object& crate = scene.add("Crate").at(0, 5, 0);
//     crate.attach<Collider3D>();
//     crate.attach<Body3D>().mass = 5;
//     scene.add("Walker").at(2, 2, 0).attach<CharacterController>().move({0.1f, -0.2f, 0});
//
// Move bodies by velocity, forces and impulses; setting an object's position makes its body jump there.

namespace tembarol {

class Body3D;
class Physics3D;

namespace physics {
/// What a Bullet object stands for: one collider of its own, or a body and the colliders it carries.
struct Link {
    Collider* collider = nullptr;
    Body3D* carrier = nullptr;
};
}  // namespace physics

/// Moves its object under gravity, forces and contacts. Its colliders are those on its object and on descendants
/// that have no body of their own; it turns about its object's origin. Units are metres, kilograms and seconds; angles
/// are degrees.
class Body3D : public Behaviour, public BodySettings {
public:
    explicit Body3D(BodyKind kind = BodyKind::Dynamic);
    ~Body3D() override;

    /// True on an axis keeps the body from moving along it, or from turning about it.
    glm::bvec3 freezePosition{false}, freezeRotation{false};
    /// Swept along its path each step, so that small fast things do not pass through thin walls.
    bool continuous = false;

    Vec3 velocity() const;
    void setVelocity(Vec3 metresPerSecond);
    /// Degrees per second about each world axis.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 degreesPerSecond);
    /// Newtons that act for the next fixed step; they add up.
    void addForce(Vec3 newtons);
    void addForceAt(Vec3 newtons, Vec3 worldPoint);
    void addTorque(Vec3 newtonMetres);
    /// Changes the velocity at once by `impulse` / mass.
    void addImpulse(Vec3 impulse);
    void addImpulseAt(Vec3 impulse, Vec3 worldPoint);
    bool asleep() const;
    void wakeUp();

    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics3D;
    friend class Collider3D;
    friend class Joint3D;

    Physics3D* world_ = nullptr;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> shape_;
    std::unique_ptr<btCollisionShape>
        core_;  ///< A speck that meets nothing, so that a body without solids has a shape.
    physics::Link link_{nullptr, this};
    Vec3 placed_{0};  ///< The pose last written to the object, to notice when game code moves it.
    Quat placedTurn_{1, 0, 0, 0};
    Vec3 before_{0};  ///< The pose before the last step, to interpolate from.
    Quat turnBefore_{1, 0, 0, 0};
    bool massDirty_ = true;
    bool jumped_ = false;  ///< Game code moved it since the last step.
    std::optional<BodyKind> builtKind_;
    physics::Awaiting<Vec3, Vec3> pending_;
};

/// A solid. Sizes are in the object's units and grow with its scale.
class Collider3D : public Collider {
public:
    struct Box {
        Vec3 size{1};
        bool operator==(const Box&) const = default;
    };
    struct Sphere {
        float radius = 0.5f;
        bool operator==(const Sphere&) const = default;
    };
    /// Upright; `height` includes both round ends.
    struct Capsule {
        float radius = 0.5f, height = 2;
        bool operator==(const Capsule&) const = default;
    };
    /// The smallest convex solid round the points.
    struct Convex {
        std::vector<Vec3> points;
        bool operator==(const Convex&) const = default;
    };
    /// Exactly the mesh's triangles, for ground and walls that do not move. On a moving body it stands in as `Convex`.
    struct Triangles {
        std::shared_ptr<const Mesh> mesh;
        bool operator==(const Triangles&) const = default;
    };
    using Shape = std::variant<Box, Sphere, Capsule, Convex, Triangles>;

    /// A unit cube.
    Collider3D();
    explicit Collider3D(Shape shape);
    ~Collider3D() override;

    Shape shape;
    /// The shape's centre and turn in the object's space.
    Vec3 offset{0};
    Quat rotation{1, 0, 0, 0};

    /// Its bounds in the world, as the world last saw them.
    std::pair<Vec3, Vec3> bounds() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics3D;

    struct Built {
        Shape shape;
        Vec3 offset;
        Quat rotation;
        Vec3 scale;
        Body3D* body;
        Vec3 place;  ///< Relative to the body, or in the world when there is none.
        Quat placeTurn;
        bool trigger;
        int layer;
        std::uint16_t mask;
        bool operator==(const Built&) const = default;
    };

    Physics3D* world_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btTriangleMesh> triangles_;
    std::unique_ptr<btCollisionObject>
        own_;  ///< When it is a trigger or has no body; otherwise it is part of the body.
    physics::Link link_{this, nullptr};
    std::optional<Built> built_;
};

/// Walks its object through the world as games steer it: `move` slides along what is in the way instead of pushing
/// through, and dynamic bodies are pushed aside. Triggers hear it like any collider.
class CharacterController : public Collider {
public:
    CharacterController();
    ~CharacterController() override;

    /// The capsule, which stays upright: its height includes both round ends, and `centre` is where it stands from
    /// the object's position.
    float radius = 0.5f, height = 2;
    Vec3 centre{0};
    /// Ground steeper than this, in degrees, counts as wall.
    float slopeLimit = 45;
    /// The gap it keeps from what it touches, in metres.
    float skinWidth = 0.02f;

    /// Moves by `displacement` (metres) at once, sliding along walls and floors. Gravity is the caller's to add.
    void move(Vec3 displacement);
    /// The last move ended on ground that is not too steep.
    bool grounded() const { return grounded_; }
    /// The last move ran into something from the side or above.
    bool blocked() const { return blocked_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics3D;

    Physics3D* world_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> own_;
    physics::Link link_{this, nullptr};
    float builtRadius_ = 0, builtHeight_ = 0;
    bool grounded_ = false, blocked_ = false;
};

/// Ties its object's body to `connected`, or to the world when that is empty. `anchor` is in this object's space.
/// Settings are read when the joint is made: switch it off and on to remake it.
class Joint3D : public Behaviour {
public:
    Ref<Body3D> connected;
    Vec3 anchor{0};
    bool collideConnected = false;

    Joint3D();
    ~Joint3D() override;
    void onEnable() override;
    void onDisable() override;

protected:
    /// Makes the Bullet constraint; `other` is null when the joint holds to the world.
    virtual std::unique_ptr<btTypedConstraint> make(btRigidBody& self, btRigidBody* other) = 0;
    virtual void refresh() {}
    std::unique_ptr<btTypedConstraint> joint_;

private:
    friend class Physics3D;
    Physics3D* world_ = nullptr;
    bool orphaned_ = false;  ///< Its connected body is gone, so it stays unmade.
};

/// Keeps `anchor` and `connectedAnchor` `distance` apart, or at most that far apart as a rope.
class DistanceJoint3D : public Joint3D {
public:
    /// In the connected object's space, or the world's when nothing is connected.
    Vec3 connectedAnchor{0};
    /// Below 0: the distance when the joint is made.
    float distance = -1;
    bool rope = false;

private:
    std::unique_ptr<btTypedConstraint> make(btRigidBody& self, btRigidBody* other) override;
};

/// Lets the bodies turn about one shared point in any direction.
class BallJoint3D : public Joint3D {
private:
    std::unique_ptr<btTypedConstraint> make(btRigidBody& self, btRigidBody* other) override;
};

/// Lets the bodies turn about one shared axis through `anchor`.
class HingeJoint3D : public Joint3D {
public:
    /// In this object's space.
    Vec3 axis{0, 0, 1};
    /// Degrees, from its pose when made.
    std::optional<Vec2> limits;
    /// Degrees per second, with the largest torque it may use.
    float motorSpeed = 0, motorTorque = 0;

    float jointAngle() const;

private:
    std::unique_ptr<btTypedConstraint> make(btRigidBody& self, btRigidBody* other) override;
    void refresh() override;
};

/// Holds the bodies in their pose when made.
class FixedJoint3D : public Joint3D {
private:
    std::unique_ptr<btTypedConstraint> make(btRigidBody& self, btRigidBody* other) override;
};

/// Pulls the body's `anchor` toward `target`, a point in the world, like a finger dragging it.
class TargetJoint3D : public Joint3D {
public:
    Vec3 target{0};
    /// How hard it pulls: 0.3 is firm, 1 snaps.
    float stiffness = 0.3f;
    /// Newtons per kilogram of the body.
    float maxForcePerKilogram = 1000;

private:
    std::unique_ptr<btTypedConstraint> make(btRigidBody& self, btRigidBody* other) override;
    void refresh() override;
};

struct RayHit3D {
    Collider* collider;  ///< A `Collider3D` or a `CharacterController`.
    Vec3 point;
    Vec3 normal;
    float distance;
};

/// The scene's 3D world, made on first use: `scene.service<Physics3D>()`. It steps on every fixed step, then tells
/// behaviours of what touches; queries see the scene as it is now, colliders made or moved this frame included.
class Physics3D : public Service {
public:
    explicit Physics3D(Scene& scene);
    ~Physics3D() override;

    /// Metres per second squared.
    Vec3 gravity{0, -9.81f, 0};

    /// The nearest collider along the ray, within `distance`.
    std::optional<RayHit3D> rayCast(const Ray& ray, float distance = infinity, std::uint16_t mask = allLayers,
                                    bool hitTriggers = true);
    /// Every collider along the ray, nearest first.
    std::vector<RayHit3D> rayCastAll(const Ray& ray, float distance = infinity, std::uint16_t mask = allLayers,
                                     bool hitTriggers = true);
    std::vector<Collider*> overlapSphere(Vec3 centre, float radius, std::uint16_t mask = allLayers);
    std::vector<Collider*> overlapBox(Vec3 centre, Vec3 size, Quat turn = {1, 0, 0, 0}, std::uint16_t mask = allLayers);

    void fixedStep() override;
    void beforeUpdate() override;
    /// Brings the world in line with the scene. Steps and queries do it themselves.
    void sync();

private:
    friend class Body3D;
    friend class Collider3D;
    friend class CharacterController;
    friend class Joint3D;
    struct Parts;

    void add(Body3D& body);
    void remove(Body3D& body);
    void add(Collider3D& collider);
    void remove(Collider3D& collider);
    void add(CharacterController& controller);
    void remove(CharacterController& controller);
    void add(Joint3D& joint);
    void remove(Joint3D& joint);
    void syncBody(Body3D& body);
    void syncCollider(Collider3D& collider);
    void syncController(CharacterController& controller);
    void syncJoint(Joint3D& joint);
    void unbuild(Collider3D& collider);
    void unbuildJoint(Joint3D& joint);
    void updateMass(Body3D& body);
    void sweepBack(Body3D& body, const btVector3& from);
    void writeBack();
    void findPairs();
    void notify();
    void moveController(CharacterController& controller, Vec3 displacement);
    std::vector<Collider*> overlapShape(btCollisionShape& shape, Vec3 centre, Quat turn, std::uint16_t mask);

    Scene& scene_;
    std::unique_ptr<Parts> parts_;
    std::vector<Body3D*> bodies_;
    std::vector<Collider3D*> colliders_;
    std::vector<CharacterController*> controllers_;
    std::vector<Joint3D*> joints_;
    physics::Touches<Collider, Vec3> touches_;
    std::uint64_t serials_ = 0;
};

}  // namespace tembarol
