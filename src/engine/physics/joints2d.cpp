// The 2D joints: how each one is made in Box2D and kept in line with its fields.

#include <box2d/box2d.h>

#include "engine/engine.h"
#include "engine/physics/box2d_values.h"
#include "engine/physics/physics2d.h"

namespace tembarol {

using physics::fromB2;
using physics::toB2;

// Enabling lets a joint that lost its partner be built again. The Box2D joint itself is made at
// the world's next sync.
void Joint2D::onEnable() {
    orphaned_ = false;
    scene().service<Physics2D>().add(*this);
}

void Joint2D::onDisable() {
    if (world_) world_->remove(*this);
}

// With no connected body the world passes its ground body, which lies unturned at the origin, so
// `connectedAnchor` is then a world point.
b2Joint* DistanceJoint2D::make(b2World& world, b2Body& self, b2Body& other) {
    b2DistanceJointDef def;
    def.Initialize(&self, &other, self.GetWorldPoint(toB2(anchor)), other.GetWorldPoint(toB2(connectedAnchor)));
    // `Initialize` has just measured the gap between the anchors; a negative distance keeps that.
    if (distance >= 0) def.length = distance;
    // At length 3 a rope lets the ends be 0 to 3 apart, while a rod holds them at 3.
    def.minLength = rope ? 0 : def.length;
    def.maxLength = def.length;
    if (frequency > 0) b2LinearStiffness(def.stiffness, def.damping, frequency, dampingRatio, &self, &other);
    def.collideConnected = collideConnected;
    return world.CreateJoint(&def);
}

b2Joint* HingeJoint2D::make(b2World& world, b2Body& self, b2Body& other) {
    b2RevoluteJointDef def;
    def.Initialize(&self, &other, self.GetWorldPoint(toB2(anchor)));
    def.collideConnected = collideConnected;
    return world.CreateJoint(&def);
}

// Runs at each sync, so changed limits and motor fields reach a joint that is already made.
void HingeJoint2D::refresh() {
    auto* hinge = static_cast<b2RevoluteJoint*>(joint_);
    hinge->EnableLimit(limits.has_value());
    if (limits) hinge->SetLimits(glm::radians(limits->x), glm::radians(limits->y));
    hinge->EnableMotor(motorTorque > 0);
    hinge->SetMotorSpeed(glm::radians(motorSpeed));
    hinge->SetMaxMotorTorque(motorTorque);
}

float HingeJoint2D::jointAngle() const {
    // Measured from the pose the two bodies had when the joint was made.
    return joint_ ? glm::degrees(static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle()) : 0;
}

b2Joint* FixedJoint2D::make(b2World& world, b2Body& self, b2Body& other) {
    b2WeldJointDef def;
    def.Initialize(&self, &other, self.GetWorldPoint(toB2(anchor)));
    // At frequency 0 the stiffness stays 0, which a weld takes as rigid.
    if (frequency > 0) b2AngularStiffness(def.stiffness, def.damping, frequency, dampingRatio, &self, &other);
    def.collideConnected = collideConnected;
    return world.CreateJoint(&def);
}

b2Joint* TargetJoint2D::make(b2World& world, b2Body& self, b2Body& other) {
    b2MouseJointDef def;
    // Box2D's mouse joint pulls its body B, so ours has to be that one.
    def.bodyA = &other;
    def.bodyB = &self;
    // The point it pulls is where the target stands when it is made, so start it at our anchor.
    def.target = self.GetWorldPoint(toB2(anchor));
    def.maxForce = maxForcePerKilogram * self.GetMass();
    b2LinearStiffness(def.stiffness, def.damping, frequency, dampingRatio, &other, &self);
    auto* joint = static_cast<b2MouseJoint*>(world.CreateJoint(&def));
    joint->SetTarget(toB2(target));
    return joint;
}

void TargetJoint2D::refresh() {
    auto* pull = static_cast<b2MouseJoint*>(joint_);
    pull->SetTarget(toB2(target));
    // Worked out afresh, as the mass may have changed: 50 per kilogram on 4 kg allows 200 N.
    pull->SetMaxForce(maxForcePerKilogram * pull->GetBodyB()->GetMass());
}

}  // namespace tembarol
