// The 3D joints: what each one asks of Bullet's solver.

#include <btBulletDynamicsCommon.h>

#include "engine/engine.h"
#include "engine/physics/bullet_values.h"
#include "engine/physics/physics3d.h"

namespace tembarol {

using physics::fromBt;
using physics::pose;
using physics::toBt;

Joint3D::Joint3D() = default;

Joint3D::~Joint3D() = default;

void Joint3D::onEnable() {
    orphaned_ = false;
    scene().service<Physics3D>().add(*this);
}

void Joint3D::onDisable() {
    if (world_) world_->remove(*this);
}

namespace {

/// Where the joint's anchor lies in each body's frame.
struct Frames {
    btTransform self, other;
};

// Goes through world space, then into each body's frame. With bodies at x = 2 and x = 5 and the
// anchor at world x = 3, the two origins come out at x = 1 and x = -2.
Frames framesOf(const Object& object, Vec3 anchor, const btRigidBody& self, const btRigidBody* other,
                Quat turn = {1, 0, 0, 0}) {
    const btTransform inWorld = pose(object.toWorld(anchor), object.worldRotation() * turn);
    // Without a second body, the world's own frame takes its place.
    const btTransform otherPose = other ? other->getWorldTransform() : btTransform::getIdentity();
    return {self.getWorldTransform().inverse() * inWorld, otherPose.inverse() * inWorld};
}

}  // namespace

namespace {

/// Holds two points, one on each body, a set distance apart: one row for Bullet's solver.
class Rod final : public btTypedConstraint {
public:
    Rod(btRigidBody& a, btRigidBody& b, const btVector3& pivotA, const btVector3& pivotB, float length, bool rope)
        : btTypedConstraint(MAX_CONSTRAINT_TYPE, a, b),
          pivotA_(pivotA),
          pivotB_(pivotB),
          length_(length),
          rope_(rope) {}

    // Tells the solver how many rows to set aside. A rod takes one, and so does a rope at or
    // beyond its length. With length 5 and a gap of 4 the stretch is -1, and a rope takes none.
    void getInfo1(btConstraintInfo1* info) override {
        measure();
        // A rope that hangs slack pulls on nothing.
        info->m_numConstraintRows = rope_ && stretch_ < 0 ? 0 : 1;
        info->nub = 1 - info->m_numConstraintRows;
    }

    void getInfo2(btConstraintInfo2* info) override {
        measure();
        // The pivots are turned into world directions but not moved: these are the arms from each
        // body's origin.
        const btVector3 armA = m_rbA.getWorldTransform().getBasis() * pivotA_;
        const btVector3 armB = m_rbB.getWorldTransform().getBasis() * pivotB_;
        // The rate at which the gap grows: along the rod, B's point's velocity less A's.
        const btVector3 angularA = -armA.cross(along_), angularB = armB.cross(along_);
        // Multiplied by the bodies' velocities, the row gives that rate. B's half is written where
        // the solver gave room for it.
        for (int i = 0; i < 3; ++i) {
            info->m_J1linearAxis[i] = -along_[i];
            info->m_J1angularAxis[i] = angularA[i];
            if (info->m_J2linearAxis) info->m_J2linearAxis[i] = along_[i];
            if (info->m_J2angularAxis) info->m_J2angularAxis[i] = angularB[i];
        }
        // Asks for a speed that takes back part of the stretch: at 60 steps a second, an erp of
        // 0.2 and 0.1 m too long, the gap is to close at 1.2 m/s.
        info->m_constraintError[0] = -info->fps * info->erp * stretch_;
        if (rope_) info->m_upperLimit[0] = 0;  // it may pull the ends together, never push them apart
    }

    // The base class demands these two; a rod takes no parameters this way.
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    void measure() {
        const btVector3 gap = m_rbB.getWorldTransform() * pivotB_ - m_rbA.getWorldTransform() * pivotA_;
        const float length = gap.length();
        // Ends that coincide have no direction and would divide by zero, so a fixed unit vector
        // stands in.
        along_ = length > 1e-6f ? gap / length : btVector3(0, 1, 0);
        // Above 0 when the ends are too far apart, below 0 when they are too close.
        stretch_ = length - length_;
    }

    btVector3 pivotA_, pivotB_, along_{0, 1, 0};
    float length_, stretch_ = 0;
    bool rope_;
};

}  // namespace

std::unique_ptr<btTypedConstraint> DistanceJoint3D::make(btRigidBody& self, btRigidBody* other) {
    // Bullet's shared immovable body stands for the world. It lies at the origin, so
    // `connectedAnchor` then counts as a world point.
    btRigidBody& far = other ? *other : btTypedConstraint::getFixedBody();
    const btVector3 here = toBt(object().toWorld(anchor));
    btVector3 there = toBt(connectedAnchor);
    if (other) {
        const Body3D* connectedBody = connected.get();
        there = toBt(connectedBody->object().toWorld(connectedAnchor));
    }
    const float length = distance >= 0 ? distance : (there - here).length();
    return std::make_unique<Rod>(self, far, self.getWorldTransform().inverse() * here,
                                 far.getWorldTransform().inverse() * there, length, rope);
}

std::unique_ptr<btTypedConstraint> BallJoint3D::make(btRigidBody& self, btRigidBody* other) {
    const Frames frames = framesOf(object(), anchor, self, other);
    if (!other) return std::make_unique<btPoint2PointConstraint>(self, frames.self.getOrigin());
    return std::make_unique<btPoint2PointConstraint>(self, *other, frames.self.getOrigin(), frames.other.getOrigin());
}

std::unique_ptr<btTypedConstraint> HingeJoint3D::make(btRigidBody& self, btRigidBody* other) {
    // The hinge turns about the frame's z, so turn z onto the axis.
    const Quat onAxis(Vec3{0, 0, 1}, normalized(axis));
    const Frames frames = framesOf(object(), anchor, self, other, onAxis);
    if (!other) return std::make_unique<btHingeConstraint>(self, frames.self);
    return std::make_unique<btHingeConstraint>(self, *other, frames.self, frames.other);
}

void HingeJoint3D::refresh() {
    auto& hinge = static_cast<btHingeConstraint&>(*joint_);
    if (limits)
        hinge.setLimit(glm::radians(limits->x), glm::radians(limits->y));
    else
        hinge.setLimit(1, -1);  // a low limit above the high one means none
    // Bullet caps the motor by impulse per step, not by torque: 10 N·m over a step of 0.02 s is
    // 0.2.
    hinge.enableAngularMotor(motorTorque > 0, glm::radians(motorSpeed), motorTorque * Time::fixedDelta);
}

float HingeJoint3D::jointAngle() const {
    return joint_ ? glm::degrees(static_cast<btHingeConstraint&>(*joint_).getHingeAngle()) : 0;
}

std::unique_ptr<btTypedConstraint> FixedJoint3D::make(btRigidBody& self, btRigidBody* other) {
    const Frames frames = framesOf(object(), anchor, self, other);
    return std::make_unique<btFixedConstraint>(self, other ? *other : btTypedConstraint::getFixedBody(), frames.self,
                                               frames.other);
}

// The target is a world point, so a connected body plays no part. The joint starts at the anchor's
// present place, and `refresh` then moves the far end to the target.
std::unique_ptr<btTypedConstraint> TargetJoint3D::make(btRigidBody& self, btRigidBody*) {
    const Frames frames = framesOf(object(), anchor, self, nullptr);
    return std::make_unique<btPoint2PointConstraint>(self, frames.self.getOrigin());
}

void TargetJoint3D::refresh() {
    auto& pull = static_cast<btPoint2PointConstraint&>(*joint_);
    pull.setPivotB(toBt(target));
    pull.m_setting.m_tau = std::clamp(stiffness, 0.01f, 1.f);
    // A body that forces cannot move has an inverse mass of 0, which must not be divided by.
    const float mass = pull.getRigidBodyA().getInvMass() > 0 ? 1 / pull.getRigidBodyA().getInvMass() : 1;
    // Force times step: 100 per kilogram on 2 kg over 0.02 s allows an impulse of 4 a step.
    pull.m_setting.m_impulseClamp = maxForcePerKilogram * mass * Time::fixedDelta;
    // A sleeping body would not follow a target that moves.
    pull.getRigidBodyA().activate();
}

}  // namespace tembarol
