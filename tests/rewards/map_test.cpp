#include "engine/ui/controls.h"
#include "rewards/map/map_hunt.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using rewards::ArCameraRewardHunt;

class MapTest : public AppTest {
protected:
    ArCameraRewardHunt& hunt() { return behaviour<ArCameraRewardHunt>(); }
};

TEST_F(MapTest, ThePageShowsTheWayInOrTheRightWarning) {
    struct Case {
        std::string reply;
        bool open, closed, usedToday;
    };
    signIn();
    for (const Case& state : {Case{"!1~1", true, false, false}, Case{"!1~0", false, false, true},
                              Case{"!0~1", false, true, false}, Case{"!1~7", false, true, false}}) {
        SCOPED_TRACE(state.reply);
        http().answer("haritakontrol.php", state.reply);
        load("ARGiris");
        step(2);
        EXPECT_EQ(visible("aktif"), state.open);
        EXPECT_EQ(visible("pasif"), !state.open);
        EXPECT_EQ(visible("uyari"), state.closed);
        EXPECT_EQ(visible("uyari2"), state.usedToday);
    }
    EXPECT_EQ(settings().get(IntKey{"harita"}), 1);
}

TEST_F(MapTest, TheWindowsLeaveOutTheirBounds) {
    struct Case {
        Vec3 angles;
        bool open;
    };
    for (const Case& view :
         {Case{{0, 75, 0}, true}, Case{{200, 0, 0}, true}, Case{{150, 0, 0}, false}, Case{{270, 0, 0}, false},
          Case{{0, 50, 0}, false}, Case{{0, 100, 0}, false}, Case{{10, 120, 0}, false}})
        EXPECT_EQ(ArCameraRewardHunt::windowOpen(view.angles), view.open) << view.angles.x << ", " << view.angles.y;
}

TEST_F(MapTest, TurningTowardsTheKeyFadesItInAndATapFindsIt) {
    open("AR");
    step();
    EXPECT_FALSE(hunt().isClickable);
    // The arrow keys turn the view into the window at 50 degrees; the key fades in from there.
    setKey(KeyCode::Right, true);
    ASSERT_TRUE(stepUntil([&] { return hunt().attitude.y > 75; }, 3));
    setKey(KeyCode::Right, false);
    step();
    hunt().attitude = {0, 75, 0};
    EXPECT_TRUE(stepUntil([&] { return hunt().isClickable; }, 1));

    // Turned away it fades out, and stays tappable until it has nearly gone.
    hunt().attitude = {10, 120, 0};
    stepSeconds(0.2f);
    EXPECT_TRUE(hunt().isClickable);
    stepSeconds(0.4f);
    EXPECT_FALSE(hunt().isClickable);
    tap("anahtar");
    EXPECT_EQ(scene().name(), "AR");

    // Half faded in, a tap does nothing yet.
    hunt().attitude = {0, 75, 0};
    stepSeconds(0.2f);
    tap("anahtar");
    EXPECT_EQ(scene().name(), "AR");
    stepSeconds(0.4f);
    tap("anahtar");
    step();
    EXPECT_EQ(scene().name(), "ARCameraOdulu");
    step(2);
    // Today's key is found: the map page says so.
    load("ARGiris");
    step(2);
    EXPECT_TRUE(visible("uyari2"));
}

TEST_F(MapTest, DraggingTurnsTheView) {
    open("AR");
    step();
    drag({200, 900}, {600, 900});
    EXPECT_NEAR(hunt().attitude.y, 60, 1);
}

}  // namespace
}  // namespace tembarol
