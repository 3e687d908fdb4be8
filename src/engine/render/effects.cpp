/*
 * Draws ribbons behind moving objects and puffs of particles. Both keep their history in world
 * space: lateUpdate adds entries and drops the old ones, and draw sets the model to the identity,
 * so moving the emitter leaves them where they are. A burst is an object that goes away with its
 * last particle.
 */
#include "engine/render/effects.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace tembarol {

void Trail::lateUpdate() {
    const Vec3 here = object().worldPosition();
    // Marks are spaced by distance, not by frames: a width of 2 sets one after more than 0.3
    // units. The newest come first, so those to expire are at the back.
    if (emitting && (marks_.empty() || glm::distance(marks_.front().position, here) > width * 0.15f))
        marks_.push_front({here, time().elapsed});
    while (!marks_.empty() && time().elapsed - marks_.back().time > seconds) marks_.pop_back();
}

void Trail::draw(Painter& painter) {
    std::vector<Vec3> points;
    for (const Mark& mark : marks_) points.push_back(mark.position);
    painter.setModel(Mat4{1});
    painter.stroke(points, width, 0, color, color.withAlpha(0));
}

Particles::Particles(ParticleStyle look) : Drawable(Vec2{0}, look.order), style(std::move(look)) {
    additive = style.additive;
}

void Particles::emit(int count) {
    Random& dice = engine().effectsRandom;
    const auto within = [&](Vec2 range) { return dice.range(range.x, range.y); };
    // Spans half the width to either side, so spin is doubled below: 90 gives -90 to 90 degrees
    // per second.
    const auto around = [&](float width) { return dice.range(-width / 2, width / 2); };
    const Vec3 origin = object().worldPosition();
    const Quat turn = object().worldRotation();
    for (int i = 0; i < count; ++i) {
        const Vec3 heading =
            style.spherical ? dice.onSphere() : Vec3{direction(style.direction + around(style.spread)), 0};
        particles_.push_back({.position = origin + turn * Vec3{around(style.area.x), around(style.area.y), 0},
                              .velocity = turn * heading * within(style.speed),
                              .color = RandomElement(style.colors, dice),
                              .size = within(style.size),
                              .angle = style.spin > 0 ? around(360) : 0,
                              .spin = around(2 * style.spin),
                              .lifetime = within(style.lifetime)});
    }
}

void Particles::lateUpdate() {
    const float delta = style.realTime ? time().realDelta : time().delta;
    if (emitting) owed_ += style.rate * delta;
    // Whole particles leave and the fraction waits: at rate 30 and steps of 0.025 s, 0.75 is owed,
    // then 1.5, which sends one and keeps 0.5.
    emit(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);

    // An exponential, so drag slows by the same share however the time is cut into steps.
    const float kept = std::exp(-style.drag * delta);
    for (Particle& particle : particles_) {
        particle.velocity = (particle.velocity + style.gravity * delta) * kept;
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
        particle.age += delta;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (destroyWhenDone && particles_.empty()) object().destroy();
}

void Particles::draw(Painter& painter) {
    if (particles_.empty()) return;
    const Camera* camera = painter.state().camera;
    Mat4 facing = camera ? glm::mat4_cast(camera->object().worldRotation()) : Mat4{1};
    facing[3] = Vec4{object().worldPosition(), 1};
    // Set just for pixelsPerUnit, to measure at the emitter, facing the camera; the vertices below
    // are already in world space.
    painter.setModel(facing);
    const float pixels = std::min(style.size.y * painter.pixelsPerUnit().x, 128.f);
    const TextureRegion region = painter.pictures().region(style.picture, pixels);
    if (!region.texture) return;

    const float aspect = painter.pictures().aspect(style.picture);
    painter.setModel(Mat4{1});
    painter.use(region.texture);
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.lifetime;
        // Despite the name, this spans the particle's full width at its age: with endSize 0.2 and
        // t 0.5 the factor is 0.6.
        const Vec2 half = direction(particle.angle) * particle.size * (1 + (style.endSize - 1) * t);
        const Vec3 right = facing * Vec4{half, 0, 0}, up = facing * Vec4{-half.y, half.x, 0, 0} / aspect;
        // Full strength up to t = 0.6, then fading: 0.5 at t = 0.8.
        const Color color = particle.color * Color{1, 1, 1, clamp01((1 - t) * 2.5f)};
        int last = 0;
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
            last = painter.vertex(particle.position + right * (corner.x - 0.5f) + up * (0.5f - corner.y), color,
                                  region.uv.min() + region.uv.size() * corner);
        painter.quad(last - 3, last - 2, last - 1, last);
    }
}

Particles& burst(Scene& scene, Vec3 position, ParticleStyle style) {
    Particles& particles = scene.add("Burst").at(position).attach<Particles>(std::move(style));
    // The returned reference holds until that happens, so it is for setting up, not for keeping.
    particles.destroyWhenDone = true;
    return particles;
}

}  // namespace tembarol
