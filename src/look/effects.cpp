/*
 * Builds brief feedback and lasting widget animations, all timed by real time and not by the
 * game's clock. One-off effects go on a canvas that the scene provides as a service, and destroy
 * themselves: tweened objects at the end of their fade, particles when their burst is over. The
 * lasting ones attach a behaviour or a frame callback to the widget itself.
 */
#include "look/effects.h"

#include "engine/input/input.h"

namespace tembarol::look {
namespace {

struct EffectsLayer {
    explicit EffectsLayer(Scene& scene) : canvas(ui::canvas(scene, "Effects", 50).passThrough()) {}

    ui::Widget canvas;
};

ui::Widget layer(Scene& scene) {
    return scene.service<EffectsLayer>().canvas;
}

/// Fades the object out late in its `seconds`, then destroys it.
void vanish(Object& object, float seconds) {
    // The last step destroys the object, so nothing may use it after `seconds`, and other tweens
    // on it should end by then.
    tween::run(object, {.seconds = seconds, .ease = Ease::In, .realTime = true}, [&object](float t) {
        object.opacity = 1 - t;
        if (t >= 1) object.destroy();
    });
}

class PopsIn : public Behaviour {
public:
    // From most of its size, so that what is on it can be tapped at once.
    void onEnable() override {
        object().scale = Vec3{0.88f};
        tween::scale(object(), Vec3{1}, {.seconds = 0.22f, .ease = Ease::Back, .realTime = true});
    }
};

}  // namespace

void floatText(Scene& scene, Vec2 point, std::string text, Color color) {
    constexpr float seconds = 0.9f;
    // Screen points count from a corner and the canvas from its centre, so a point at half of
    // screenSize lands on 0, 0.
    Object& object = layer(scene).object().add("FloatText").at(point - screenSize / 2.f);
    object.attach<Label>(std::move(text), type::hud.sized(68).colored(color));
    tween::move(object, object.position + Vec3{0, 150, 0}, {.seconds = seconds, .realTime = true});
    vanish(object, seconds);
}

void screenBurst(Scene& scene, Vec2 point, ParticleStyle style) {
    style.realTime = true;
    layer(scene)
        .object()
        .add("Burst")
        .at(point - screenSize / 2.f)
        .attach<Particles>(std::move(style))
        .destroyWhenDone = true;
}

void sparkle(Scene& scene, Vec2 point, Color color, float size) {
    // `size` scales the speed as well as the sparks, so the whole burst grows: at 2 they fly at
    // 500 to 1500. Count and lifetime stay as they are.
    screenBurst(scene, point,
                {.picture = "fx/spark",
                 .colors = {color, color.lighter(0.5f), palette::white},
                 .count = 14,
                 .lifetime = {0.3f, 0.6f},
                 .speed = Vec2{250, 750} * size,
                 .size = Vec2{30, 64} * size,
                 .drag = 4,
                 .spin = 200});
}

void confetti(Scene& scene) {
    // Side -1 starts at x 0 with direction 66, side 1 at the full width with direction 114, so the
    // two bursts of 45 mirror each other.
    for (const float side : {-1.f, 1.f})
        screenBurst(scene, {screenSize.x / 2 * (1 + side), 700},
                    {.picture = "fx/square",
                     .colors = {palette::gold, palette::pink, palette::green, palette::sky, palette::white},
                     .count = 45,
                     .lifetime = {1.4f, 2.4f},
                     .speed = {900, 2800},
                     .size = {18, 32},
                     .endSize = 0.8f,
                     .direction = 90 + side * 24,
                     .spread = 42,
                     .gravity = {0, -1400, 0},
                     .drag = 1.7f,
                     .spin = 500});
}

void flash(Scene& scene, Color color) {
    vanish(layer(scene).panel("Flash", {.color = color.withAlpha(0.35f)}).object(), 0.3f);
}

ui::Widget popsIn(ui::Widget widget) {
    widget.object().ensure<PopsIn>();
    return widget;
}

ui::Widget pulses(ui::Widget widget) {
    widget.object().attach<EveryFrame>([](Object& object, const Time& time) {
        // Sets the scale outright, swinging between 0.965 and 1.035 about every 1.6 seconds, so it
        // overrides other scaling of the same widget, such as that of popsIn.
        object.scale = Vec3{1 + 0.035f * static_cast<float>(std::sin(time.realElapsed * 4))};
    });
    return widget;
}

ui::Widget rays(ui::Widget parent, std::string name, float size, Color color) {
    const ui::Widget burst = parent.image(std::move(name), "fx/rays").setColor(color).size(size).passThrough();
    // Multiplying by the frame's length keeps the turning speed the same at any frame rate.
    burst.object().attach<EveryFrame>([](Object& object, const Time& time) { object.rotate(-12 * time.realDelta); });
    return burst;
}

}  // namespace tembarol::look
