/*
 * Keeps a Box2D world in line with a scene's bodies, colliders and joints, and answers queries
 * about it. Components join when enabled and leave when disabled; in between, game code changes
 * plain fields and `sync` carries the differences over before a step or a query. `fixedStep`
 * syncs, steps, writes poses back to the objects and then tells handlers about touches, while
 * `beforeUpdate` shows poses between two steps. `placed_` and `placedAngle_` hold the pose last
 * seen on an object, so a difference from them means that game code moved it.
 */
#include "engine/physics/physics2d.h"

#include <box2d/box2d.h>

#include "core/log.h"
#include "engine/engine.h"
#include "engine/physics/box2d_values.h"

namespace tembarol {
namespace {

using physics::fromB2;
using physics::toB2;

// Box2D cannot take an endless ray.
constexpr float longestRay = 1e4f;

b2BodyType toB2(BodyKind kind) {
    switch (kind) {
        case BodyKind::Dynamic: return b2_dynamicBody;
        case BodyKind::Kinematic: return b2_kinematicBody;
        case BodyKind::Static: break;
    }
    return b2_staticBody;
}

/// Degrees about z of an object's turn in the world.
float worldAngle(const Object& object) {
    // Turns the x axis and measures where it points in the plane, leaving out its z part. A
    // quarter turn gives (0, 1), so 90.
    return angleOf(Vec2(object.worldRotation() * Vec3{1, 0, 0}));
}

Collider2D* colliderOf(b2Fixture* fixture) {
    // `syncCollider` stores this pointer as it makes the fixture, and `unbuild` destroys the
    // fixture before the collider leaves the world.
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

/// The pose of a collider's shape: `offset` and `angle` in its object, scaled, then placed on its body.
struct Placing {
    Vec2 offset, scale;
    float angle;
    Vec2 place;
    float placeAngle;

    // The scale comes after the shape's own turn. Point (1, 0) with angle 90, offset (1, 0), scale
    // (2, 2) and place (5, 0), unturned, goes to (0, 1), (1, 1), (2, 2) and ends at (7, 2).
    Vec2 operator()(Vec2 point) const { return rotated((offset + rotated(point, angle)) * scale, placeAngle) + place; }
};

/// Drops points that Box2D would take for one.
std::vector<b2Vec2> distinct(const std::vector<Vec2>& points, const Placing& placing) {
    std::vector<b2Vec2> kept;
    for (Vec2 point : points) {
        const b2Vec2 placed = toB2(placing(point));
        // Each point is measured against the last one kept, and must be more than two slops away.
        // The last point is not compared with the first here; loops do that for themselves.
        if (kept.empty() || b2DistanceSquared(kept.back(), placed) > 4 * b2_linearSlop * b2_linearSlop)
            kept.push_back(placed);
    }
    return kept;
}

/// Keeps the shape alive for as long as `CreateFixture` needs it.
struct MadeShape {
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2ChainShape chain;
    // Points at whichever member was filled in, inside this same struct, so a copy would still
    // point into the original.
    b2Shape* shape = nullptr;
};

// Answers false for what cannot be a polygon. Corners past Box2D's limit are dropped, and `Set`
// builds the convex hull of the rest, so a hollow outline is filled in.
bool polygonFrom(std::vector<b2Vec2> points, b2PolygonShape& polygon) {
    if (points.size() > b2_maxPolygonVertices) points.resize(b2_maxPolygonVertices);
    if (points.size() < 3) return false;
    // Box2D asserts on a hull with no area, so look first.
    float area = 0;
    // The sum is twice the signed area, with the last corner joined to the first: 2 for a unit
    // square, -2 if it runs clockwise. Hence the absolute value below.
    for (std::size_t i = 0; i < points.size(); ++i) area += b2Cross(points[i], points[(i + 1) % points.size()]);
    if (std::abs(area) < 1e-6f) return false;
    polygon.Set(points.data(), static_cast<int>(points.size()));
    return true;
}

// Fills in the member of `made` that suits the shape and points `made.shape` at it. On false,
// `made.shape` stays null and there is nothing to make a fixture from.
bool makeShape(const Collider2D::Shape& shape, const Placing& placing, MadeShape& made) {
    return std::visit(
        [&]<class S>(const S& form) {
            if constexpr (std::is_same_v<S, Collider2D::Box>) {
                const Vec2 h = form.size / 2.f;
                // A box goes in as four placed corners, since uneven scaling after a turn can skew
                // it. At size (2, 0) three corners are left with no area between them, and it is
                // refused.
                if (!polygonFrom(distinct({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}, placing), made.polygon))
                    return false;
                made.shape = &made.polygon;
            } else if constexpr (std::is_same_v<S, Collider2D::Circle>) {
                made.circle.m_p = toB2(placing({0, 0}));
                // A circle cannot become an ellipse, so the larger scale counts: radius 0.5 at
                // scale (1, 3) gives 1.5.
                made.circle.m_radius = form.radius * std::max(std::abs(placing.scale.x), std::abs(placing.scale.y));
                if (made.circle.m_radius <= 0) return false;
                made.shape = &made.circle;
            } else if constexpr (std::is_same_v<S, Collider2D::Polygon>) {
                if (!polygonFrom(distinct(form.corners, placing), made.polygon)) return false;
                made.shape = &made.polygon;
            } else {
                std::vector<b2Vec2> points = distinct(form.points, placing);
                // `CreateLoop` joins the last point to the first by itself. A last point that
                // repeats the first would leave an edge with no length, so it goes.
                if (form.loop && points.size() > 2 &&
                    b2DistanceSquared(points.front(), points.back()) <= 4 * b2_linearSlop * b2_linearSlop)
                    points.pop_back();
                const int count = static_cast<int>(points.size());
                if (form.loop) {
                    if (count < 3) return false;
                    made.chain.CreateLoop(points.data(), count);
                } else {
                    if (count < 2) return false;
                    // Box2D wants a neighbour beyond each end of an open chain; the end points
                    // themselves stand in.
                    made.chain.CreateChain(points.data(), count, points.front(), points.back());
                }
                made.shape = &made.chain;
            }
            return true;
        },
        shape);
}

Vec2 contactPoint(b2Contact& contact, const b2WorldManifold& manifold) {
    // Two touching points, as when a box lies flat, are reported as the one halfway between them.
    if (contact.GetManifold()->pointCount > 1) return fromB2(0.5f * (manifold.points[0] + manifold.points[1]));
    return fromB2(manifold.points[0]);
}

}  // namespace

struct Physics2D::Listener : b2ContactListener {
    struct Touch {
        Collider2D *a, *b;
        Vec2 point, normal;  ///< Box2D's normal, from a toward b.
    };
    /// Solid contacts that began during the step, kept even if they ended within it.
    std::vector<Touch> begun;

    // Runs inside the solver, while the world is locked, so it only takes notes. `findPairs` reads
    // them after the step.
    void BeginContact(b2Contact* contact) override {
        if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) return;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        begun.push_back({colliderOf(contact->GetFixtureA()), colliderOf(contact->GetFixtureB()),
                         contactPoint(*contact, manifold), fromB2(manifold.normal)});
    }
};

// --- Body2D ---

void Body2D::onEnable() {
    scene().service<Physics2D>().add(*this);
}

void Body2D::onDisable() {
    // `world_` is already null when the world went first, and then there is nothing to leave.
    if (world_) world_->remove(*this);
}

Vec2 Body2D::velocity() const {
    // Before the body has joined a world, this reads back the velocity that waits for it.
    return body_ ? fromB2(body_->GetLinearVelocity()) : pending_.velocity.value_or(Vec2{0});
}

void Body2D::setVelocity(Vec2 metresPerSecond) {
    if (!physics::checked(object(), physics::finite(metresPerSecond))) return;
    // The latest velocity asked for replaces the one waiting, whereas forces and impulses add up.
    if (!body_) return void(pending_.velocity = metresPerSecond);
    body_->SetLinearVelocity(toB2(metresPerSecond));
    // Setting zero leaves a sleeping body asleep.
    if (metresPerSecond != Vec2{0}) body_->SetAwake(true);
}

float Body2D::angularVelocity() const {
    return body_ ? glm::degrees(body_->GetAngularVelocity()) : pending_.spin.value_or(0);
}

void Body2D::setAngularVelocity(float degreesPerSecond) {
    if (!physics::checked(object(), physics::finite(degreesPerSecond))) return;
    if (!body_) return void(pending_.spin = degreesPerSecond);
    body_->SetAngularVelocity(glm::radians(degreesPerSecond));
    if (degreesPerSecond != 0) body_->SetAwake(true);
}

void Body2D::addForce(Vec2 newtons) {
    if (!physics::checked(object(), physics::finite(newtons))) return;
    if (!body_) return void(pending_.force += newtons);
    body_->ApplyForceToCenter(toB2(newtons), true);
}

void Body2D::addForceAt(Vec2 newtons, Vec2 worldPoint) {
    if (!physics::checked(object(), physics::finite(newtons, worldPoint))) return;
    // Without a Box2D body there is no centre of mass to take a torque about, so the push waits as
    // a plain force and the point is dropped.
    if (!body_) return addForce(newtons);
    body_->ApplyForce(toB2(newtons), toB2(worldPoint), true);
}

void Body2D::addTorque(float newtonMetres) {
    if (!physics::checked(object(), physics::finite(newtonMetres))) return;
    if (!body_) return void(pending_.torque += newtonMetres);
    body_->ApplyTorque(newtonMetres, true);
}

void Body2D::addImpulse(Vec2 impulse) {
    if (!physics::checked(object(), physics::finite(impulse))) return;
    if (!body_) return void(pending_.impulse += impulse);
    // A mass set this frame has not reached Box2D yet.
    if (massDirty_ || body_->GetMass() != mass) world_->updateMass(*this);
    body_->ApplyLinearImpulseToCenter(toB2(impulse), true);
}

void Body2D::addImpulseAt(Vec2 impulse, Vec2 worldPoint) {
    if (!physics::checked(object(), physics::finite(impulse, worldPoint))) return;
    if (!body_) return addImpulse(impulse);
    // With the mass just set from 1 to 4, an impulse of 8 has to give 2 m/s, not 8. A body that is
    // not dynamic weighs 0 in Box2D, so it usually comes here too, and `updateMass` leaves it
    // alone.
    if (massDirty_ || body_->GetMass() != mass) world_->updateMass(*this);
    body_->ApplyLinearImpulse(toB2(impulse), toB2(worldPoint), true);
}

bool Body2D::asleep() const {
    // A body outside a world counts as awake.
    return body_ && !body_->IsAwake();
}

void Body2D::wakeUp() {
    if (body_) body_->SetAwake(true);
}

Vec2 Body2D::worldCentreOfMass() const {
    return body_ ? fromB2(body_->GetWorldCenter()) : Vec2(object().worldPosition());
}

// --- Collider2D ---

Collider2D::Collider2D() : shape(Box{}) {}

void Collider2D::onEnable() {
    scene().service<Physics2D>().add(*this);
}

void Collider2D::onDisable() {
    if (world_) world_->remove(*this);
}

Rect Collider2D::bounds() const {
    if (!fixture_) return {};
    b2AABB box = fixture_->GetAABB(0);
    // A chain has one box for each edge, so they are joined into one.
    for (int child = 1; child < fixture_->GetShape()->GetChildCount(); ++child) box.Combine(fixture_->GetAABB(child));
    return Rect::between(fromB2(box.lowerBound), fromB2(box.upperBound));
}

// --- Physics2D ---

Physics2D::Physics2D(Scene& scene)
    : scene_(scene), world_(std::make_unique<b2World>(toB2(gravity))), listener_(std::make_unique<Listener>()) {
    world_->SetContactListener(listener_.get());
    // The default definition is a static body at the origin. Joints without a connected body are
    // fastened to it.
    b2BodyDef def;
    ground_ = world_->CreateBody(&def);
    // Kept objects outlive the world of the scene they came from: they join this one.
    for (Body2D* body : scene.findAll<Body2D>())
        if (body->active()) add(*body);
    // Bodies went first, because a collider looks for one that is already in this world. Otherwise
    // it would get a static body of its own and be rebuilt at the next sync.
    for (Collider2D* collider : scene.findAll<Collider2D>())
        if (collider->active()) add(*collider);
    for (Joint2D* joint : scene.findAll<Joint2D>())
        if (joint->active()) add(*joint);
}

// The Box2D world frees its own bodies, fixtures and joints, so here the components just let go of
// their pointers. With `world_` null they can be disabled later or join another world.
Physics2D::~Physics2D() {
    for (Joint2D* joint : joints_) joint->world_ = nullptr, joint->joint_ = nullptr;
    for (Collider2D* collider : colliders_) {
        collider->world_ = nullptr;
        collider->fixture_ = nullptr;
        collider->anchor_ = nullptr;
        collider->built_.reset();
    }
    for (Body2D* body : bodies_) body->world_ = nullptr, body->body_ = nullptr, body->massDirty_ = true;
}

void Physics2D::add(Body2D& body) {
    // The constructor adds the active bodies it finds, and `onEnable` adds too; the second call
    // does nothing.
    if (body.world_ == this) return;
    b2BodyDef def;
    def.type = toB2(body.kind);
    // Both poses start out the same, so that the body is not shown gliding in from elsewhere.
    body.placed_ = body.before_ = Vec2(body.object().worldPosition());
    body.placedAngle_ = body.angleBefore_ = worldAngle(body.object());
    def.position = toB2(body.placed_);
    def.angle = glm::radians(body.placedAngle_);
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
    body.body_ = world_->CreateBody(&def);
    body.world_ = this;
    bodies_.push_back(&body);
    // Has to come before what is pending is handed on, so that a waiting impulse meets the right
    // mass.
    updateMass(body);

    // `body_` and `world_` are set by now. Without them these calls would put everything back into
    // `pending_`.
    body.pending_.handTo(body);
}

// Takes the body's fixtures and joints apart before the body goes, since `DestroyBody` frees them
// and would leave the components with dangling pointers. The next sync puts the colliders on
// another body above them, or on one of their own.
void Physics2D::remove(Body2D& body) {
    for (Collider2D* collider : colliders_)
        if (collider->built_ && collider->built_->body == &body) unbuild(*collider);
    for (Joint2D* joint : joints_) {
        if (!joint->joint_) continue;
        const bool own = joint->joint_->GetBodyA() == body.body_ || joint->joint_->GetBodyB() == body.body_;
        if (!own) continue;
        unbuildJoint(*joint);
        // A joint on another object has lost its partner and must not be rebuilt against the
        // ground, so it waits until it is enabled again. A joint on this body's own object may be
        // rebuilt when a body is back.
        joint->orphaned_ = &joint->object() != &body.object();
    }
    world_->DestroyBody(body.body_);
    body.body_ = nullptr;
    body.world_ = nullptr;
    std::erase(bodies_, &body);
}

void Physics2D::add(Collider2D& collider) {
    if (collider.world_ == this) return;
    collider.world_ = this;
    // Serials rise in order of joining. They name the collider in touching pairs and settle the
    // order of query results.
    collider.serial_ = ++serials_;
    colliders_.push_back(&collider);
    // Built at once rather than at the next sync, so the fixture is there as soon as the collider
    // is enabled.
    syncCollider(collider);
}

void Physics2D::remove(Collider2D& collider) {
    unbuild(collider);
    // Its touches are dropped without an exit being told.
    touches_.forget(collider);
    collider.world_ = nullptr;
    std::erase(colliders_, &collider);
}

// The joint is merely listed here. `syncJoint` makes it once the bodies it needs are in the world,
// whichever was enabled first.
void Physics2D::add(Joint2D& joint) {
    if (joint.world_ == this) return;
    joint.world_ = this;
    joints_.push_back(&joint);
}

void Physics2D::remove(Joint2D& joint) {
    unbuildJoint(joint);
    joint.world_ = nullptr;
    std::erase(joints_, &joint);
}

void Physics2D::unbuild(Collider2D& collider) {
    // A fixture on a `Body2D` is destroyed by itself, and the body's inertia has to be worked out
    // again without it.
    if (collider.fixture_ && collider.built_ && collider.built_->body) {
        Body2D& body = *collider.built_->body;
        body.body_->DestroyFixture(collider.fixture_);
        body.massDirty_ = true;
    }
    // A collider with no body has a static one of its own, which takes its fixture along.
    if (collider.anchor_) world_->DestroyBody(collider.anchor_);
    collider.fixture_ = nullptr;
    collider.anchor_ = nullptr;
    collider.built_.reset();
    collider.bodyObject_ = nullptr;
}

void Physics2D::unbuildJoint(Joint2D& joint) {
    if (joint.joint_) world_->DestroyJoint(joint.joint_);
    joint.joint_ = nullptr;
}

// The order matters: colliders are fastened to bodies, and change their mass data, so they come
// after bodies and before masses.
void Physics2D::sync() {
    for (std::size_t i = 0; i < bodies_.size(); ++i) syncBody(*bodies_[i]);
    for (std::size_t i = 0; i < colliders_.size(); ++i) syncCollider(*colliders_[i]);
    for (Body2D* body : bodies_)
        if (body->massDirty_) updateMass(*body);
    // Joints come last, as some work out their stiffness from the masses of their bodies.
    for (std::size_t i = 0; i < joints_.size(); ++i) syncJoint(*joints_[i]);
}

void Physics2D::syncBody(Body2D& body) {
    b2Body& b = *body.body_;
    // Changing the type or the fixed rotation makes Box2D recompute mass from density, so ours has
    // to be set again.
    if (b.GetType() != toB2(body.kind)) b.SetType(toB2(body.kind)), body.massDirty_ = true;
    if (b.IsFixedRotation() != body.freezeRotation) b.SetFixedRotation(body.freezeRotation), body.massDirty_ = true;
    if (b.IsSleepingAllowed() != body.canSleep) b.SetSleepingAllowed(body.canSleep);
    if (b.IsBullet() != body.continuous) b.SetBullet(body.continuous);
    // Static and kinematic bodies weigh 0 in Box2D; without the check on the kind they would be
    // marked at each sync.
    if (std::abs(b.GetMass() - body.mass) > 1e-6f && body.kind == BodyKind::Dynamic) body.massDirty_ = true;
    b.SetGravityScale(body.gravityScale);
    b.SetLinearDamping(body.drag);
    b.SetAngularDamping(body.angularDrag);

    // Game code moved the object, or its parent: the body jumps there.
    const Vec2 place = Vec2(body.object().worldPosition());
    const float angle = worldAngle(body.object());
    // An exact comparison will do, because `placed_` was read back from the object and not
    // computed.
    const bool moved = place != body.placed_ || angle != body.placedAngle_;
    if (moved && physics::finite(place, angle)) {
        // What game code left as it was shown keeps the body's own value, as it may have been shown between steps.
        const b2Vec2 now = b.GetPosition();
        // Say the object is shown at x = 2.9 on its way to the body's 3, and game code sets y to
        // 5. The body goes to (3, 5), not back to 2.9.
        const Vec2 target{place.x != body.placed_.x ? place.x : now.x, place.y != body.placed_.y ? place.y : now.y};
        const float turn = angle != body.placedAngle_ ? angle : glm::degrees(b.GetAngle());
        b.SetTransform(toB2(target), glm::radians(turn));
        // A sleeping body would otherwise hang where it was put.
        b.SetAwake(true);
        // Records what the object shows, not `target`, so that the next sync sees no move.
        body.placed_ = place;
        body.placedAngle_ = angle;
        // Anything else that game code moves jumps.
        if (body.kind != BodyKind::Kinematic) body.before_ = target, body.angleBefore_ = turn;
    }
    // Speed along a frozen axis is dropped before the step. What contacts add during the step is
    // undone in `writeBack`.
    b2Vec2 velocity = b.GetLinearVelocity();
    if (body.freezeX) velocity.x = 0;
    if (body.freezeY) velocity.y = 0;
    b.SetLinearVelocity(velocity);
}

// Gives the body the mass in its field whatever the size of its colliders, and keeps the centre
// and the spread of mass that they imply.
void Physics2D::updateMass(Body2D& body) {
    body.massDirty_ = false;
    b2Body& b = *body.body_;
    if (b.GetType() != b2_dynamicBody) return;
    b.ResetMassData();
    b2MassData data;
    b.GetMassData(&data);
    // The floor keeps a mass of 0 or less from reaching the solver.
    const float mass = std::max(body.mass, 1e-4f);
    if (data.mass > 0) {
        // Inertia grows in step with mass: if the fixtures come to 2 kg and the body is to weigh
        // 10, it is multiplied by 5.
        data.I *= mass / data.mass;
    } else {
        // With no solid collider there is nothing to go by. Mass 2 gets an inertia of 0.2, so that
        // torque can still turn the body.
        data.center.SetZero();
        data.I = mass * 0.1f;
    }
    data.mass = mass;
    b.SetMassData(&data);
}

void Physics2D::syncCollider(Collider2D& collider) {
    Object& object = collider.object();
    Body2D* body = object.getInParents<Body2D>();
    // Passes over bodies that are not in this world, such as disabled ones, up to the nearest that
    // is.
    while (body && body->world_ != this)
        body = body->object().parent() ? body->object().parent()->getInParents<Body2D>() : nullptr;

    // A record of all that the fixture is made from. While it equals the one from the last build
    // there is nothing to do; otherwise the fixture is moved or made anew.
    Collider2D::Built wanted{collider.shape,
                             collider.offset,
                             glm::abs(Vec2(object.worldScale())),
                             collider.angle,
                             body,
                             {},
                             0,
                             collider.trigger,
                             collider.friction,
                             collider.bounciness,
                             collider.bounceThreshold,
                             collider.layer,
                             collider.mask};
    const Vec2 place = Vec2(object.worldPosition());
    const float angle = worldAngle(object);
    // A pose that is not finite is left out, and the collider stays as it was last built.
    if (!physics::finite(place, angle, wanted.scale)) return;
    if (body) {
        const Object& carrier = body->object();
        // The place in the body's own frame. With the body at (10, 0) turned by 90 and the
        // collider at (10, 2), the difference (0, 2) turns back to (2, 0).
        wanted.place = rotated(place - Vec2(carrier.worldPosition()), -worldAngle(carrier));
        wanted.placeAngle = angle - worldAngle(carrier);
    } else {
        wanted.place = place;
        wanted.placeAngle = angle;
    }
    if (collider.built_ && *collider.built_ == wanted) return;

    // A collider of its own that has only moved keeps its fixture.
    if (collider.built_ && !body && collider.anchor_) {
        // With the new pose put into the old record, equality means that nothing but the pose has
        // changed.
        Collider2D::Built moved = *collider.built_;
        moved.place = wanted.place;
        moved.placeAngle = wanted.placeAngle;
        if (moved == wanted) {
            collider.anchor_->SetTransform(toB2(place), glm::radians(angle));
            collider.built_ = wanted;
            return;
        }
    }

    unbuild(collider);
    // Recorded even if no shape comes of it, so that a collider without area is not tried again
    // until something about it changes.
    collider.built_ = wanted;
    b2Body* carrier = body ? body->body_ : nullptr;
    Placing placing{collider.offset, wanted.scale, collider.angle, wanted.place, wanted.placeAngle};
    if (!carrier) {
        b2BodyDef def;
        def.position = toB2(place);
        def.angle = glm::radians(angle);
        carrier = collider.anchor_ = world_->CreateBody(&def);
        // The static body carries the pose, so the shape must not have it as well. This is also
        // what lets a later move go through `SetTransform` alone.
        placing.place = {0, 0};
        placing.placeAngle = 0;
    }
    MadeShape made;
    if (!makeShape(collider.shape, placing, made)) {
        // Too small or flat to collide: it waits until it grows.
        log::debug("The collider of '{}' has no area.", object.path());
        return;
    }
    b2FixtureDef def;
    def.shape = made.shape;
    // Triggers add no mass. Among solid colliders just the proportions count, as `updateMass`
    // scales the total.
    def.density = collider.trigger ? 0 : 1;
    def.friction = collider.friction;
    def.restitution = collider.bounciness;
    def.restitutionThreshold = collider.bounceThreshold;
    def.isSensor = collider.trigger;
    def.filter.categoryBits = collider.layerBit();
    def.filter.maskBits = collider.mask;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    // `CreateFixture` copies the shape, so `made` may go when this returns.
    collider.fixture_ = carrier->CreateFixture(&def);
    collider.bodyObject_ = body ? &body->object() : nullptr;
    if (body) body->massDirty_ = true;
}

void Physics2D::syncJoint(Joint2D& joint) {
    if (!joint.joint_ && !joint.orphaned_) {
        Body2D* self = joint.object().get<Body2D>();
        Body2D* other = joint.connected.get();
        // The joint waits for its own body and, if one is connected, for that one too.
        const bool ready = self && self->body_ && (!other || other->body_);
        if (ready) {
            guarded([&] { joint.joint_ = joint.make(*world_, *self->body_, other ? *other->body_ : *ground_); });
            if (other && !joint.connected) joint.orphaned_ = true;
        }
    }
    // Also runs straight after `make`, which leaves some fields to `refresh`.
    if (joint.joint_) guarded([&] { joint.refresh(); });
}

void Physics2D::fixedStep() {
    // Before `sync`, so that a kinematic body that game code moves is shown going there smoothly.
    for (Body2D* body : bodies_) {
        // Where this step starts from; `beforeUpdate` shows the object on its way from here.
        body->before_ = fromB2(body->body_->GetPosition());
        body->angleBefore_ = glm::degrees(body->body_->GetAngle());
    }
    sync();
    world_->SetGravity(toB2(gravity));
    // Clears the notes of the last step, whose colliders may be gone by now.
    listener_->begun.clear();
    world_->Step(Time::fixedDelta, velocityIterations, positionIterations);
    // Objects get their new poses before handlers run, and pairs are gathered before handlers can
    // destroy colliders.
    writeBack();
    findPairs();
    notify();
}

// Shows each moving body between its last two poses without touching the simulation. Going from x
// = 0 to x = 10, a progress of 0.25 shows it at 2.5.
void Physics2D::beforeUpdate() {
    const float progress = scene_.engine().stepProgress();
    for (Body2D* body : bodies_) {
        const b2Body& b = *body->body_;
        // Without interpolation the pose from `writeBack` stands.
        if (!body->interpolate || b.GetType() == b2_staticBody) continue;
        // A coordinate that game code has changed since stays as it was put; the body jumps there at the next step.
        Object& object = body->object();
        const Vec2 shown = Vec2(object.worldPosition());
        const float shownAngle = worldAngle(object);
        const Vec2 between = lerp(body->before_, fromB2(b.GetPosition()), progress);
        const float angleBefore = body->angleBefore_;
        const float angleBetweenSteps = angleBefore + angleBetween(angleBefore, glm::degrees(b.GetAngle())) * progress;
        // Compared axis by axis, so that game code may set x while y goes on being smoothed.
        const glm::bvec2 untouched{shown.x == body->placed_.x, shown.y == body->placed_.y};
        const bool turnUntouched = shownAngle == body->placedAngle_;
        // The mix takes the smoothed value where the axis is untouched and keeps the shown one
        // elsewhere. Depth is left alone.
        object.setWorldPosition({glm::mix(shown, between, Vec2(untouched)), object.worldPosition().z});
        if (turnUntouched) object.setWorldRotation(angleAxis(angleBetweenSteps, {0, 0, 1}));
        const Vec2 now = Vec2(object.worldPosition());
        // An axis that game code changed is not recorded. It keeps differing from `placed_`, which
        // is how the next `syncBody` learns of the move.
        for (int axis = 0; axis < 2; ++axis)
            if (untouched[axis]) body->placed_[axis] = now[axis];
        if (turnUntouched) body->placedAngle_ = worldAngle(object);
    }
}

void Physics2D::writeBack() {
    for (Body2D* body : bodies_) {
        b2Body& b = *body->body_;
        if (b.GetType() == b2_staticBody) continue;
        b2Vec2 place = b.GetPosition();
        if (body->freezeX || body->freezeY) {
            // Puts back what contacts pushed along a frozen axis during the step.
            if (body->freezeX) place.x = body->placed_.x;
            if (body->freezeY) place.y = body->placed_.y;
            b.SetTransform(place, b.GetAngle());
        }
        Object& object = body->object();
        object.setWorldPosition({fromB2(place), object.worldPosition().z});
        object.setWorldRotation(angleAxis(glm::degrees(b.GetAngle()), {0, 0, 1}));
        // Read back, so that rounding in the parents' matrices is not taken for a move.
        body->placed_ = Vec2(object.worldPosition());
        body->placedAngle_ = worldAngle(object);
    }
}

// Records this step's touches in `touches_`, which works out from them what began, went on or
// ended. Pairs are keyed by their two colliders, so one recorded twice still counts once.
void Physics2D::findPairs() {
    touches_.beginStep();
    const auto touch = [&](Collider2D* a, Collider2D* b, bool trigger, Vec2 point, Vec2 normal) {
        touches_.touch(a, b, trigger, point, normal);
    };
    for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also lists pairs whose boxes are near each other but whose shapes do not touch.
        if (!contact->IsTouching() || contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor())
            continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal runs from A to B; ours from b toward a.
        touch(colliderOf(contact->GetFixtureA()), colliderOf(contact->GetFixtureB()), false,
              contactPoint(*contact, manifold), -fromB2(manifold.normal));
    }
    // A contact that began and ended within the step is recorded here, so it enters now and,
    // unless renewed, exits at the next step.
    for (const Listener::Touch& begun : listener_->begun) touch(begun.a, begun.b, false, begun.point, -begun.normal);

    // Box2D pairs a sensor only with dynamic bodies; triggers here meet anything, so look for them directly.
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* fixture) override { return found.push_back(fixture), true; }
    };
    for (Collider2D* collider : colliders_) {
        if (!collider->fixture_ || !collider->trigger) continue;
        b2Fixture& mine = *collider->fixture_;
        Query query;
        // The boxes give a rough choice, which the overlap test below narrows down. A chain may
        // turn up several times, once for each edge.
        for (int child = 0; child < mine.GetShape()->GetChildCount(); ++child)
            world_->QueryAABB(&query, mine.GetAABB(child));
        for (b2Fixture* theirs : query.found) {
            Collider2D* other = colliderOf(theirs);
            // Colliders of one body do not trigger each other, and both masks have to agree.
            if (theirs == &mine || theirs->GetBody() == mine.GetBody() || !collider->meets(*other)) continue;
            bool overlap = false;
            // The first overlap between two children is enough.
            for (int i = 0; i < mine.GetShape()->GetChildCount() && !overlap; ++i)
                for (int j = 0; j < theirs->GetShape()->GetChildCount() && !overlap; ++j)
                    overlap = b2TestOverlap(mine.GetShape(), i, theirs->GetShape(), j, mine.GetBody()->GetTransform(),
                                            theirs->GetBody()->GetTransform());
            if (!overlap) continue;
            // An overlap has no contact point, so one is made up. With centres at (0, 0) for the
            // trigger and (4, 0) for the other, the point is (2, 0) and the normal (-1, 0), toward
            // the trigger.
            const Vec2 here = collider->bounds().centre(), there = other->bounds().centre();
            touch(collider, other, true, (here + there) / 2.f, normalized(here - there));
        }
    }
}

void Physics2D::notify() {
    // Takes in the body's spin, so a point on the rim of a wheel moves even if its centre does
    // not. With no fixture it is zero.
    const auto velocityAt = [](const Collider2D& collider, Vec2 point) {
        const b2Body* body = collider.fixture_ ? collider.fixture_->GetBody() : nullptr;
        return body ? fromB2(body->GetLinearVelocityFromWorldPoint(toB2(point))) : Vec2{0};
    };
    // An earlier handler in the same round may have destroyed or disabled a collider, so this is
    // asked again for each delivery.
    const auto present = [this](const Ref<Collider2D>& collider) {
        return collider && collider->world_ == this && !collider->object().destroyed();
    };
    // `endStep` hands over a list of its own, so handlers may change the touches. The velocities
    // are those after the step, with any bounce already in them.
    physics::deliverAll(touches_.endStep(), present, [&](const auto& pair) {
        const Vec2 relative = velocityAt(*pair.a, pair.point) - velocityAt(*pair.b, pair.point);
        return physics::Meeting{
            {pair.point, pair.a->object().worldPosition().z}, Vec3{pair.normal, 0}, Vec3{relative, 0}};
    });
}

// --- Queries ---

std::vector<RayHit2D> Physics2D::rayCastAll(Vec2 origin, Vec2 direction, float distance, std::uint16_t mask,
                                            bool hitTriggers) {
    // Game code may have moved objects since the last step, and the ray should meet them where
    // they are now.
    sync();
    struct Cast : b2RayCastCallback {
        std::uint16_t mask;
        bool triggers;
        float length;
        // Keeps one hit for each collider, the nearest, as a chain can be crossed at several
        // edges.
        std::map<Collider2D*, RayHit2D> nearest;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            Collider2D* collider = colliderOf(fixture);
            // -1 tells Box2D to pass over this fixture and carry on.
            if ((collider->layerBit() & mask) == 0 || (collider->trigger && !triggers)) return -1;
            const RayHit2D hit{collider, fromB2(point), fromB2(normal), fraction * length};
            auto [at, made] = nearest.try_emplace(collider, hit);
            if (!made && hit.distance < at->second.distance) at->second = hit;
            // 1 keeps the ray at full length. Returning the fraction would cut it off at this hit
            // and lose those behind it.
            return 1;
        }
    };
    Cast cast;
    cast.mask = mask;
    cast.triggers = hitTriggers;
    cast.length = std::min(distance, longestRay);
    direction = normalized(direction);
    // Without a direction there is no ray, so it hits nothing.
    if (direction == Vec2{0}) return {};
    world_->RayCast(&cast, toB2(origin), toB2(origin + direction * cast.length));
    std::vector<RayHit2D> hits;
    for (const auto& entry : cast.nearest) hits.push_back(entry.second);
    // The map is ordered by address, which varies from run to run. Distance and then serial give
    // the same order each time.
    std::ranges::sort(hits, [](const RayHit2D& a, const RayHit2D& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider->serial_ < b.collider->serial_;
    });
    return hits;
}

std::optional<RayHit2D> Physics2D::rayCast(Vec2 origin, Vec2 direction, float distance, std::uint16_t mask,
                                           bool hitTriggers) {
    // The nearest comes first in the sorted list.
    std::vector<RayHit2D> hits = rayCastAll(origin, direction, distance, mask, hitTriggers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

// Finds the colliders that overlap a single-child Box2D shape, triggers among them, in the order
// they joined. The shape comes as a plain address so that the declaration needs no Box2D type.
std::vector<Collider2D*> Physics2D::overlapShape(const void* shapeAddress, Vec2 centre, float angle,
                                                 std::uint16_t mask) {
    sync();
    const auto& shape = *static_cast<const b2Shape*>(shapeAddress);
    const b2Transform pose(toB2(centre), b2Rot(glm::radians(angle)));
    b2AABB box;
    shape.ComputeAABB(&box, pose, 0);
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* fixture) override { return found.push_back(fixture), true; }
    } query;
    world_->QueryAABB(&query, box);
    std::vector<Collider2D*> hits;
    for (b2Fixture* fixture : query.found) {
        Collider2D* collider = colliderOf(fixture);
        // The box query may report a chain several times; one that is already a hit is not tested
        // again.
        if ((collider->layerBit() & mask) == 0 || std::ranges::count(hits, collider)) continue;
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            if (!b2TestOverlap(&shape, 0, fixture->GetShape(), child, pose, fixture->GetBody()->GetTransform()))
                continue;
            hits.push_back(collider);
            break;
        }
    }
    std::ranges::sort(hits, [](const Collider2D* a, const Collider2D* b) { return a->serial_ < b->serial_; });
    return hits;
}

std::vector<Collider2D*> Physics2D::overlapPoint(Vec2 point, std::uint16_t mask) {
    // A point has no area, so a circle one slop in radius stands in for it.
    return overlapCircle(point, b2_linearSlop, mask);
}

std::vector<Collider2D*> Physics2D::overlapCircle(Vec2 centre, float radius, std::uint16_t mask) {
    b2CircleShape circle;
    circle.m_radius = std::max(radius, b2_linearSlop);
    return overlapShape(&circle, centre, 0, mask);
}

std::vector<Collider2D*> Physics2D::overlapBox(Vec2 centre, Vec2 size, float angle, std::uint16_t mask) {
    b2PolygonShape box;
    // `SetAsBox` takes half sizes: a box of (2, 1) goes in as 1 and 0.5. The floor keeps a flat
    // box from having no area.
    box.SetAsBox(std::max(size.x / 2, b2_linearSlop), std::max(size.y / 2, b2_linearSlop));
    return overlapShape(&box, centre, angle, mask);
}

}  // namespace tembarol
