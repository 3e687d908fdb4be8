#pragma once

#include <gmock/gmock.h>

#include "core/log.h"
#include "engine/engine.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/headless_device.h"
#include "support/temp_folder.h"

namespace tembarol {

/// A bare engine in the empty scene "One"; "Two" (alias "Deux") is built by `buildTwo`. A logged error fails the test.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        scene.load("One");
        step();
    }
    ~EngineTest() override { EXPECT_THAT(logged.errors(), testing::IsEmpty()); }

    void step(int frames = 1) {
        while (frames-- > 0) engine.frame(1.f / 60);
    }
    void stepSeconds(float amount) { step(static_cast<int>(std::lround(amount * 60))); }

    log::Recorder logged;
    TempFolder folder;
    HeadlessDevice device;
    ManualClock clock;
    DesktopPlatform desktop{{.dataFolder = folder.path(), .device = device, .clock = clock}};
    std::function<void(Scene&)> buildTwo = [](Scene&) {};
    Engine engine{
        desktop.platform(), {{{"One"}, [](Scene&) {}}, {{"Two", "Deux"}, [this](Scene& s) { buildTwo(s); }}}, 1};
    Scene& scene = engine.scene();
};

}  // namespace tembarol
