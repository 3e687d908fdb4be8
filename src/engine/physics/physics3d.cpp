/*
 * Runs a scene's rigid bodies, colliders, character controllers and joints in a Bullet world and
 * copies the results back to the objects. `sync` compares the scene with what was last built and
 * changes only what differs, so game code can set fields and transforms freely; steps, queries and
 * controller moves call it first. A fixed step then runs sync, the Bullet step, `sweepBack`,
 * `writeBack`, `findPairs` and `notify`, in that order, and `beforeUpdate` shows poses between
 * steps. A body is one Bullet rigid body with a compound shape that holds its solid colliders,
 * while triggers and colliders without a body are collision objects of their own. User pointers
 * lead from Bullet back to the engine: a `Link` on collision objects, a `Collider` on shapes. The
 * pose last written to an object is kept in `placed_`, and any difference from it counts as a move
 * by game code.
 */
#include "engine/physics/physics3d.h"

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>

#include "core/log.h"
#include "engine/engine.h"
#include "engine/physics/bullet_values.h"

namespace tembarol {
namespace {

using physics::fromBt;
using physics::pose;
using physics::toBt;

// Bullet cannot take an endless ray.
constexpr float longestRay = 1e4f;
/// Solids this close count as touching; Bullet keeps contact points a little before they touch.
constexpr float touchingGap = 0.005f;
/// The user pointer of a body's core shape, which meets nothing.
int coreMark;

// The user pointer of a collision object is a `Link`, that of a shape is a `Collider`; mixing them
// up would cast to the wrong type. A query's probe has no link, so callers must expect null.
physics::Link* linkOf(const btCollisionObject* object) {
    return static_cast<physics::Link*>(object->getUserPointer());
}

/// The collider a shape stands for; null for a body's core and for shapes that queries make.
Collider* colliderOfShape(const btCollisionShape* shape) {
    // The pointer was stored as a `Collider*`, not as the derived class, so casting it back to
    // `Collider*` is exact.
    void* mark = shape->getUserPointer();
    return mark == &coreMark ? nullptr : static_cast<Collider*>(mark);
}

/// The collider that a contact or hit on `object` names; `child` is the part of a body's shape.
Collider* colliderAt(const btCollisionObject* object, int child) {
    const physics::Link* link = linkOf(object);
    if (!link) return nullptr;
    // An object that stands for one collider names it in its link, whatever `child` is; for a mesh
    // the index is a triangle, not a child.
    if (link->collider) return link->collider;
    const auto* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
    // Child 0 of a body is its core, which gives null through `colliderOfShape`, and so does an
    // index outside the compound.
    if (child < 0 || child >= compound->getNumChildShapes()) return nullptr;
    return colliderOfShape(compound->getChildShape(child));
}

// Like `colliderAt`, but for callbacks that hand over a wrapper, whose shape is already the child
// that met. The link is asked first because the wrapper of a mesh may hold a bare triangle, which
// has no user pointer.
Collider* colliderOf(const btCollisionObjectWrapper* wrapper) {
    const physics::Link* link = linkOf(wrapper->getCollisionObject());
    if (link && link->collider) return link->collider;
    return colliderOfShape(wrapper->getCollisionShape());
}

// Anything that is not a rigid body counts as still, character controllers included. Bullet wants
// the point relative to the centre of mass, so that spin adds its share.
btVector3 velocityAt(const btCollisionObject* object, const btVector3& point) {
    const btRigidBody* body = btRigidBody::upcast(object);
    return body ? body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition()) : btVector3(0, 0, 0);
}

/// Mixes the two colliders' surfaces for a new contact point, as Bullet knows only one surface per body.
bool mixMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                  const btCollisionObjectWrapper* second, int, int) {
    // Bullet calls this when a contact point is added and at least one side has the custom
    // material flag, which `add`, `syncCollider` and `syncController` set.
    const Collider* a = colliderOf(first);
    const Collider* b = colliderOf(second);
    if (!a || !b) return false;
    // The geometric mean lets one slippery side win: 0.4 and 0.9 give 0.6, and 0 with anything
    // gives 0. Negative friction is cut to 0 first, as the root of a negative product would be
    // NaN.
    point.m_combinedFriction = std::sqrt(std::max(a->friction, 0.f) * std::max(b->friction, 0.f));
    // The bouncier side wins, so a rubber ball bounces on a floor with bounciness 0.
    point.m_combinedRestitution = std::max(a->bounciness, b->bounciness);
    const btVector3 relative = velocityAt(first->getCollisionObject(), point.getPositionWorldOnA()) -
                               velocityAt(second->getCollisionObject(), point.getPositionWorldOnB());
    // The speed along the normal must reach the lower of the two thresholds, or the contact does
    // not bounce. With thresholds 1 and 2, a meeting at 0.8 stays dead and one at 1.5 bounces.
    if (std::abs(relative.dot(point.m_normalWorldOnB)) < std::min(a->bounceThreshold, b->bounceThreshold))
        point.m_combinedRestitution = 0;
    return false;
}

/// Parts of two bodies meet when their layers let them; a query's shape, which has no collider, meets all.
bool partsMeet(const btCollisionShape* first, const btCollisionShape* second) {
    // This is where layers are decided for colliders on bodies, as the body itself is in the
    // broadphase on all layers. The core is turned away first, since `colliderOfShape` gives null
    // for it and null would meet everything.
    if (first->getUserPointer() == &coreMark || second->getUserPointer() == &coreMark) return false;
    const Collider* a = colliderOfShape(first);
    const Collider* b = colliderOfShape(second);
    return !a || !b || a->meets(*b);
}

// Decides which pairs get as far as the narrow phase. It takes the place of Bullet's own test of
// groups and masks, so it has to make that test itself.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        if ((first->m_collisionFilterGroup & second->m_collisionFilterMask) == 0 ||
            (second->m_collisionFilterGroup & first->m_collisionFilterMask) == 0)
            return false;
        const auto* a = static_cast<const btCollisionObject*>(first->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(second->m_clientObject);
        // Two solids that stay put have nothing to say to each other.
        const auto fixed = [](const btCollisionObject* o) { return o->isStaticObject() && o->hasContactResponse(); };
        // A trigger has no contact response and so is not `fixed`: it still pairs with static
        // ground and with other triggers.
        if (fixed(a) && fixed(b)) return false;
        const physics::Link* linkA = linkOf(a);
        const physics::Link* linkB = linkOf(b);
        // Two things carried by the same body do not meet, such as a body and its own trigger. A
        // null carrier does not count as a match, or all colliders without a body would ignore
        // each other.
        return !(linkA && linkB && linkA->carrier && linkA->carrier == linkB->carrier);
    }
};

/// A shape in Bullet's terms, scaled; null when it has no size.
std::unique_ptr<btCollisionShape> makeShape(const Collider3D::Shape& shape, Vec3 scale, bool onBody,
                                            std::unique_ptr<btTriangleMesh>& triangles) {
    // The scale goes into the points themselves. The bounds are worked out once after the last
    // point instead of after each one, so `recalcLocalAabb` must not be left out.
    const auto hull = [&](const auto& points) -> std::unique_ptr<btCollisionShape> {
        if (points.empty()) return nullptr;
        auto made = std::make_unique<btConvexHullShape>();
        for (const Vec3& point : points) made->addPoint(toBt(point * scale), false);
        made->recalcLocalAabb();
        made->setMargin(0.01f);
        return made;
    };
    // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1,
    // 2, 1) becomes 1.
    const float widest = std::max({scale.x, scale.y, scale.z});
    return std::visit(
        [&]<class S>(const S& form) -> std::unique_ptr<btCollisionShape> {
            if constexpr (std::is_same_v<S, Collider3D::Box>) {
                const Vec3 half = glm::abs(form.size * scale) / 2.f;
                const float thinnest = std::min({half.x, half.y, half.z});
                // Half extents this small count as no size, and the caller leaves the collider
                // without a shape.
                if (thinnest <= 1e-4f) return nullptr;
                auto box = std::make_unique<btBoxShape>(toBt(half));
                // Bullet keeps a box's margin inside its half extents, so the margin has to stay
                // below the thinnest one. A plate 0.04 thick has a half extent of 0.02 and gets a
                // margin of 0.005.
                box->setMargin(std::min(0.04f, thinnest / 4));
                return box;
            } else if constexpr (std::is_same_v<S, Collider3D::Sphere>) {
                if (form.radius * widest <= 0) return nullptr;
                return std::make_unique<btSphereShape>(form.radius * widest);
            } else if constexpr (std::is_same_v<S, Collider3D::Capsule>) {
                // The capsule stands along y, so only x and z widen it, and the larger of the two
                // counts.
                const float radius = form.radius * std::max(scale.x, scale.z);
                if (radius <= 0) return nullptr;
                // `height` includes the round ends, while Bullet takes the length between their
                // centres: height 2 with radius 0.5 gives 1. A height below twice the radius gives
                // 0, which is a ball.
                return std::make_unique<btCapsuleShape>(radius, std::max(form.height * scale.y - 2 * radius, 0.f));
            } else if constexpr (std::is_same_v<S, Collider3D::Convex>) {
                return hull(form.points);
            } else {
                if (!form.mesh || form.mesh->indices.size() < 3) return nullptr;
                // Bullet's triangle mesh shape is for things that do not move by simulation, so on
                // a body the mesh becomes the hull of its vertices, and hollows are filled.
                if (onBody) {
                    std::vector<Vec3> points;
                    for (const Mesh::Vertex& vertex : form.mesh->vertices) points.push_back(vertex.position);
                    return hull(points);
                }
                // The mesh shape only points to these triangles, so they go out to the caller, who
                // must keep them as long as the shape.
                triangles = std::make_unique<btTriangleMesh>();
                const auto& vertices = form.mesh->vertices;
                const auto& indices = form.mesh->indices;
                // One or two indices left over at the end are dropped: 7 indices make 2 triangles.
                for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
                    triangles->addTriangle(toBt(vertices[indices[i]].position * scale),
                                           toBt(vertices[indices[i + 1]].position * scale),
                                           toBt(vertices[indices[i + 2]].position * scale));
                return std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
            }
        },
        shape);
}

}  // namespace

// The Bullet world and what it runs on. The world holds pointers to the configuration, dispatcher,
// broadphase and solver, so they are declared before it: members are built in this order and
// destroyed in reverse.
struct Physics3D::Parts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    Parts() {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Bounce thresholds are the colliders' own, applied as contacts are made.
        world.getSolverInfo().m_restitutionVelocityThreshold = 0;
        // Push overlapping solids apart without adding to their speed, however shallow the overlap.
        world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
        // These two callbacks are globals of Bullet, shared by all worlds in the process. Setting
        // them again for another scene's world changes nothing, as both functions keep no state.
        gContactAddedCallback = mixMaterials;
        gCompoundChildShapePairCallback = partsMeet;
    }
};

// --- Body3D ---

Body3D::Body3D(BodyKind kind) : BodySettings{kind} {}

// Defined here because the Bullet types that its members own are complete here.
Body3D::~Body3D() = default;

void Body3D::onEnable() {
    // Asking for the service may create it, and its constructor adds the active bodies it finds.
    // `add` therefore returns at once for a body that already has this world.
    scene().service<Physics3D>().add(*this);
}

void Body3D::onDisable() {
    // The world clears `world_` on everything it held when it is destroyed, so a body that
    // outlives it has nothing to leave.
    if (world_) world_->remove(*this);
}

Vec3 Body3D::velocity() const {
    // Before the Bullet body exists, this answers with the velocity that was asked for, so a set
    // followed by a get agrees.
    return body_ ? fromBt(body_->getLinearVelocity()) : pending_.velocity.value_or(Vec3{0});
}

void Body3D::setVelocity(Vec3 metresPerSecond) {
    // A velocity that is not finite is refused here, as a NaN in one body would spread to what it
    // touches.
    if (!physics::checked(object(), physics::finite(metresPerSecond))) return;
    // Until the body is in a world the value waits in `pending_`, and `Physics3D::add` hands it
    // over.
    if (!body_) return void(pending_.velocity = metresPerSecond);
    body_->setLinearVelocity(toBt(metresPerSecond));
    // A sleeping body is not moved by the step, so without this the new velocity would show no
    // effect until something else woke it.
    body_->activate();
}

Vec3 Body3D::angularVelocity() const {
    return body_ ? glm::degrees(fromBt(body_->getAngularVelocity())) : pending_.spin.value_or(Vec3{0});
}

void Body3D::setAngularVelocity(Vec3 degreesPerSecond) {
    if (!physics::checked(object(), physics::finite(degreesPerSecond))) return;
    if (!body_) return void(pending_.spin = degreesPerSecond);
    // Bullet works in radians per second, the engine in degrees: 180 becomes about 3.14.
    body_->setAngularVelocity(toBt(glm::radians(degreesPerSecond)));
    body_->activate();
}

void Body3D::addForce(Vec3 newtons) {
    if (!physics::checked(object(), physics::finite(newtons))) return;
    if (!body_) return void(pending_.force += newtons);
    // Forces add up in Bullet until the next step uses and clears them, so a lasting push has to
    // be added for every step.
    body_->applyCentralForce(toBt(newtons));
    body_->activate();
}

void Body3D::addForceAt(Vec3 newtons, Vec3 worldPoint) {
    if (!physics::checked(object(), physics::finite(newtons, worldPoint))) return;
    // Without a body there is no centre of mass to measure from, so the point is dropped and the
    // force waits as a central one, without torque.
    if (!body_) return addForce(newtons);
    // Bullet takes the lever arm, not the point: with the centre at (0, 1, 0), a force at (2, 1,
    // 0) has the arm (2, 0, 0).
    body_->applyForce(toBt(newtons), toBt(worldPoint) - body_->getCenterOfMassPosition());
    body_->activate();
}

void Body3D::addTorque(Vec3 newtonMetres) {
    if (!physics::checked(object(), physics::finite(newtonMetres))) return;
    if (!body_) return void(pending_.torque += newtonMetres);
    body_->applyTorque(toBt(newtonMetres));
    body_->activate();
}

void Body3D::addImpulse(Vec3 impulse) {
    if (!physics::checked(object(), physics::finite(impulse))) return;
    if (!body_) return void(pending_.impulse += impulse);
    // An impulse is divided by the mass at once, so a mass marked stale or a changed kind is
    // applied first. 10 newton seconds on 2 kilograms give 5 metres per second, but none on a body
    // that Bullet still holds as static.
    if (massDirty_ || builtKind_ != kind) world_->updateMass(*this);
    body_->applyCentralImpulse(toBt(impulse));
    body_->activate();
}

void Body3D::addImpulseAt(Vec3 impulse, Vec3 worldPoint) {
    if (!physics::checked(object(), physics::finite(impulse, worldPoint))) return;
    if (!body_) return addImpulse(impulse);
    // The turning part depends on the inertia too, which changes when colliders join or leave the
    // body.
    if (massDirty_ || builtKind_ != kind) world_->updateMass(*this);
    body_->applyImpulse(toBt(impulse), toBt(worldPoint) - body_->getCenterOfMassPosition());
    body_->activate();
}

bool Body3D::asleep() const {
    return body_ && body_->getActivationState() == ISLAND_SLEEPING;
}

void Body3D::wakeUp() {
    // `true` wakes static and kinematic bodies as well, which a plain `activate` leaves alone.
    if (body_) body_->activate(true);
}

// --- Collider3D ---

Collider3D::Collider3D() : shape(Box{}) {}

Collider3D::Collider3D(Shape shape) : shape(std::move(shape)) {}

Collider3D::~Collider3D() = default;

void Collider3D::onEnable() {
    scene().service<Physics3D>().add(*this);
}

void Collider3D::onDisable() {
    if (world_) world_->remove(*this);
}

std::pair<Vec3, Vec3> Collider3D::bounds() const {
    // A collider that was never built, or that is too small to have a shape, gives two zero
    // corners.
    if (!shape_ || !built_) return {};
    // A collider of its own has its full pose in its object. One in a compound is placed step by
    // step, read from the right: offset in the collider's object, then that object in the body,
    // then the body in the world. A shape without `own_` was built on a body, so `built_->body` is
    // set.
    const btTransform where = own_ ? own_->getWorldTransform()
                                   : built_->body->body_->getWorldTransform() * pose(built_->place, built_->placeTurn) *
                                         pose(built_->offset * built_->scale, built_->rotation);
    btVector3 low, high;
    shape_->getAabb(where, low, high);
    return {fromBt(low), fromBt(high)};
}

// --- CharacterController ---

CharacterController::CharacterController() = default;

CharacterController::~CharacterController() = default;

void CharacterController::onEnable() {
    scene().service<Physics3D>().add(*this);
}

void CharacterController::onDisable() {
    if (world_) world_->remove(*this);
}

void CharacterController::move(Vec3 displacement) {
    if (!physics::checked(object(), physics::finite(displacement))) return;
    // Without a world there is nothing to collide with, and the displacement is simply added to
    // the object's position.
    if (world_) return world_->moveController(*this, displacement);
    object().position += displacement;
}

// --- Physics3D ---

Physics3D::Physics3D(Scene& scene) : scene_(scene), parts_(std::make_unique<Parts>()) {
    // Kept objects outlive the world of the scene they came from: they join this one.
    for (Body3D* body : scene.findAll<Body3D>())
        if (body->active()) add(*body);
    // Bodies go first: adding a collider builds it at once, and it would be built as a static one
    // if its body were not in this world yet.
    for (Collider3D* collider : scene.findAll<Collider3D>())
        if (collider->active()) add(*collider);
    for (CharacterController* controller : scene.findAll<CharacterController>())
        if (controller->active()) add(*controller);
    for (Joint3D* joint : scene.findAll<Joint3D>())
        if (joint->active()) add(*joint);
}

Physics3D::~Physics3D() {
    // The lists are copied because `remove` erases from them. Joints go first, as their
    // constraints refer to bodies, and bodies go last, as their compounds hold the colliders'
    // shapes.
    for (Joint3D* joint : std::vector(joints_)) remove(*joint);
    for (Collider3D* collider : std::vector(colliders_)) remove(*collider);
    for (CharacterController* controller : std::vector(controllers_)) remove(*controller);
    for (Body3D* body : std::vector(bodies_)) remove(*body);
}

void Physics3D::add(Body3D& body) {
    // Registering twice would replace a Bullet body that the world still holds.
    if (body.world_ == this) return;
    body.world_ = this;
    body.shape_ = std::make_unique<btCompoundShape>();
    // The tiny core keeps the compound from being empty when the body has no colliders. It is
    // child 0, so more than one child means that there is a real collider.
    body.core_ = std::make_unique<btSphereShape>(0.001f);
    body.core_->setUserPointer(&coreMark);
    body.shape_->addChildShape(btTransform::getIdentity(), body.core_.get());
    // The mass of 1 is only a start; `updateMass` below sets the real one before the body enters
    // the world.
    body.body_ = std::make_unique<btRigidBody>(1, nullptr, body.shape_.get());
    body.body_->setUserPointer(&body.link_);
    // Otherwise Bullet would put the world's gravity over the body's own each time the body is
    // added.
    body.body_->setFlags(body.body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.body_->setCollisionFlags(body.body_->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // Both poses start at the object's, so the first sync sees no jump and the first frames do not
    // slide in from the origin.
    body.placed_ = body.before_ = body.object().worldPosition();
    body.placedTurn_ = body.turnBefore_ = body.object().worldRotation();
    body.body_->setWorldTransform(pose(body.placed_, body.placedTurn_));
    // An empty `builtKind_` tells `updateMass` that the body is not in the Bullet world, so it
    // must not be removed first.
    body.builtKind_.reset();
    bodies_.push_back(&body);
    updateMass(body);

    // Comes after `updateMass`, because what was asked for earlier, impulses among it, needs the
    // body and its mass.
    body.pending_.handTo(body);
}

void Physics3D::remove(Body3D& body) {
    // These colliders stay registered with an empty `built_`, so the next sync builds them again,
    // on a body further up or as static ones.
    for (Collider3D* collider : colliders_)
        if (collider->built_ && collider->built_->body == &body) unbuild(*collider);
    for (Joint3D* joint : joints_) {
        if (!joint->joint_) continue;
        const btTypedConstraint& made = *joint->joint_;
        // A constraint must not outlive either of its bodies, so joints are matched by both ends
        // and unmade before the body goes.
        if (&made.getRigidBodyA() != body.body_.get() && &made.getRigidBodyB() != body.body_.get()) continue;
        unbuildJoint(*joint);
        // A joint that lost its connected body stays unmade; with `connected` empty it would
        // otherwise be tied to the world. One that lost the body on its own object may be made
        // again when that body returns.
        joint->orphaned_ = &joint->object() != &body.object();
    }
    // The world lets go of the body before it is freed, and the body is freed before the shapes it
    // points to.
    parts_->world.removeRigidBody(body.body_.get());
    body.body_.reset();
    body.shape_.reset();
    body.core_.reset();
    body.world_ = nullptr;
    std::erase(bodies_, &body);
}

void Physics3D::add(Collider3D& collider) {
    if (collider.world_ == this) return;
    collider.world_ = this;
    // Serials grow in the order of adding and are shared with controllers. Queries sort by them,
    // so results do not depend on addresses in memory.
    collider.serial_ = ++serials_;
    colliders_.push_back(&collider);
    // Built at once, so the collider is there before the next step. The mass of its body is only
    // marked stale and follows in `sync`.
    syncCollider(collider);
}

void Physics3D::remove(Collider3D& collider) {
    unbuild(collider);
    // `findPairs` gave this collider's pointer to `touches_`, which must drop it before the
    // collider may go away.
    touches_.forget(collider);
    collider.world_ = nullptr;
    std::erase(colliders_, &collider);
}

void Physics3D::add(CharacterController& controller) {
    if (controller.world_ == this) return;
    controller.world_ = this;
    controller.serial_ = ++serials_;
    controllers_.push_back(&controller);
    syncController(controller);
}

void Physics3D::remove(CharacterController& controller) {
    if (controller.own_) parts_->world.removeCollisionObject(controller.own_.get());
    controller.own_.reset();
    controller.shape_.reset();
    touches_.forget(controller);
    controller.world_ = nullptr;
    std::erase(controllers_, &controller);
}

// The joint is only listed here. `syncJoint` makes it once the bodies it needs are in the world.
void Physics3D::add(Joint3D& joint) {
    if (joint.world_ == this) return;
    joint.world_ = this;
    joints_.push_back(&joint);
}

void Physics3D::remove(Joint3D& joint) {
    unbuildJoint(joint);
    joint.world_ = nullptr;
    std::erase(joints_, &joint);
}

// Takes a collider out of Bullet but leaves it registered. As `built_` ends up empty, the next
// `syncCollider` builds it anew.
void Physics3D::unbuild(Collider3D& collider) {
    if (collider.own_) {
        parts_->world.removeCollisionObject(collider.own_.get());
    } else if (collider.shape_ && collider.built_ && collider.built_->body) {
        // `built_` names the body that the shape was put on, which may differ from the one the
        // collider would find now.
        Body3D& body = *collider.built_->body;
        body.shape_->removeChildShape(collider.shape_.get());
        body.massDirty_ = true;
    }
    // The object points to the shape and the shape to the triangles, so they are freed in that
    // order.
    collider.own_.reset();
    collider.shape_.reset();
    collider.triangles_.reset();
    collider.built_.reset();
    collider.bodyObject_ = nullptr;
}

void Physics3D::unbuildJoint(Joint3D& joint) {
    // The world still points to the constraint, so it is taken out before it is freed. An unmade
    // joint passes through unchanged.
    if (joint.joint_) parts_->world.removeConstraint(joint.joint_.get());
    joint.joint_.reset();
}

void Physics3D::sync() {
    // The order matters: colliders attach to bodies and mark their mass stale, so masses come
    // after all colliders. Joints come last, when their bodies have their pose and mass.
    for (std::size_t i = 0; i < bodies_.size(); ++i) syncBody(*bodies_[i]);
    for (std::size_t i = 0; i < colliders_.size(); ++i) syncCollider(*colliders_[i]);
    for (std::size_t i = 0; i < controllers_.size(); ++i) syncController(*controllers_[i]);
    for (Body3D* body : bodies_)
        if (body->massDirty_ || body->builtKind_ != body->kind) updateMass(*body);
    for (std::size_t i = 0; i < joints_.size(); ++i) syncJoint(*joints_[i]);
}

// Applies kind, mass, inertia and sweep settings, and gives the compound's current children their
// effect. The body is taken out and added again, because Bullet sorts bodies into moving and
// static and filters pairs when they are added.
void Physics3D::updateMass(Body3D& body) {
    body.massDirty_ = false;
    btRigidBody& b = *body.body_;
    btDiscreteDynamicsWorld& world = parts_->world;
    if (body.builtKind_) world.removeRigidBody(&b);

    // Only the two kind flags are cleared; the custom material flag from `add` has to survive.
    int flags = b.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (body.kind == BodyKind::Dynamic) {
        // Bullet reads a mass of 0 as static, so a dynamic body gets at least 0.0001.
        const float mass = std::max(body.mass, 1e-4f);
        // This stands in while the body has no collider, so that torque can still turn it: 2
        // kilograms give 0.2 on each axis. With colliders, Bullet works the inertia out from the
        // compound's bounding box.
        btVector3 inertia(0.1f * mass, 0.1f * mass, 0.1f * mass);
        if (body.shape_->getNumChildShapes() > 1) body.shape_->calculateLocalInertia(mass, inertia);
        b.setMassProps(mass, inertia);
    } else {
        flags |= body.kind == BodyKind::Kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                  : btCollisionObject::CF_STATIC_OBJECT;
        b.setMassProps(0, btVector3(0, 0, 0));
    }
    // `setMassProps` changes the static flag itself, setting it for mass 0. The flags are written
    // after it, or a kinematic body would end up static as well.
    b.setCollisionFlags(flags);
    b.updateInertiaTensor();
    // From here on the body counts as being in the world, and `syncBody` compares against this
    // kind.
    body.builtKind_ = body.kind;

    // Small fast bodies are swept as a ball a little smaller than their narrowest part.
    btVector3 low, high;
    // The bounds are taken without the body's rotation, so the narrowest part does not depend on
    // how it lies.
    body.shape_->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 extent = high - low;
    const float narrowest = std::min({extent.x(), extent.y(), extent.z()});
    // For a body of 0.4 by 1 by 2 the threshold is 0.1 and the ball's radius 0.192, just under
    // half the width. A threshold of 0 means no sweep, and `syncBody` reads it back as the setting
    // in force.
    b.setCcdMotionThreshold(body.continuous ? narrowest / 4 : 0);
    b.setCcdSweptSphereRadius(body.continuous ? narrowest * 0.48f : 0);

    // All layers here, because one body may carry colliders on several; `partsMeet` sorts them out
    // part by part.
    world.addRigidBody(&b, allLayers, allLayers);
    b.setGravity(toBt(gravity * body.gravityScale));
    // The body may have lost its support or changed its shape, so it must not sleep on as it was.
    b.activate(true);
}

void Physics3D::syncBody(Body3D& body) {
    btRigidBody& b = *body.body_;
    // When the kind has changed, `sync` calls `updateMass` anyway. The test also keeps the
    // division below off a body that was static until now, whose inverse mass is 0.
    if (body.builtKind_ == body.kind) {
        const bool continuous = b.getCcdMotionThreshold() > 0;
        if (continuous != body.continuous) body.massDirty_ = true;
        if (body.kind == BodyKind::Dynamic && std::abs(1 / b.getInvMass() - body.mass) > 1e-5f) body.massDirty_ = true;
    }
    b.setGravity(toBt(gravity * body.gravityScale));
    // Bullet's damping is the share of speed lost in a second: 0.5 leaves half after one second.
    b.setDamping(std::clamp(body.drag, 0.f, 1.f), std::clamp(body.angularDrag, 0.f, 1.f));
    // A frozen axis turns into a factor of 0: freezing y gives (1, 0, 1), so neither forces nor
    // contacts move the body along y.
    const Vec3 moves = Vec3{1} - Vec3(body.freezePosition), turns = Vec3{1} - Vec3(body.freezeRotation);
    b.setLinearFactor(toBt(moves));
    b.setAngularFactor(toBt(turns));
    // A kinematic body is moved by its pose or velocity, not by contacts that could wake it, so it
    // is kept awake whatever `canSleep` says.
    const bool steered = !body.canSleep || body.kind == BodyKind::Kinematic;
    if (steered && b.getActivationState() != DISABLE_DEACTIVATION) b.forceActivationState(DISABLE_DEACTIVATION);
    // Bullet's plain `setActivationState` does not leave this state, so going back to normal
    // sleeping has to be forced.
    if (!steered && b.getActivationState() == DISABLE_DEACTIVATION) b.forceActivationState(ACTIVE_TAG);

    Object& object = body.object();
    const Vec3 place = object.worldPosition();
    const Quat turn = object.worldRotation();
    // The exact comparison works because `placed_` is read back from the object after each write,
    // so an untouched object gives the same bits.
    const bool moved = place != body.placed_ || turn != body.placedTurn_;
    // A pose that is not finite is passed over, and the body keeps its own.
    if (moved && physics::finite(place, Vec4(turn.x, turn.y, turn.z, turn.w))) {
        // Game code moved the object, or its parent: the body jumps there. A kinematic one keeps where it was as its
        // last pose, so that Bullet takes the jump for its velocity over the step and carries what rides on it.
        // What game code left as it was shown keeps the body's own value, as it may have been shown between steps.
        Vec3 target = fromBt(b.getWorldTransform().getOrigin());
        // Suppose the object was last shown at (1, 2, 0) while the body is at (1.1, 2.1, 0). If
        // game code sets only y to 5, the body goes to (1.1, 5, 0) and its x does not fall back.
        for (int axis = 0; axis < 3; ++axis)
            if (place[axis] != body.placed_[axis]) target[axis] = place[axis];
        const Quat targetTurn = turn != body.placedTurn_ ? turn : fromBt(b.getWorldTransform().getRotation());
        b.setWorldTransform(pose(target, targetTurn));
        if (body.kind != BodyKind::Kinematic) b.setInterpolationWorldTransform(b.getWorldTransform());
        body.jumped_ = true;
        b.activate();
        // The broadphase would learn of the jump only in the next step; queries before then need
        // it now.
        parts_->world.updateSingleAabb(&b);
        // Keeps what the object shows, not `target`, or the next sync would see the same move
        // again.
        body.placed_ = place;
        body.placedTurn_ = turn;
        // Anything else that game code moves jumps.
        if (body.kind != BodyKind::Kinematic) body.before_ = target, body.turnBefore_ = targetTurn;
    }
}

void Physics3D::syncCollider(Collider3D& collider) {
    Object& object = collider.object();
    Body3D* body = object.getInParents<Body3D>();
    // A disabled body has no world, so the search goes on from its parent. A collider under it may
    // then belong to a body further up, or to none.
    while (body && body->world_ != this)
        body = body->object().parent() ? body->object().parent()->getInParents<Body3D>() : nullptr;

    const Vec3 place = object.worldPosition();
    const Quat turn = object.worldRotation();
    // A collider with a broken pose or scale stays as it was last built.
    if (!physics::finite(place, Vec4(turn.x, turn.y, turn.z, turn.w), object.worldScale())) return;
    // Everything the Bullet side is built from, so one comparison tells whether there is work to
    // do. Friction and bounciness are not in it, as `mixMaterials` reads them from the collider.
    // Mirrored scales count as positive.
    Collider3D::Built wanted{
        collider.shape,   collider.offset, collider.rotation, glm::abs(object.worldScale()), body, place, turn,
        collider.trigger, collider.layer,  collider.mask};
    // Triggers are objects of their own, which follow their body.
    const bool own = collider.trigger || !body;
    // Stored relative to the body, the pose does not change when the body carries the collider
    // along. With the body at (10, 0, 0) and the collider's object at (10, 1, 0), both unturned,
    // it is (0, 1, 0).
    if (body && !own) {
        const Object& carrier = body->object();
        const Quat carrierTurn = glm::inverse(carrier.worldRotation());
        wanted.place = carrierTurn * (place - carrier.worldPosition());
        wanted.placeTurn = carrierTurn * turn;
    }
    if (collider.built_ && *collider.built_ == wanted) return;

    // A collider that has only moved keeps its shape.
    if (collider.built_ && collider.shape_) {
        // The old state with the new pose put in. If that equals `wanted`, nothing but the pose
        // has changed and the shape can stay, which spares a mesh from being built again.
        Collider3D::Built moved = *collider.built_;
        moved.place = wanted.place;
        moved.placeTurn = wanted.placeTurn;
        if (moved == wanted) {
            // The offset grows with the scale and turns with the object: (0, 1, 0) at scale 2 lies
            // 2 up. `wanted.place` is in the world or in the body, whichever the branch below
            // needs.
            const btTransform where =
                pose(wanted.place, wanted.placeTurn) * pose(collider.offset * wanted.scale, collider.rotation);
            if (collider.own_) {
                collider.own_->setWorldTransform(where);
                parts_->world.updateSingleAabb(collider.own_.get());
            } else {
                btCompoundShape& compound = *body->shape_;
                // Bullet knows children by index, and indices shift when a child is removed, so
                // the shape is looked up by its address.
                for (int child = 0; child < compound.getNumChildShapes(); ++child)
                    if (compound.getChildShape(child) == collider.shape_.get())
                        compound.updateChildTransform(child, where);
                // Moving a part changes the body's inertia and bounds.
                body->massDirty_ = true;
            }
            collider.built_ = wanted;
            return;
        }
    }

    // Must come before `built_` is replaced, as it finds the old body through it.
    unbuild(collider);
    // Set even when no shape comes out, so a collider without size is not tried and logged again
    // at each sync, only when something about it changes.
    collider.built_ = wanted;
    collider.shape_ = makeShape(collider.shape, wanted.scale, !own, collider.triangles_);
    if (!collider.shape_) {
        // Too small to collide: it waits until it grows.
        log::debug("The collider of '{}' has no size.", object.path());
        return;
    }
    // Cast to `Collider*` before it becomes a void pointer, since `colliderOfShape` casts back to
    // exactly that type.
    collider.shape_->setUserPointer(static_cast<Collider*>(&collider));
    // Lets `PairFilter` and `sweepBack` tell that a trigger belongs to a body.
    collider.link_.carrier = body;
    collider.bodyObject_ = body ? &body->object() : nullptr;
    const btTransform where =
        pose(wanted.place, wanted.placeTurn) * pose(collider.offset * wanted.scale, collider.rotation);
    if (own) {
        collider.own_ = std::make_unique<btCollisionObject>();
        btCollisionObject& made = *collider.own_;
        made.setCollisionShape(collider.shape_.get());
        made.setWorldTransform(where);
        made.setUserPointer(&collider.link_);
        // Triggers are static for Bullet too: they go where `syncCollider` puts them and nothing
        // pushes them.
        int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        if (collider.trigger) {
            // Overlaps are still found but push nothing, and `PairFilter` knows a trigger by this
            // flag.
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            // Always awake, so that it meets things that stand still too.
            made.forceActivationState(DISABLE_DEACTIVATION);
        }
        made.setCollisionFlags(flags);
        // An object with a single collider can use that collider's layer and mask in the
        // broadphase already.
        parts_->world.addCollisionObject(&made, collider.layerBit(), collider.mask);
    } else {
        body->shape_->addChildShape(where, collider.shape_.get());
        body->massDirty_ = true;
    }
}

void Physics3D::syncController(CharacterController& controller) {
    // Compared with the settings as they were, not with the limited values below, or a radius of 0
    // would rebuild the capsule at each sync.
    if (!controller.own_ || controller.builtRadius_ != controller.radius ||
        controller.builtHeight_ != controller.height) {
        if (controller.own_) parts_->world.removeCollisionObject(controller.own_.get());
        const float radius = std::max(controller.radius, 0.01f);
        // As with a capsule collider, the height includes the round ends: 1.8 with radius 0.3
        // leaves a straight part of 1.2.
        controller.shape_ = std::make_unique<btCapsuleShape>(radius, std::max(controller.height - 2 * radius, 0.f));
        controller.shape_->setUserPointer(static_cast<Collider*>(&controller));
        controller.own_ = std::make_unique<btCollisionObject>();
        controller.own_->setCollisionShape(controller.shape_.get());
        controller.own_->setUserPointer(&controller.link_);
        // Kinematic, so dynamic bodies give way to the controller while contacts do not move it;
        // only `moveController` and game code do.
        controller.own_->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                           btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        controller.own_->forceActivationState(DISABLE_DEACTIVATION);
        parts_->world.addCollisionObject(controller.own_.get(), controller.layerBit(), controller.mask);
        controller.builtRadius_ = controller.radius;
        controller.builtHeight_ = controller.height;
    }
    // The capsule stays upright however the object is turned, and `centre` is added along the
    // world's axes without scale.
    controller.own_->setWorldTransform(pose(controller.object().worldPosition() + controller.centre, {1, 0, 0, 0}));
    parts_->world.updateSingleAabb(controller.own_.get());
}

void Physics3D::syncJoint(Joint3D& joint) {
    // Tried again at each sync until both bodies are in the world, so the order in which objects
    // are enabled does not matter.
    if (!joint.joint_ && !joint.orphaned_) {
        Body3D* self = joint.object().get<Body3D>();
        Body3D* other = joint.connected.get();
        const bool ready = self && self->body_ && (!other || other->body_);
        if (ready) {
            guarded([&] {
                // A null second body stands for the world.
                joint.joint_ = joint.make(*self->body_, other ? other->body_.get() : nullptr);
                // Bullet asks whether to switch collisions between the two bodies off, the
                // opposite of `collideConnected`.
                parts_->world.addConstraint(joint.joint_.get(), !joint.collideConnected);
            });
            // If `connected` became empty while the joint was made, the joint must not be remade
            // later as one to the world.
            if (other && !joint.connected) joint.orphaned_ = true;
        }
    }
    if (joint.joint_) guarded([&] { joint.refresh(); });
}

// One step of the world. Objects get their new poses before `notify`, so behaviours that are told
// of a contact see the scene as it is after the step.
void Physics3D::fixedStep() {
    // Before `sync`, so that a kinematic body that game code moves is shown going there smoothly.
    for (Body3D* body : bodies_) {
        const btTransform& where = body->body_->getWorldTransform();
        body->before_ = fromBt(where.getOrigin());
        body->turnBefore_ = fromBt(where.getRotation());
    }
    sync();
    // Bullet moves kinematic bodies only by their pose, so one left alone by game code goes by its own velocity. The
    // velocity it works out from the pose is the step's alone.
    struct Kept {
        btRigidBody* body;
        btVector3 velocity, spin;
    };
    std::vector<Kept> kept;
    for (Body3D* body : bodies_) {
        if (body->kind != BodyKind::Kinematic) continue;
        btRigidBody& b = *body->body_;
        // Copied before the step, because Bullet overwrites a kinematic body's velocity with the
        // one it derives from its poses.
        kept.push_back({&b, b.getLinearVelocity(), b.getAngularVelocity()});
        // A body that game code moved already has its new pose for this step, and adding its
        // velocity would move it twice. The flag is cleared for the next step.
        if (std::exchange(body->jumped_, false)) continue;
        btTransform next;
        // At 2 metres per second and a step of 0.02 seconds, the body goes 0.04 metres.
        btTransformUtil::integrateTransform(b.getWorldTransform(), b.getLinearVelocity(), b.getAngularVelocity(),
                                            Time::fixedDelta, next);
        b.setWorldTransform(next);
    }
    std::vector<std::pair<Body3D*, btVector3>> swept;
    // Start points are taken after `sync`, so a jump by game code is not swept as if the body had
    // flown there.
    for (Body3D* body : bodies_)
        if (body->continuous && body->kind == BodyKind::Dynamic)
            swept.emplace_back(body, body->body_->getWorldTransform().getOrigin());
    // With 0 substeps Bullet takes exactly one step of the given length and keeps no time left
    // over; the engine already does the pacing.
    parts_->world.stepSimulation(Time::fixedDelta, 0, Time::fixedDelta);
    // Without this, a body that game code moved once would coast on at the derived speed.
    for (const Kept& body : kept) body.body->setLinearVelocity(body.velocity), body.body->setAngularVelocity(body.spin);
    // Has to come before `writeBack`, so that the objects get the corrected pose.
    for (auto [body, from] : swept) sweepBack(*body, from);
    writeBack();
    findPairs();
    notify();
}

void Physics3D::sweepBack(Body3D& body, const btVector3& from) {
    // Bullet sweeps only bodies of one convex shape, and ours are compounds, so do as it would: a ball a little
    // smaller than the body's narrowest part goes along the step's path, and the body stops where that ball hits.
    btRigidBody& b = *body.body_;
    const btVector3 to = b.getWorldTransform().getOrigin();
    // A short way cannot carry the body past something thin unnoticed. With a narrowest part of
    // 0.4 the limit is 0.1 per step, which is 5 metres per second at steps of 0.02 seconds.
    if ((to - from).length() <= b.getCcdMotionThreshold()) return;
    struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
        Sweep(const btVector3& from, const btVector3& to) : ClosestConvexResultCallback(from, to) {}
        const btCollisionObject* self;
        btVector3 motion;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const physics::Link* mine = linkOf(self);
            const physics::Link* theirs = linkOf(other);
            // The body's own parts and triggers would otherwise stop it at its start, and other
            // triggers must let it through.
            return other != self && other->hasContactResponse() && !(theirs && theirs->carrier == mine->carrier) &&
                   ClosestConvexResultCallback::needsCollision(proxy);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorld) override {
            // Leaving a surface is no hit.
            const btVector3 normal =
                normalInWorld ? result.m_hitNormalLocal
                              : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            // The normal points away from what was hit, so motion along it or across it is no
            // approach. Without this, a body that starts in contact with the floor could be held
            // there while it slides or takes off.
            if (normal.dot(motion) >= 0) return 1;
            return ClosestConvexResultCallback::addSingleResult(result, normalInWorld);
        }
    };
    btSphereShape ball(b.getCcdSweptSphereRadius());
    Sweep sweep(from, to);
    sweep.self = &b;
    sweep.motion = to - from;
    // Both ends use the final rotation, which makes no difference to a ball.
    btTransform start = b.getWorldTransform(), end = b.getWorldTransform();
    start.setOrigin(from);
    parts_->world.convexSweepTest(&ball, start, end, sweep);
    if (!sweep.hasHit()) return;
    btTransform stop = b.getWorldTransform();
    // A hit at fraction 0.3 of a path from 0 to 10 stops the body at 3. Its velocity is left
    // alone, so the next step finds the contact and lets the body bounce or rest.
    stop.setOrigin(from.lerp(to, sweep.m_closestHitFraction));
    b.setWorldTransform(stop);
    b.setInterpolationWorldTransform(stop);
    parts_->world.updateSingleAabb(&b);
}

// Shows bodies between their last two step poses, so motion looks smooth when frames and steps do
// not line up. The body's own pose is not touched.
void Physics3D::beforeUpdate() {
    const float progress = scene_.engine().stepProgress();
    for (Body3D* body : bodies_) {
        if (!body->interpolate || body->kind == BodyKind::Static) continue;
        // A coordinate that game code has changed since stays as it was put; the body jumps there at the next step.
        Object& object = body->object();
        const btTransform& where = body->body_->getWorldTransform();
        const Vec3 shown = object.worldPosition();
        // Compared axis by axis, so game code can hold one coordinate while the others go on being
        // interpolated.
        const glm::bvec3 untouched = glm::equal(shown, body->placed_);
        const bool turnUntouched = object.worldRotation() == body->placedTurn_;
        // The mask picks per axis: 1 takes the value between the steps, 0 keeps what is shown.
        // Going from 0 to 1 with progress 0.25 shows 0.25.
        object.setWorldPosition(
            glm::mix(shown, lerp(body->before_, fromBt(where.getOrigin()), progress), Vec3(untouched)));
        if (turnUntouched)
            object.setWorldRotation(glm::slerp(body->turnBefore_, fromBt(where.getRotation()), progress));
        const Vec3 now = object.worldPosition();
        // Only untouched axes are taken over. A changed one keeps differing from `placed_`, which
        // is how `syncBody` notices it.
        for (int axis = 0; axis < 3; ++axis)
            if (untouched[axis]) body->placed_[axis] = now[axis];
        if (turnUntouched) body->placedTurn_ = object.worldRotation();
    }
}

void Physics3D::writeBack() {
    for (Body3D* body : bodies_) {
        // Static bodies are not moved by the step, so their objects keep their pose.
        if (body->kind == BodyKind::Static) continue;
        const btTransform& where = body->body_->getWorldTransform();
        Object& object = body->object();
        object.setWorldPosition(fromBt(where.getOrigin()));
        object.setWorldRotation(fromBt(where.getRotation()));
        // Read back, so that rounding in the parents' matrices is not taken for a move.
        body->placed_ = object.worldPosition();
        // Read last, when both position and rotation are in place.
        body->placedTurn_ = object.worldRotation();
    }
    // Triggers carried by a body follow it.
    for (Collider3D* collider : colliders_)
        if (collider->own_ && collider->built_ && collider->built_->body) syncCollider(*collider);
}

// Gathers what touches from the contact points that the step left in the dispatcher. Both sides
// may have several points, and each one that counts is passed to `touches_`.
void Physics3D::findPairs() {
    touches_.beginStep();
    btCollisionDispatcher& dispatcher = parts_->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // The index names the child of a compound, so a contact is put down to the collider
            // that made it, not to the whole body.
            Collider* a = colliderAt(manifold.getBody0(), point.m_index0);
            Collider* b = colliderAt(manifold.getBody1(), point.m_index1);
            if (!a || !b || a == b) continue;
            const bool trigger = a->trigger || b->trigger;
            // Solids come to rest with a small gap, so 0.003 still counts as touching for them.
            // For a trigger that is not inside yet.
            if (point.getDistance() > (trigger ? 0 : touchingGap)) continue;
            // Bullet's normal points from b toward a, as ours does.
            const Vec3 middle = (fromBt(point.getPositionWorldOnA()) + fromBt(point.getPositionWorldOnB())) / 2.f;
            touches_.touch(a, b, trigger, middle, fromBt(point.m_normalWorldOnB));
        }
    }
}

void Physics3D::notify() {
    // Velocities are read after the step, so they already include the bounce. A collider whose
    // object has no body counts as still.
    const auto velocityOf = [](Collider& collider) {
        const Body3D* body = collider.bodyObject().get<Body3D>();
        return body ? body->velocity() : Vec3{0};
    };
    // An earlier callback may have disabled or destroyed a collider of a later pair, so the test
    // is handed over to be made during delivery.
    const auto present = [](const Ref<Collider>& collider) {
        return collider && collider->active() && !collider->object().destroyed();
    };
    physics::deliverAll(touches_.endStep(), present, [&](const auto& pair) {
        // The velocity of a as seen from b: a falling at 3 onto still ground gives (0, -3, 0).
        return physics::Meeting{pair.point, pair.normal, velocityOf(*pair.a) - velocityOf(*pair.b)};
    });
}

// Moves the capsule by sweeping it and sliding along what it hits, all at once and not in the next
// step. `grounded_` and `blocked_` tell what this one move ran into.
void Physics3D::moveController(CharacterController& controller, Vec3 displacement) {
    // Sweeps have to see things where they are now, and this makes sure that the capsule exists.
    sync();
    btCollisionWorld& world = parts_->world;
    auto& capsule = static_cast<btConvexShape&>(*controller.shape_);
    const btCollisionObject* self = controller.own_.get();
    Vec3 place = controller.object().worldPosition() + controller.centre;

    // First step out of anything it was put inside.
    struct Overlap : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* self;
        Vec3 push{0};
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                                 const btCollisionObjectWrapper* second, int, int) override {
            // The capsule may be either side of the pair. The normal points toward the first, so
            // it is turned round when the capsule is the second.
            const bool mineFirst = first->getCollisionObject() == self;
            const btCollisionObject* other = (mineFirst ? second : first)->getCollisionObject();
            if (!other->hasContactResponse() || point.getDistance() >= 0) return 0;
            const Vec3 towardMe = fromBt(point.m_normalWorldOnB) * (mineFirst ? 1.f : -1.f);
            // The distance is negative when shapes overlap, so 0.1 deep gives a push of 0.1
            // outward. Pushes from several contacts add up.
            push += towardMe * -point.getDistance();
            return 0;
        }
    };
    // Stepping out of one thing may lead into another, so there is a second round; what overlaps
    // after that stays.
    for (int round = 0; round < 2; ++round) {
        // `contactTest` uses the pose of the object itself, so that must follow `place`.
        controller.own_->setWorldTransform(pose(place, {1, 0, 0, 0}));
        Overlap overlap;
        overlap.self = self;
        overlap.m_collisionFilterGroup = controller.layerBit();
        overlap.m_collisionFilterMask = controller.mask;
        world.contactTest(controller.own_.get(), overlap);
        if (overlap.push == Vec3{0}) break;
        place += overlap.push;
    }

    struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
        Sweep(const btVector3& from, const btVector3& to) : ClosestConvexResultCallback(from, to) {}
        const btCollisionObject* self;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            // Triggers do not stop a controller, and it must not hit its own capsule at the start.
            return other != self && other->hasContactResponse() && ClosestConvexResultCallback::needsCollision(proxy);
        }
    };
    // A displacement of zero skips the loop and leaves both false, so standing on the ground is
    // noticed only by a move that presses down.
    controller.grounded_ = controller.blocked_ = false;
    // A slope is judged by the height of its normal. With a limit of 45 degrees, y must be at
    // least 0.707; a slope of 60 degrees has 0.5 and blocks.
    const float standing = std::cos(glm::radians(controller.slopeLimit));
    Vec3 left = displacement;
    // Each round ends at one surface and slides on with the rest. Four rounds do for a floor and a
    // corner; what is left then is dropped.
    for (int round = 0; round < 4 && glm::length(left) > 1e-6f; ++round) {
        Sweep sweep(toBt(place), toBt(place + left));
        sweep.self = self;
        sweep.m_collisionFilterGroup = controller.layerBit();
        sweep.m_collisionFilterMask = controller.mask;
        world.convexSweepTest(&capsule, pose(place, {1, 0, 0, 0}), pose(place + left, {1, 0, 0, 0}), sweep);
        if (!sweep.hasHit()) {
            place += left;
            break;
        }
        const float length = glm::length(left);
        const Vec3 along = left / length;
        // Stops short by the skin, so the next sweep does not start in contact. A hit halfway
        // along 2 metres with a skin of 0.02 gives 0.98. A hit closer than the skin gives 0, never
        // a step back.
        const float travel = std::max(sweep.m_closestHitFraction * length - controller.skinWidth, 0.f);
        place += along * travel;
        const Vec3 normal = normalized(fromBt(sweep.m_hitNormalWorld));
        (normal.y >= standing ? controller.grounded_ : controller.blocked_) = true;
        left -= along * travel;
        // Takes away only the part that goes into the surface: (1, -1, 0) left over on flat ground
        // becomes (1, 0, 0). Motion away from the surface has a positive product and stays.
        left -= normal * std::min(glm::dot(left, normal), 0.f);
    }
    // `centre` was added for the capsule and has to come off again for the object.
    controller.object().setWorldPosition(place - controller.centre);
    // The collision object follows at once, so a query or another controller's move in this frame
    // meets it in the new place.
    controller.own_->setWorldTransform(pose(place, {1, 0, 0, 0}));
    world.updateSingleAabb(controller.own_.get());
}

// --- Queries ---

std::vector<RayHit3D> Physics3D::rayCastAll(const Ray& ray, float distance, std::uint16_t mask, bool hitTriggers) {
    sync();
    const Vec3 direction = normalized(ray.direction);
    // A direction without length has no line to follow and hits nothing.
    if (direction == Vec3{0}) return {};
    // The default distance may be endless, which would put the ray's end at infinity.
    const float length = std::min(distance, longestRay);
    struct Cast : btCollisionWorld::RayResultCallback {
        std::uint16_t mask;
        bool triggers;
        float length;
        // A mesh can report several triangles for one ray, so only the nearest hit of each
        // collider is kept.
        std::map<Collider*, RayHit3D> nearest;
        Vec3 from, along;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
            // For a compound this index is the number of the child. Without shape details -1 is
            // passed on, which `colliderAt` accepts only for objects with a single collider.
            const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
            Collider* collider = colliderAt(result.m_collisionObject, child);
            if (!collider || (collider->layerBit() & mask) == 0 || (collider->trigger && !triggers))
                return m_closestHitFraction;
            btVector3 normal = result.m_hitNormalLocal;
            if (!normalInWorld) normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
            // Bullet gives the place as a share of the ray: 0.25 of a ray 40 long is 10.
            const float at = result.m_hitFraction * length;
            const RayHit3D hit{collider, from + along * at, normalized(fromBt(normal)), at};
            auto [entry, made] = nearest.try_emplace(collider, hit);
            if (!made && hit.distance < entry->second.distance) entry->second = hit;
            // Returning the fraction unchanged keeps the ray at full length. A smaller value would
            // make Bullet skip what lies behind this hit.
            return m_closestHitFraction;
        }
    };
    Cast cast;
    // Layers are checked per collider in `addSingleResult`, since a body is in the broadphase on
    // all layers whatever its colliders have.
    cast.m_collisionFilterGroup = allLayers;
    cast.mask = mask;
    cast.triggers = hitTriggers;
    cast.length = length;
    cast.from = ray.origin;
    cast.along = direction;
    parts_->world.rayTest(toBt(ray.origin), toBt(ray.origin + direction * length), cast);
    std::vector<RayHit3D> hits;
    for (const auto& entry : cast.nearest) hits.push_back(entry.second);
    std::ranges::sort(hits, [](const RayHit3D& a, const RayHit3D& b) {
        // The map is ordered by address, so equal distances are settled by serial, which keeps the
        // order the same from run to run.
        return a.distance != b.distance ? a.distance < b.distance : a.collider->serial_ < b.collider->serial_;
    });
    return hits;
}

// Takes the first of all hits, so ties are settled just as in `rayCastAll`.
std::optional<RayHit3D> Physics3D::rayCast(const Ray& ray, float distance, std::uint16_t mask, bool hitTriggers) {
    std::vector<RayHit3D> hits = rayCastAll(ray, distance, mask, hitTriggers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

// Puts a passing object with the given shape into the world's contact test without adding it to
// the world. The shape has no user pointer, so `partsMeet` lets it meet every part except a body's
// core.
std::vector<Collider*> Physics3D::overlapShape(btCollisionShape& shape, Vec3 centre, Quat turn, std::uint16_t mask) {
    sync();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose(centre, turn));
    struct Found : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* probe;
        std::uint16_t mask;
        std::vector<Collider*> hits;
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                                 const btCollisionObjectWrapper* second, int, int) override {
            Collider* collider = colliderOf(first->getCollisionObject() == probe ? second : first);
            // Bullet also reports points that are merely near, with a distance above 0. A collider
            // can have many points but is listed once.
            if (collider && point.getDistance() <= 0 && (collider->layerBit() & mask) &&
                !std::ranges::count(hits, collider))
                hits.push_back(collider);
            return 0;
        }
    };
    Found found;
    found.probe = &probe;
    found.mask = mask;
    found.m_collisionFilterGroup = allLayers;
    found.m_collisionFilterMask = allLayers;
    parts_->world.contactTest(&probe, found);
    // Contacts come in whatever order Bullet finds them; the serial gives a steady one.
    std::ranges::sort(found.hits, [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; });
    return found.hits;
}

std::vector<Collider*> Physics3D::overlapSphere(Vec3 centre, float radius, std::uint16_t mask) {
    // A radius of 0 or less becomes a tiny ball, so the query still works like a point.
    btSphereShape sphere(std::max(radius, 1e-3f));
    return overlapShape(sphere, centre, {1, 0, 0, 0}, mask);
}

std::vector<Collider*> Physics3D::overlapBox(Vec3 centre, Vec3 size, Quat turn, std::uint16_t mask) {
    // Bullet takes half extents, and each is at least 0.001, so a flat or empty size still makes a
    // box.
    btBoxShape box(toBt(glm::max(size / 2.f, Vec3{1e-3f})));
    // No larger than the smallest half extent allowed above, as the margin lies inside the box.
    box.setMargin(1e-3f);
    return overlapShape(box, centre, turn, mask);
}

}  // namespace tembarol
