#pragma once

#include "core/random.h"
#include "engine/input/input.h"
#include "engine/render/fonts.h"
#include "engine/render/pictures.h"
#include "engine/scene/scene.h"
#include "platform/platform.h"

namespace tembarol {

class Painter;

/// One running app's clock, input, resources and scene. It needs no window.
class Engine {
public:
    Engine(Platform& platform, SceneTable scenes, std::uint64_t seed);
    ~Engine();

    Platform& platform;
    Time time;
    Input input;
    Random random;
    /// For sparks and other decoration, so that it never changes what the rules draw from `random`.
    Random effectsRandom;
    Fonts fonts;
    Pictures pictures;

    Scene& scene() { return *scene_; }

    /// State that lasts as long as the app, one value of each type: sound, or what a game keeps between its scenes.
    template <class T>
    T& service() {
        return services_.get<T>(*this);
    }

    /// Input, fixed steps, update, sequences, late update, then destructions and a scene load.
    void frame(float realSeconds);
    /// Describes the current frame to `painter`.
    void paint(Painter& painter);

    /// How far the time since the last fixed step has gone toward the next one, from 0 to 1.
    float stepProgress() const { return static_cast<float>(unsimulated_ / Time::fixedDelta); }

    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

private:
    void advanceTime(float realSeconds);
    void runFixedSteps();

    Services<Engine> services_;
    std::unique_ptr<Scene> scene_;
    double unsimulated_ = 0;  ///< Scaled seconds that no fixed step has covered yet.
    bool quitting_ = false;
};

}  // namespace tembarol
