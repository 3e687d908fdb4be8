#pragma once

#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/services.h"

class b2Body;
class b2Fixture;
class b2Joint;
class b2World;

// 2D physics in the plane z = 0. A ball that drops onto the ground and hears it land:
//
//     scene.add("Ground").at(0, -4).attach<Collider2D>(Collider2D::Box{{20, 1}});
//     Object& ball = scene.add("Ball").at(0, 3);
//     ball.attach<Collider2D>(Collider2D::Circle{0.5f}).bounciness = 0.6f;
//     ball.attach<Body2D>();
//     ball.attach<Ball>();  // its onCollisionEnter plays the thud
//
// Move bodies by velocity, forces and impulses; setting an object's position makes its body jump there.

namespace tembarol {

class Physics2D;

/// Moves its object in the plane z = 0 under gravity, forces and contacts. Its colliders are those on its object and
/// on descendants that have no body of their own. Units are metres, kilograms and seconds; angles are degrees.
class Body2D : public Behaviour, public BodySettings {
public:
    explicit Body2D(BodyKind kind = BodyKind::Dynamic) : BodySettings{kind} {}

    bool freezeX = false, freezeY = false, freezeRotation = false;
    /// Swept against other moving bodies too, for small fast things. Against static ones it always is.
    bool continuous = false;

    Vec2 velocity() const;
    /// A body goes at most 2 metres a step, so speeds above 100 metres per second are cut to that.
    void setVelocity(Vec2 metresPerSecond);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    /// Newtons that act for the next fixed step; they add up.
    void addForce(Vec2 newtons);
    void addForceAt(Vec2 newtons, Vec2 worldPoint);
    void addTorque(float newtonMetres);
    /// Changes the velocity at once by `impulse` / mass.
    void addImpulse(Vec2 impulse);
    void addImpulseAt(Vec2 impulse, Vec2 worldPoint);
    bool asleep() const;
    void wakeUp();
    Vec2 worldCentreOfMass() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics2D;
    friend class Joint2D;

    Physics2D* world_ = nullptr;
    b2Body* body_ = nullptr;
    Vec2 placed_{0};  ///< The pose last written to the object, to notice when game code moves it.
    float placedAngle_ = 0;
    Vec2 before_{0};  ///< The pose before the last step, to interpolate from.
    float angleBefore_ = 0;
    bool massDirty_ = true;
    physics::Awaiting<Vec2, float> pending_;
};

/// A shape in the plane. Sizes are in the object's units and grow with its scale.
class Collider2D : public Collider {
public:
    struct Box {
        Vec2 size{1};
        bool operator==(const Box&) const = default;
    };
    struct Circle {
        float radius = 0.5f;
        bool operator==(const Circle&) const = default;
    };
    /// Convex, up to 8 corners in either winding.
    struct Polygon {
        std::vector<Vec2> corners;
        bool operator==(const Polygon&) const = default;
    };
    /// Edges that collide from both sides, for ground and walls; `loop` joins the last point to the first.
    struct Chain {
        std::vector<Vec2> points;
        bool loop = false;
        bool operator==(const Chain&) const = default;
    };
    using Shape = std::variant<Box, Circle, Polygon, Chain>;

    /// A unit square.
    Collider2D();
    explicit Collider2D(Shape shape) : shape(std::move(shape)) {}

    Shape shape;
    /// The shape's centre in the object's space.
    Vec2 offset{0};
    /// Degrees.
    float angle = 0;

    /// Its bounds in the world, as the world last saw them.
    Rect bounds() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics2D;

    struct Built {
        Shape shape;
        Vec2 offset, scale;
        float angle;
        Body2D* body;
        Vec2 place;  ///< Relative to the body, or in the world when there is none.
        float placeAngle;
        bool trigger;
        float friction, bounciness, bounceThreshold;
        int layer;
        std::uint16_t mask;
        bool operator==(const Built&) const = default;
    };

    Physics2D* world_ = nullptr;
    b2Body* anchor_ = nullptr;  ///< Its own static body when it has no `Body2D`.
    b2Fixture* fixture_ = nullptr;
    std::optional<Built> built_;
};

/// Ties its object's body to `connected`, or to the world when that is empty. Anchors are in the objects' own space
/// (the world's for an empty `connected`). Settings are read when the joint is made: switch it off and on to remake it.
class Joint2D : public Behaviour {
public:
    Ref<Body2D> connected;
    Vec2 anchor{0};
    Vec2 connectedAnchor{0};
    bool collideConnected = false;

    void onEnable() override;
    void onDisable() override;

protected:
    /// Makes the Box2D joint between the two bodies; `other` is the world's ground body when nothing is connected.
    virtual b2Joint* make(b2World& world, b2Body& self, b2Body& other) = 0;
    /// Called every step while the joint exists, to pass on settings that may change.
    virtual void refresh() {}
    b2Joint* joint_ = nullptr;

private:
    friend class Physics2D;
    Physics2D* world_ = nullptr;
    bool orphaned_ = false;  ///< Its connected body is gone, so it stays unmade.
};

/// Keeps the two anchors `distance` apart, or at most that far apart as a rope.
class DistanceJoint2D : public Joint2D {
public:
    /// Below 0: the distance when the joint is made.
    float distance = -1;
    bool rope = false;
    /// Above 0 the joint is a spring of this frequency (Hz) instead of a rod.
    float frequency = 0, dampingRatio = 0.7f;

private:
    b2Joint* make(b2World& world, b2Body& self, b2Body& other) override;
};

/// Lets the bodies turn about one shared point.
class HingeJoint2D : public Joint2D {
public:
    /// Degrees of the body relative to `connected`, from its pose when made.
    std::optional<Vec2> limits;
    /// Degrees per second, with the largest torque it may use.
    float motorSpeed = 0, motorTorque = 0;

    float jointAngle() const;

private:
    b2Joint* make(b2World& world, b2Body& self, b2Body& other) override;
    void refresh() override;
};

/// Holds the bodies in their pose when made; a `frequency` above 0 lets it flex.
class FixedJoint2D : public Joint2D {
public:
    float frequency = 0, dampingRatio = 0.7f;

private:
    b2Joint* make(b2World& world, b2Body& self, b2Body& other) override;
};

/// Pulls the body's `anchor` toward `target`, a point in the world, like a finger dragging it.
class TargetJoint2D : public Joint2D {
public:
    Vec2 target{0};
    /// Newtons per kilogram of the body.
    float maxForcePerKilogram = 1000;
    float frequency = 5, dampingRatio = 0.7f;

private:
    b2Joint* make(b2World& world, b2Body& self, b2Body& other) override;
    void refresh() override;
};

struct RayHit2D {
    Collider2D* collider;
    Vec2 point;
    Vec2 normal;
    float distance;
};

/// The scene's 2D world, made on first use: `scene.service<Physics2D>()`. It steps on every fixed step, then tells
/// behaviours of what touches; queries see the scene as it is now, colliders made or moved this frame included.
class Physics2D : public Service {
public:
    explicit Physics2D(Scene& scene);
    ~Physics2D() override;

    /// Metres per second squared.
    Vec2 gravity{0, -9.81f};
    int velocityIterations = 8, positionIterations = 3;

    /// The nearest collider along the ray, within `distance`.
    std::optional<RayHit2D> rayCast(Vec2 origin, Vec2 direction, float distance = infinity,
                                    std::uint16_t mask = allLayers, bool hitTriggers = true);
    /// Every collider along the ray, nearest first.
    std::vector<RayHit2D> rayCastAll(Vec2 origin, Vec2 direction, float distance = infinity,
                                     std::uint16_t mask = allLayers, bool hitTriggers = true);
    std::vector<Collider2D*> overlapPoint(Vec2 point, std::uint16_t mask = allLayers);
    std::vector<Collider2D*> overlapCircle(Vec2 centre, float radius, std::uint16_t mask = allLayers);
    /// `angle` in degrees.
    std::vector<Collider2D*> overlapBox(Vec2 centre, Vec2 size, float angle = 0, std::uint16_t mask = allLayers);

    void fixedStep() override;
    void beforeUpdate() override;
    /// Brings the world in line with the scene. Steps and queries do it themselves.
    void sync();

private:
    friend class Body2D;
    friend class Collider2D;
    friend class Joint2D;
    struct Listener;

    void add(Body2D& body);
    void remove(Body2D& body);
    void add(Collider2D& collider);
    void remove(Collider2D& collider);
    void add(Joint2D& joint);
    void remove(Joint2D& joint);
    void syncBody(Body2D& body);
    void syncCollider(Collider2D& collider);
    void syncJoint(Joint2D& joint);
    void unbuild(Collider2D& collider);
    void unbuildJoint(Joint2D& joint);
    void updateMass(Body2D& body);
    void writeBack();
    void findPairs();
    void notify();
    std::vector<Collider2D*> overlapShape(const void* shape, Vec2 centre, float angle, std::uint16_t mask);

    Scene& scene_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    b2Body* ground_ = nullptr;
    std::vector<Body2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Joint2D*> joints_;
    physics::Touches<Collider2D, Vec2> touches_;
    std::uint64_t serials_ = 0;
};

}  // namespace tembarol
