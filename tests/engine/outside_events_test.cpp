#include <gmock/gmock.h>

#include "core/log.h"
#include "engine/engine.h"
#include "local_server/local_server.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/headless_device.h"
#include "support/temp_folder.h"

namespace tembarol {
namespace {

using testing::ElementsAre;

/// What the screens below heard, kept apart from them since a load removes them.
struct Heard {
    std::vector<std::string> kept;  ///< The kept listener's values and focus changes.
    int byScreen = 0;               ///< Anything that reached the leaving screen from outside.
    bool written = false;           ///< The screen's write was answered.
};

/// Hears the room and the focus for the whole run.
struct KeptEar : Behaviour {
    explicit KeptEar(Heard& heard) : heard(heard) {}
    void onStart() override {
        room = platform().database.root().child("oda").listen(
            *this, [this](const DataSnapshot& value) { heard.kept.push_back(value.json()); });
        platform().device.focusChanged.add(*this, [this](bool gained) { heard.kept.push_back(gained ? "in" : "out"); });
    }

    Heard& heard;
    DatabaseListener room;
};

/// A screen that asks to be replaced as it starts, and would go elsewhere on anything it hears from outside.
struct HastyScreen : Behaviour {
    explicit HastyScreen(Heard& heard) : heard(heard) {}
    void onStart() override {
        scene().load("One");
        Heard& record = heard;
        platform().database.root().child("oda").setValue(std::int64_t{1}).then([&record](const DatabaseResult& done) {
            record.written = done.ok;
        });
        room = platform().database.root().child("oda").listen(*this, [this](const DataSnapshot&) { wander(); });
        platform().device.focusChanged.add(*this, [this](bool) { wander(); });
    }
    void wander() {
        ++heard.byScreen;
        scene().load("Three");
    }

    Heard& heard;
    DatabaseListener room;
};

/// An engine on the desktop platform with its own server, run as the app runs a frame: first the platform delivers
/// what came from outside, then the engine steps.
class OutsideEventsTest : public testing::Test {
protected:
    OutsideEventsTest() {
        scene.load("One");
        step();
    }
    ~OutsideEventsTest() override { EXPECT_THAT(logged.errors(), testing::IsEmpty()); }

    void step() {
        desktop.poll(1.f / 60);
        engine.frame(1.f / 60);
    }
    /// Waits until what is under way has been answered, so that the next frame's poll delivers it.
    void settle() { desktop.settle(5000); }
    /// Frames, each after a short wait for the answers, until the condition holds: the first listener has the
    /// stream to open.
    bool stepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            desktop.settle(20);
            step();
        }
        return condition();
    }

    log::Recorder logged;
    TempFolder folder;
    LocalServer server{{}};
    HeadlessDevice device;
    ManualClock clock;
    DesktopPlatform desktop{{.dataFolder = folder.path(),
                             .addresses = Addresses{}.filledFrom(server.address()),
                             .device = device,
                             .clock = clock}};
    std::function<void(Scene&)> buildTwo = [](Scene&) {};
    Engine engine{desktop.platform(),
                  {{{"One"}, [](Scene&) {}}, {{"Two"}, [this](Scene& s) { buildTwo(s); }}, {{"Three"}, [](Scene&) {}}},
                  1};
    Scene& scene = engine.scene();
};

TEST_F(OutsideEventsTest, WhatComesFromOutsideAfterAScreenAskedToBeReplacedReachesOnlyWhatOutlivesIt) {
    Heard heard;
    scene.add("Kept").keep().attach<KeptEar>(heard);
    ASSERT_TRUE(stepUntil([&] { return !heard.kept.empty(); }));
    ASSERT_THAT(heard.kept, ElementsAre("null"));

    Ref<HastyScreen> screen;
    buildTwo = [&](Scene& two) { screen = two.add("Screen").attach<HastyScreen>(heard); };
    scene.load("Two");
    step();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(scene.departing(screen->object()));

    // Before the next frame the write is answered, both listeners have their value, and the window loses the focus.
    settle();
    device.focusChanged(false);
    step();
    EXPECT_EQ(scene.name(), "One");
    EXPECT_FALSE(screen);
    EXPECT_EQ(heard.byScreen, 0);
    EXPECT_THAT(heard.kept, ElementsAre("null", "out", "1"));
    EXPECT_TRUE(heard.written);

    // What the screen left behind hears nothing more, and the kept listener goes on.
    desktop.platform().database.root().child("oda").setValue(std::int64_t{2});
    settle();
    step();
    device.focusChanged(true);
    EXPECT_EQ(heard.byScreen, 0);
    EXPECT_THAT(heard.kept, ElementsAre("null", "out", "1", "2", "in"));
}

}  // namespace
}  // namespace tembarol
