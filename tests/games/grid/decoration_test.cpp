/*
 * Checks three small scene behaviours by attaching them to objects added to an open scene:
 * travellers that wrap from left to right, a clock label, and the removal of objects far from the
 * player. Each test steps the engine and compares positions, text or existence.
 */
#include "games/grid/common/decoration.h"
#include "engine/render/label.h"
#include "support/app_test.h"

namespace tembarol::grid {
namespace {

using testing::Eq;

class DecorationTest : public AppTest {
protected:
    void SetUp() override { open("Yapboz"); }
};

TEST_F(DecorationTest, CloudsAndThePlaneLeaveOnTheLeftAndComeBackOnTheRight) {
    struct Case {
        const char* name;
        float comeBack, lowest, highest, speed;
    };
    for (const Case& sky : {Case{"cloud", 3.5f, 3.7f, 5.5f, 1}, Case{"plane", 25, 3.7f, 4.5f, 2}}) {
        Object& traveller = scene().add(sky.name).at(-3.6f, 0, 7);
        // The return position tells the two rows apart: 25 is the plane, 3.5 the cloud.
        if (sky.comeBack > 10)
            traveller.attach<Ucak>();
        else
            traveller.attach<Bulut>();
        step();
        // The wrap and the first move share one frame, so the cloud is already one frame's travel
        // left of 3.5.
        EXPECT_NEAR(traveller.position.x, sky.comeBack - sky.speed * frameSeconds, 1e-4) << sky.name;
        EXPECT_GE(traveller.position.y, sky.lowest) << sky.name;
        EXPECT_LE(traveller.position.y, sky.highest) << sky.name;
        EXPECT_THAT(traveller.position.z, Eq(7));
        stepSeconds(1);
        EXPECT_NEAR(traveller.position.x, sky.comeBack - sky.speed * (1 + frameSeconds), 1e-3) << sky.name;
    }
}

TEST_F(DecorationTest, TheClockCountsMinutesAndSecondsSinceTheLoad) {
    Object& clock = scene().add("Clock");
    clock.add("Text").attach<Label>("", TextStyle{});
    clock.attach<TimerCountUp>();
    const std::string path = "Clock/Text";
    auto shown = [&] { return scene().find(path)->get<Label>()->text; };
    stepUntil([&] { return engine().time.sinceSceneLoad >= 59.9f; }, 70);
    // Seconds are cut, not rounded: 59.9 still reads 00:59.
    EXPECT_THAT(shown(), Eq("00:59"));
    stepUntil([&] { return engine().time.sinceSceneLoad >= 60; }, 1);
    step();
    EXPECT_THAT(shown(), Eq("01:00"));
}

TEST_F(DecorationTest, ObjectsFarBehindThePlayerGoAndWithoutOneTheyStay) {
    Object& behind = scene().add("Behind").at(0, 0);
    behind.attach<DistancedDestructor>();
    step(3);
    EXPECT_FALSE(behind.destroyed());
    Object& player = scene().add("Player").at(15, 0);
    step(2);
    // Exactly 15 units apart is still near enough to stay; 15.5 is not.
    EXPECT_FALSE(behind.destroyed());
    player.position.x = 15.5f;
    step();
    // Looks the object up by name, since the reference must not be used once the object is
    // destroyed.
    EXPECT_TRUE(scene().findNamed("Behind") == nullptr);
}

}  // namespace
}  // namespace tembarol::grid
