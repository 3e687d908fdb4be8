/*
 * Drives one app frame by frame. The clock moves first, then input is taken in, new behaviours
 * start, the pointer is routed, and fixed steps, update and commit follow, with the services
 * called last. Painting is a separate call that lays out and draws the scene as the frame left it.
 */
#include "engine/engine.h"

#include "engine/render/painter.h"
#include "engine/render/scene_painter.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_router.h"

namespace tembarol {

// The scene is declared after the services, so it is built after them and destroyed before them.
Engine::Engine(Platform& platform, SceneTable scenes, std::uint64_t seed)
    : platform(platform),
      random(seed),
      effectsRandom(~seed),
      pictures(platform.files, fonts),
      scene_(std::make_unique<Scene>(*this, std::move(scenes))) {}

Engine::~Engine() = default;

void Engine::frame(float realSeconds) {
    advanceTime(realSeconds);
    input.beginFrame();
    scene_->startBehaviours();
    guarded([&] { scene_->service<ui::PointerRouter>().route(); });
    runFixedSteps();
    scene_->update();
    scene_->commit();
    // Starting now keeps a new scene from being drawn for one frame as its build function left it.
    scene_->startBehaviours();
    services_.call(&Service::endFrame);
}

void Engine::paint(Painter& painter) {
    ui::layOut(*scene_);
    paintScene(*scene_, painter);
    painter.finish();
}

void Engine::advanceTime(float realSeconds) {
    ++time.frame;
    // A long stall counts as one longest frame, so the game neither leaps ahead nor runs a flood
    // of fixed steps.
    time.realDelta = std::clamp(realSeconds, 0.f, Time::longestFrame);
    time.delta = time.held ? 0 : time.realDelta * std::max(time.scale, 0.f);
    time.realElapsed += time.realDelta;
    time.elapsed += time.delta;
    time.sinceSceneLoad += time.delta;
}

void Engine::runFixedSteps() {
    unsimulated_ += time.delta;
    // Code run in a fixed step reads the fixed delta from the same field; the frame's own is put
    // back afterwards.
    const float frameDelta = std::exchange(time.delta, Time::fixedDelta);
    // Time worth 2.5 steps runs two and leaves half a step for the next frame. The scale is
    // checked each time round because a step may set it to 0; the time left is then used up
    // without stepping.
    for (; unsimulated_ >= Time::fixedDelta; unsimulated_ -= Time::fixedDelta)
        if (time.scale > 0) scene_->fixedStep();
    time.delta = frameDelta;
}

}  // namespace tembarol
