#pragma once

#include <deque>

#include "engine/render/drawable.h"

namespace tembarol {

/// A ribbon that follows its object and thins out behind it.
class Trail : public Drawable {
public:
    Trail(Color color, float width, float seconds, int order = 0)
        : Drawable(Vec2{0}, order), color(color), width(width), seconds(seconds) {}

    Color color;
    float width;
    float seconds;
    bool emitting = true;

    /// Call it after moving the object in one jump.
    void clear() { marks_.clear(); }

    void onDisable() override { clear(); }
    void lateUpdate() override;
    void draw(Painter& painter) override;

private:
    struct Mark {
        Vec3 position;
        double time;
    };
    std::deque<Mark> marks_;
};

/// Lengths are in the units of the emitter's surroundings; a pair is a range to draw from.
struct ParticleStyle {
    Picture picture = "fx/dot";
    std::vector<Color> colors = {Color{}};
    int count = 16;  ///< Sent out at once when it starts.
    float rate = 0;  ///< Sent out per second after that.
    Vec2 lifetime{0.4f, 0.8f};
    Vec2 speed{1.5f, 4};
    Vec2 size{0.12f, 0.26f};
    float endSize = 0.2f;                ///< As a share of the size at birth.
    float direction = 90, spread = 360;  ///< Degrees.
    bool spherical = false;              ///< Flies in all three dimensions, whatever the direction.
    Vec2 area{0};                        ///< Born anywhere in a rectangle of this size.
    Vec3 gravity{0};
    float drag = 1.5f;
    float spin = 0;  ///< Up to this many degrees per second, either way.
    bool additive = false;
    bool realTime = false;  ///< Goes on at time scale 0.
    int order = 50;
};

/// Particles stay where they were born when the emitter moves on, and always face the camera.
class Particles : public Drawable {
public:
    explicit Particles(ParticleStyle style);

    ParticleStyle style;
    bool emitting = true;
    bool destroyWhenDone = false;

    void emit(int count);

    void onStart() override { emit(style.count); }
    void lateUpdate() override;
    void draw(Painter& painter) override;

private:
    struct Particle {
        Vec3 position, velocity;
        Color color;
        float size, angle, spin, lifetime, age = 0;
    };
    std::vector<Particle> particles_;
    float owed_ = 0;
};

/// One puff of particles in the world, which cleans up after itself.
Particles& burst(Scene& scene, Vec3 position, ParticleStyle style);

}  // namespace tembarol
