/*
 * Steps a headless engine through small 2D scenes and checks what game code can observe of bodies,
 * contacts, joints and queries. Tests place objects with the fixture's helpers, let time pass with
 * step or stepSeconds, then read the bodies or the log that listeners fill. Frames last 1/60 s but
 * physics steps 0.02 s, so a frame may pass without a step, and many tolerances leave room for
 * that. A scene load takes effect in the next frame, so tests step once before they place objects
 * in the new scene.
 */
#include "engine/physics/physics2d.h"
#include "engine/engine_fixture.h"

namespace tembarol {
namespace {

using testing::ElementsAre;
using Log = std::shared_ptr<std::vector<std::string>>;

/// Writes down every contact its object hears of, as "enter other", "stay other", ...
struct Listener : Behaviour {
    explicit Listener(Log log) : log(std::move(log)) {}
    void note(const char* what, const Contact& contact) {
        log->push_back(fmt::format("{} {}", what, contact.other.name));
    }
    void onTriggerEnter(const Contact& c) override { note("enter", c); }
    void onTriggerStay(const Contact& c) override { note("stay", c); }
    void onTriggerExit(const Contact& c) override { note("exit", c); }
    void onCollisionEnter(const Contact& c) override { note("hit", c), lastNormal = c.normal; }
    void onCollisionStay(const Contact& c) override { note("touch", c); }
    void onCollisionExit(const Contact& c) override { note("leave", c); }

    // Shared with the fixture, so the lines outlive a listener whose object is destroyed or whose
    // scene is replaced.
    Log log;
    Vec3 lastNormal{0};
};

/// Drops repeats in a row, so that a run of "stay" reads as one.
std::vector<std::string> runs(const std::vector<std::string>& log) {
    // Compares with the last line kept only: stay, stay, exit, stay becomes stay, exit, stay, so a
    // second visit still shows.
    std::vector<std::string> kept;
    for (const std::string& line : log)
        if (kept.empty() || kept.back() != line) kept.push_back(line);
    return kept;
}

class Physics2DTest : public EngineTest {
protected:
    Physics2D& world = scene.service<Physics2D>();
    Log log = std::make_shared<Log::element_type>();

    // The size is the full extent, not half of it: a ground of height 1 at y 0 has its top at 0.5,
    // and a ball of the default radius rests on it at y 1.
    Object& box(std::string name, Vec2 place, Vec2 size) {
        Object& object = scene.add(std::move(name)).at(place);
        object.attach<Collider2D>(Collider2D::Box{size});
        return object;
    }
    Body2D& ball(Vec2 place, float radius = 0.5f) {
        Object& object = scene.add("ball").at(place);
        object.attach<Collider2D>(Collider2D::Circle{radius});
        return object.attach<Body2D>();
    }
};

TEST_F(Physics2DTest, AFallingBodyLandsOnceAndSleeps) {
    box("ground", {0, 0}, {20, 1});
    Body2D& body = ball({0, 5});
    body.object().attach<Listener>(log);
    stepSeconds(0.5f);
    // Half a second of free fall is about 1.23 m; the bound asks only for the 0.78 m of 0.4 s,
    // which leaves room for steps not yet run or shown.
    EXPECT_LT(body.object().position.y, 5 - 9.81f * 0.4f * 0.4f / 2);  // gravity pulls it down from the start
    stepSeconds(3);
    EXPECT_NEAR(body.object().position.y, 1, 0.02);
    EXPECT_TRUE(body.asleep());
    EXPECT_THAT(runs(*log), ElementsAre("hit ground", "touch ground"));
    EXPECT_NEAR(body.object().get<Listener>()->lastNormal.y, 1, 1e-3);  // away from the ground
}

// The ball starts exactly in contact, its underside on the ground's top at 0.5. As a trigger
// nothing holds it up, but in 0.1 s it sinks only about 5 cm, so the overlap has begun and not yet
// ended.
TEST_F(Physics2DTest, SwitchingToATriggerEndsTheTouchAndBeginsAnOverlap) {
    box("ground", {0, 0}, {20, 1});
    Body2D& body = ball({0, 1});
    body.object().attach<Listener>(log);
    stepSeconds(0.5f);
    body.object().get<Collider2D>()->trigger = true;
    stepSeconds(0.1f);
    EXPECT_THAT(runs(*log), ElementsAre("hit ground", "touch ground", "leave ground", "enter ground", "stay ground"));
}

TEST_F(Physics2DTest, AForceActsForOneStepAndAnImpulseAtOnce) {
    Body2D& body = ball({0, 0});
    body.gravityScale = 0;
    body.mass = 2;
    body.addForce({0, 420});
    body.addImpulse({4, 0});
    EXPECT_NEAR(body.velocity().x, 2, 1e-4);
    step(6);  // five or six fixed steps
    // One step of 0.02 s gives 420 / 2 * 0.02 = 4.2; a force still acting over five steps would
    // give 21.
    EXPECT_NEAR(body.velocity().y, 420 / 2.f * Time::fixedDelta, 1e-3);
    EXPECT_NEAR(body.velocity().x, 2, 1e-4);
}

TEST_F(Physics2DTest, WhatABuildFunctionAsksOfABodyHappensOnceItIsInTheWorld) {
    buildTwo = [](Scene& two) {
        Object& thrown = two.add("thrown");
        thrown.attach<Collider2D>(Collider2D::Circle{});
        Body2D& body = thrown.attach<Body2D>();
        body.gravityScale = 0;
        // These requests are made while the scene is still being built, so they have to be held
        // until the body joins the world. The impulse of 2 must then arrive as a speed of 2.
        body.setVelocity({1, 0});
        body.addImpulse({0, 2});
        body.addTorque(50);
    };
    scene.load("Two");
    step(4);
    const Body2D& body = *scene.find("thrown")->get<Body2D>();
    EXPECT_NEAR(body.velocity().x, 1, 1e-4);
    EXPECT_NEAR(body.velocity().y, 2, 1e-4);
    EXPECT_GT(body.angularVelocity(), 0);
}

TEST_F(Physics2DTest, AFastBallWithoutLossKeepsItsSpeedAndNeverPassesAThinWall) {
    for (float x : {-3.f, 3.f}) box("wall", {x, 0}, {0.05f, 10}).get<Collider2D>()->friction = 0;
    Body2D& body = ball({0, 0}, 0.1f);
    Collider2D& collider = *body.object().get<Collider2D>();
    collider.bounciness = 1;
    collider.friction = 0;
    body.gravityScale = 0;
    body.setVelocity({90, 0});  // near two metres a step, far more than the wall is thick
    // In 3 s the ball covers 270 m between turning points at 2.875 on each side, some 47 bounces,
    // so even a loss of one percent a bounce would leave it far below 90.
    for (int frame = 0; frame < 180; ++frame) {
        step();
        ASSERT_LT(std::abs(body.object().position.x), 3) << "frame " << frame;
    }
    EXPECT_NEAR(glm::length(body.velocity()), 90, 0.5);
}

TEST_F(Physics2DTest, ABounceThresholdBelongsToTheCollider) {
    for (float threshold : {1.f, 0.1f}) {
        scene.load("Two");
        step();
        Physics2D& fresh = scene.service<Physics2D>();
        fresh.gravity = {0, 0};
        box("ground", {0, 0}, {20, 1});
        Body2D& body = ball({0, 1.2f});
        Collider2D& collider = *body.object().get<Collider2D>();
        collider.bounciness = 1;
        collider.bounceThreshold = threshold;
        // The gap to the ground is 0.2 m, crossed in 0.4 s; without gravity, the speed afterwards
        // is purely what the bounce gave back.
        body.setVelocity({0, -0.5f});
        stepSeconds(1);
        // Below the threshold the slow ball stops dead; above it, it comes back up.
        if (threshold < 0.5f)
            EXPECT_NEAR(body.velocity().y, 0.5f, 0.05f);
        else
            EXPECT_NEAR(body.velocity().y, 0, 0.05f);
    }
}

TEST_F(Physics2DTest, ATriggerHearsObjectsMovedByPositionOrByTheirParentsTurn) {
    box("zone", {0, 0}, {2, 2}).get<Collider2D>()->trigger = true;
    scene.find("zone")->attach<Listener>(log);

    Object& walker = box("walker", {-5, 0}, {0.5f, 0.5f});
    for (float x = -5; x <= 5; x += 0.25f) walker.at(x, 0), step();

    Object& arm = scene.add("arm");
    Object& hand = arm.add("hand").at(4, 0);
    hand.attach<Collider2D>(Collider2D::Circle{0.5f}).trigger = true;  // trigger against trigger
    // The hand circles 4 from the centre and reaches in no closer than 3.5, while the zone's
    // corners are at about 1.41, so the full turn must add nothing to the log.
    for (float degrees = 0; degrees <= 360; degrees += 10) arm.turned(degrees), step();

    EXPECT_THAT(runs(*log), ElementsAre("enter walker", "stay walker", "exit walker"));
    // The raw log is counted because runs would hide an enter that was sent twice in a row.
    EXPECT_EQ(std::ranges::count(*log, "enter walker"), 1);
    log->clear();
    hand.at(1, 0);
    arm.turned(0);
    step(3);
    EXPECT_THAT(runs(*log), ElementsAre("enter hand", "stay hand"));
}

/// Destroys what it touches, or itself.
struct Breaker : Behaviour {
    explicit Breaker(bool itself) : itself(itself) {}
    // The handler goes on to add an object after destroying its own, so this behaviour has to stay
    // usable until the call returns.
    void onCollisionEnter(const Contact& contact) override {
        (itself ? object() : contact.other).destroy();
        // A handler may make things too.
        scene().add("shard").attach<Collider2D>();
    }
    bool itself;
};

TEST_F(Physics2DTest, ADestroyedObjectHearsNothingMoreAndNeitherDoesItsPartner) {
    for (bool itself : {false, true}) {
        scene.load("Two");
        step();
        log->clear();
        Object& ground = box("ground", {0, 0}, {20, 1});
        ground.attach<Listener>(log);
        Body2D& body = ball({0, 2});
        // Attached before the ball's listener, so that the breaker acts first and the listener
        // must not hear of the hit any more.
        body.object().attach<Breaker>(itself);
        body.object().attach<Listener>(log);
        stepSeconds(2);
        // The ground hears first, then the ball breaks the pair before its own listener does.
        EXPECT_THAT(*log, ElementsAre("hit ball")) << itself;
    }
}

// No frame is run in this test: the queries themselves have to take in colliders and changes made
// since the last step.
TEST_F(Physics2DTest, RaysAndOverlapsSeeCollidersMadeOrGrownThisFrame) {
    Object& far = box("far", {5, 0}, {1, 1});
    box("near", {3, 0}, {1, 1});
    std::optional<RayHit2D> hit = world.rayCast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name, "near");
    EXPECT_NEAR(hit->distance, 2.5, 1e-3);
    EXPECT_NEAR(hit->normal.x, -1, 1e-3);

    // Six times as wide around x 5, it now spans 2 to 8 and encloses the near box at 2.5 to 3.5,
    // so the ray meets it first, at distance 2.
    far.scale = {6, 1, 1};
    hit = world.rayCast({0, 0}, {1, 0});
    EXPECT_EQ(hit->collider->object().name, "far");
    EXPECT_NEAR(hit->distance, 2, 1e-3);
    EXPECT_EQ(world.rayCastAll({0, 0}, {1, 0}).size(), 2u);
    EXPECT_FALSE(world.rayCast({0, 0}, {1, 0}, 1.5f));

    scene.find("near")->get<Collider2D>()->layer = 3;
    EXPECT_EQ(world.rayCast({0, 0}, {1, 0}, infinity, allLayers & ~(1 << 3))->collider->object().name, "far");
    EXPECT_EQ(world.overlapPoint({3, 0.4f}).size(), 2u);
    EXPECT_THAT(world.overlapCircle({0, 0}, 1), testing::IsEmpty());
    EXPECT_EQ(world.overlapBox({3, 0}, {0.2f, 0.2f}, 45).size(), 2u);
}

TEST_F(Physics2DTest, TimeScaleZeroFreezesBodiesAndOneLetsThemGo) {
    Body2D& body = ball({0, 10});
    step(10);
    engine.time.scale = 0;
    const Vec3 stopped = body.object().position;
    step(30);
    EXPECT_EQ(body.object().position, stopped);
    engine.time.scale = 1;
    step(5);
    EXPECT_LT(body.object().position.y, stopped.y);
}

TEST_F(Physics2DTest, FrozenAxesAndKinematicBodiesStayWherePut) {
    Body2D& slider = ball({0, 5});
    slider.freezeY = true;
    slider.setVelocity({1, 0});
    Body2D& lift = ball({3, 0});
    lift.kind = BodyKind::Kinematic;
    lift.setVelocity({0, 2});
    stepSeconds(1);
    EXPECT_NEAR(slider.object().position.y, 5, 1e-4);
    EXPECT_NEAR(slider.object().position.x, 1, 0.05);
    EXPECT_NEAR(lift.object().position.y, 2, 0.05);
    lift.interpolate = false;
    lift.object().at(-3, 0);  // a kinematic body goes where its object is put
    step();
    // Only x is compared, as the lift's upward speed of 2 may still carry it in y.
    EXPECT_NEAR(lift.object().position.x, -3, 1e-4);
}

TEST_F(Physics2DTest, BodiesMoveSmoothlyBetweenStepsAndJumpWhereGameCodePutsThem) {
    // Fixed steps of 0.02 s and frames of 1/60 s: a frame without a step must not show the body standing still.
    Body2D& body = ball({0, 0});
    body.gravityScale = 0;
    body.setVelocity({6, 0});
    step(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = body.object().position.x;
        step();
        // Raw step positions would move 0.12 in a frame with one step and 0 in a frame without;
        // the tolerance of 0.01 around 0.1 refuses both.
        EXPECT_NEAR(body.object().position.x - before, 6.f / 60, 0.01) << frame;
    }
    body.object().at(-20, 0);
    step();
    EXPECT_NEAR(body.object().position.x, -20, 6.f / 60 + 1e-3);
}

TEST_F(Physics2DTest, ABodyRefusesValuesThatAreNotNumbers) {
    Body2D& body = ball({0, 5});
    body.gravityScale = 0;
    body.setVelocity({std::nanf(""), 1});
    body.addForce({0, std::numeric_limits<float>::infinity()});
    EXPECT_EQ(logged.lines(log::Level::Warning).size(), 2u);
    logged.clear();
    body.object().at(std::nanf(""), 5);
    step(3);
    EXPECT_EQ(body.object().position, (Vec3{0, 5, 0}));  // the body stayed, and put its object back
    // A velocity of zero shows that the whole vector was refused, its valid y of 1 included.
    EXPECT_EQ(body.velocity(), Vec2{0});
}

TEST_F(Physics2DTest, JointsHoldTheirBodies) {
    Body2D& bob = ball({2, 0});
    bob.object().attach<HingeJoint2D>().anchor = {-2, 0};  // the pivot is at the world's origin
    Body2D& anchored = ball({0, -5});
    // No body is connected, so the anchor is a point in the world. The length is not set either
    // and comes from the start: from y -5 to y -3 is 2.
    anchored.object().attach<DistanceJoint2D>().connectedAnchor = {0, -3};
    Body2D& dragged = ball({5, 5});
    dragged.gravityScale = 0;
    dragged.object().attach<TargetJoint2D>().target = {8, 5};
    Body2D& rider = ball({2, 1});
    rider.object().attach<FixedJoint2D>().connected = bob;

    stepSeconds(0.5f);
    EXPECT_LT(bob.object().position.y, -0.5);  // it swings down
    stepSeconds(1.5f);
    EXPECT_NEAR(glm::length(Vec2(bob.object().position)), 2, 0.05);
    EXPECT_NEAR(glm::distance(Vec2(anchored.object().position), Vec2{0, -3}), 2, 0.05);
    EXPECT_NEAR(glm::distance(Vec2(dragged.object().position), Vec2{8, 5}), 0, 0.1);
    EXPECT_NEAR(glm::distance(Vec2(rider.object().position), Vec2(bob.object().position)), 1, 0.05);

    bob.object().destroy();  // the rider's joint goes with it and is not remade against the world
    const float before = rider.object().position.y;
    stepSeconds(0.5f);
    EXPECT_LT(rider.object().position.y, before - 1);
}

TEST_F(Physics2DTest, KeptBodiesJoinTheNextScenesWorld) {
    Body2D& body = ball({0, 5});
    body.object().keep();
    scene.load("Two");
    step();
    // The ground is built only after the load, so the kept ball can land on it only if both are in
    // the new scene's world.
    box("ground", {0, 0}, {20, 1});
    stepSeconds(2);
    EXPECT_NEAR(body.object().position.y, 1, 0.02);
}

}  // namespace
}  // namespace tembarol
