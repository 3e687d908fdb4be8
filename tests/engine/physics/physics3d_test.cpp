/*
 * Puts 3D physics through falls, contacts, queries, meshes, joints and character movement in a
 * headless engine, and checks the positions, velocities and log lines that come out. Objects are
 * moved by physics or by writing their position, and are read back after frames of 1/60 s.
 * Contacts reach listeners during those frames and collect in one log per test, while ray and
 * overlap queries go straight to the service and need no frame first.
 */
#include "engine/physics/physics3d.h"
#include "engine/engine_fixture.h"
#include "engine/render/camera.h"

namespace tembarol {
namespace {

using testing::ElementsAre;
using Log = std::shared_ptr<std::vector<std::string>>;

struct Listener : Behaviour {
    explicit Listener(Log log) : log(std::move(log)) {}
    void note(const char* what, const Contact& contact) {
        // Repeats are dropped as they arrive, against the last line only, so tests compare the log
        // directly. Two events of one kind in a row from different objects of the same name
        // therefore also read as one.
        if (log->empty() || log->back() != fmt::format("{} {}", what, contact.other.name))
            log->push_back(fmt::format("{} {}", what, contact.other.name));
    }
    void onTriggerEnter(const Contact& c) override { note("enter", c); }
    void onTriggerStay(const Contact& c) override { note("stay", c); }
    void onTriggerExit(const Contact& c) override { note("exit", c); }
    void onCollisionEnter(const Contact& c) override { note("hit", c), lastNormal = c.normal; }
    void onCollisionStay(const Contact& c) override { note("touch", c); }
    void onCollisionExit(const Contact& c) override { note("leave", c); }

    Log log;
    Vec3 lastNormal{0};
};

class Physics3DTest : public EngineTest {
protected:
    Physics3D& world = scene.service<Physics3D>();
    Log log = std::make_shared<Log::element_type>();

    Object& box(std::string name, Vec3 place, Vec3 size) {
        Object& object = scene.add(std::move(name)).at(place);
        object.attach<Collider3D>(Collider3D::Box{size});
        return object;
    }
    Body3D& ball(Vec3 place, float radius = 0.5f) {
        Object& object = scene.add("ball").at(place);
        object.attach<Collider3D>(Collider3D::Sphere{radius});
        return object.attach<Body3D>();
    }
};

TEST_F(Physics3DTest, AFallingBodyLandsOnceAndSleeps) {
    box("ground", {0, 0, 0}, {20, 1, 20});
    Body3D& body = ball({0, 5, 0});
    body.object().attach<Listener>(log);
    stepSeconds(5);
    EXPECT_NEAR(body.object().position.y, 1, 0.02);
    EXPECT_TRUE(body.asleep());
    EXPECT_THAT(*log, ElementsAre("hit ground", "touch ground"));
    EXPECT_NEAR(body.object().get<Listener>()->lastNormal.y, 1, 1e-3);
}

TEST_F(Physics3DTest, AForceActsForOneStep) {
    Body3D& body = ball({0, 0, 0});
    body.gravityScale = 0;
    body.addForce({0, 420, 0});
    step(6);
    // With the default mass this is 420 * 0.02 = 8.4, the gain of a single step; the five steps in
    // six frames would give 42 if the force stayed.
    EXPECT_NEAR(body.velocity().y, 420 * Time::fixedDelta, 1e-3);
}

TEST_F(Physics3DTest, AFastBallWithoutLossKeepsItsSpeedAndNeverPassesAThinWall) {
    for (float x : {-3.f, 3.f}) box("wall", {x, 0, 0}, {0.05f, 10, 10}).get<Collider3D>()->friction = 0;
    Body3D& body = ball({0, 0, 0}, 0.1f);
    Collider3D& collider = *body.object().get<Collider3D>();
    collider.bounciness = 1;
    collider.friction = 0;
    body.gravityScale = 0;
    // At 1.2 m a step the ball could be on one side of a 0.05 m wall and then on the other without
    // ever overlapping it, so the path between steps has to count too.
    body.continuous = true;
    body.setVelocity({60, 0, 0});  // over a metre a step
    for (int frame = 0; frame < 180; ++frame) {
        step();
        ASSERT_LT(std::abs(body.object().position.x), 3) << "frame " << frame;
    }
    EXPECT_NEAR(glm::length(body.velocity()), 60, 1);
}

TEST_F(Physics3DTest, TriggersHearObjectsMovedByPositionAndOtherTriggers) {
    Object& wall = box("wall", {0, 0, 10}, {2, 2, 1});
    wall.get<Collider3D>()->trigger = true;
    wall.attach<Listener>(log);
    // A runner of two boxes that are triggers themselves, carried by a kinematic body and moved by position.
    Object& runner = scene.add("runner");
    runner.attach<Body3D>(BodyKind::Kinematic);
    for (float x : {-0.5f, 0.5f}) {
        // Both parts share one z, so they meet and leave the wall together and their equal names
        // merge into single log lines. They overlap it for z between 9.05 and 10.95, about six
        // frames at 0.3 a frame.
        Object& part = runner.add("part").at(x, 0, 0);
        part.attach<Collider3D>(Collider3D::Box{Vec3{0.9f}}).trigger = true;
    }
    for (float z = 0; z < 20; z += 0.3f) runner.at(0, 0, z), step();
    EXPECT_THAT(*log, ElementsAre("enter part", "stay part", "exit part"));
}

/// Destroys what enters it.
struct Crusher : Behaviour {
    void onTriggerEnter(const Contact& contact) override { contact.other.destroy(); }
};

TEST_F(Physics3DTest, ADestroyedObjectHearsNothingMore) {
    Object& pit = box("pit", {0, 0, 0}, {4, 1, 4});
    pit.get<Collider3D>()->trigger = true;
    // The listener comes before the crusher, so it logs the ball before the ball is destroyed. The
    // ball's own listener must then stay silent, or "enter pit" would follow.
    pit.attach<Listener>(log);
    pit.attach<Crusher>();
    ball({0, 3, 0}).object().attach<Listener>(log);
    stepSeconds(2);
    EXPECT_THAT(*log, ElementsAre("enter ball"));
    EXPECT_FALSE(scene.findNamed("ball"));
}

TEST_F(Physics3DTest, ARayFromTheCameraHitsTheNearestColliderMadeThisFrame) {
    Camera& camera = addCamera(scene);
    camera.fieldOfView = 60;
    box("far", {0, 0, 10}, {1, 1, 1});
    // A body's second collider, which Bullet keeps inside the body's shape.
    Object& carrier = scene.add("carrier").at(0, 0, 5);
    carrier.attach<Body3D>(BodyKind::Static);
    carrier.add("side").at(3, 0, 0).attach<Collider3D>();
    carrier.add("front").at(0, 0, 0).attach<Collider3D>().trigger = true;
    carrier.add("centre").at(0, 0, 0).attach<Collider3D>(Collider3D::Sphere{0.4f});

    const Ray ray = camera.ray({540, 960});
    std::optional<RayHit3D> hit = world.rayCast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name, "front");
    // The box's front face is at 5 - 0.5 = 4.5, so a distance of 14.5 means a ray that starts at z
    // -10.
    EXPECT_NEAR(hit->distance, 14.5, 1e-3);
    EXPECT_NEAR(hit->normal.z, -1, 1e-3);
    // With triggers left out, the ray passes through the front box and meets the sphere inside it,
    // at z 4.6.
    hit = world.rayCast(ray, infinity, allLayers, false);
    EXPECT_EQ(hit->collider->object().name, "centre");
    EXPECT_EQ(world.rayCastAll(ray).size(), 3u);
    EXPECT_EQ(world.rayCast({{3, 0, -10}, {0, 0, 1}})->collider->object().name, "side");

    EXPECT_EQ(world.overlapSphere({0, 0, 10}, 0.2f).size(), 1u);
    // The box spans x -0.5 to 3.5, so it reaches front, centre and side: three colliders of one
    // body, each reported on its own.
    EXPECT_EQ(world.overlapBox({1.5f, 0, 5}, {4, 0.1f, 0.1f}).size(), 3u);
}

TEST_F(Physics3DTest, MeshesMadeAtRunTimeCollideAsTrianglesAndAsConvexBodies) {
    Object& ground = scene.add("ground").scaled({20, 1, 20});
    ground.attach<Collider3D>(Collider3D::Triangles{Mesh::cube()});
    Object& rock = scene.add("rock").at(0, 4, 0);
    auto pyramid = std::make_shared<Mesh>();
    // Only two sides are given; the hull closes the rest. The base lies at the rock's own y 0, so
    // at rest the rock's position equals the ground's top at 0.5.
    pyramid->addFace({{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0, 0.8f, 0}});
    pyramid->addFace({{0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, {0, 0.8f, 0}});
    rock.attach<Collider3D>(Collider3D::Triangles{pyramid});  // on a body it stands in as its hull
    rock.attach<Body3D>();
    stepSeconds(4);
    EXPECT_NEAR(rock.position.y, 0.5, 0.05);
}

TEST_F(Physics3DTest, TheCharacterControllerWalksUpToAWallAndStandsOnGround) {
    box("floor", {0, 0, 0}, {40, 1, 40});
    box("wall", {5, 2, 0}, {1, 4, 10});
    Object& zone = box("zone", {2, 1.6f, 0}, {1, 2, 4});
    zone.get<Collider3D>()->trigger = true;
    zone.attach<Listener>(log);
    Object& walker = scene.add("walker").at(0, 3, 0);
    auto& legs = walker.attach<CharacterController>();
    float fall = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // Uses the ground state left by the previous move: the fall speed grows by 9.81 / 60 each
        // frame in the air and is dropped on landing. The move takes a distance, hence the
        // division by 60.
        fall = legs.grounded() ? 0 : fall - 9.81f / 60;
        legs.move(Vec3{2, fall, 0.5f} / 60.f);
        step();
    }
    EXPECT_TRUE(legs.grounded());
    EXPECT_TRUE(legs.blocked());
    // Five seconds at speed 2 would reach x 10; the wall's face at 4.5 stops the walker's centre
    // half a metre short of it.
    EXPECT_NEAR(walker.position.x, 4.5f - 0.5f, 0.05);
    EXPECT_NEAR(walker.position.y, 0.5f + 1, 0.05);
    EXPECT_GT(walker.position.z, 2);  // it slides along the wall
    EXPECT_THAT(*log, ElementsAre("enter walker", "stay walker", "exit walker"));
}

TEST_F(Physics3DTest, ABodyMovesSmoothlyWhileGameCodeSteersOneOfItsCoordinates) {
    // Fixed steps of 0.02 s and frames of 1/60 s: a frame without a step must not show the body standing still.
    Body3D& body = ball({0, 0, 0});
    body.gravityScale = 0;
    body.setVelocity({6, 0, 0});
    step(3);
    for (int frame = 0; frame < 12; ++frame) {
        Object& object = body.object();
        const float before = object.position.x;
        // Writing z alone must not count as placing the whole body anew, or x would follow the raw
        // steps rather than move 0.1 a frame.
        object.position.z = 0.1f * static_cast<float>(frame);  // sideways by hand, as a game follows the pointer
        step();
        EXPECT_NEAR(object.position.x - before, 6.f / 60, 0.01) << frame;
        EXPECT_NEAR(object.position.z, 0.1f * static_cast<float>(frame), 1e-5) << frame;
    }
}

TEST_F(Physics3DTest, TimeScaleZeroFreezesBodies) {
    Body3D& body = ball({0, 10, 0});
    step(10);
    engine.time.scale = 0;
    const Vec3 stopped = body.object().position;
    step(30);
    EXPECT_EQ(body.object().position, stopped);
    engine.time.scale = 1;
    step(5);
    EXPECT_LT(body.object().position.y, stopped.y);
}

TEST_F(Physics3DTest, JointsHoldTheirBodies) {
    Body3D& bob = ball({2, 0, 0});
    bob.object().attach<HingeJoint3D>().anchor = {-2, 0, 0};
    Body3D& dragged = ball({5, 5, 0});
    dragged.gravityScale = 0;
    dragged.object().attach<TargetJoint3D>().target = {8, 5, 0};
    Body3D& rider = ball({2, 1, 0});
    rider.object().attach<FixedJoint3D>().connected = bob;
    Body3D& hanging = ball({0, -5, 3});
    // The length is not set, so it comes from the start: 2 apart in y and 2 in z, which is the
    // root of 8.
    hanging.object().attach<DistanceJoint3D>().connectedAnchor = {0, -3, 5};
    Body3D& roped = ball({5, -5, 0});
    auto& rope = roped.object().attach<DistanceJoint3D>();
    rope.connectedAnchor = {5, -4, 0};
    rope.distance = 3;
    // A rope only limits the distance: starting 1 m from its anchor, the ball falls 2 m freely
    // before the rope holds it at 3.
    rope.rope = true;
    stepSeconds(0.5f);
    EXPECT_LT(roped.object().position.y, -5.5);  // slack, so it falls freely at first
    EXPECT_LT(bob.object().position.y, -0.5);
    stepSeconds(1.5f);
    EXPECT_NEAR(glm::length(bob.object().position), 2, 0.05);
    EXPECT_NEAR(bob.object().position.z, 0, 0.01);  // a hinge about z keeps it in its plane
    EXPECT_NEAR(glm::distance(dragged.object().position, Vec3{8, 5, 0}), 0, 0.1);
    EXPECT_NEAR(glm::distance(rider.object().position, bob.object().position), 1, 0.05);
    EXPECT_NEAR(glm::distance(hanging.object().position, Vec3{0, -3, 5}), glm::sqrt(8.f), 0.05);
    EXPECT_NEAR(glm::distance(roped.object().position, Vec3{5, -4, 0}), 3, 0.05);
}

}  // namespace
}  // namespace tembarol
