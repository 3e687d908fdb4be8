/*
 * Moves clouds and a plane across the sky, removes objects the player has left behind and writes a
 * running clock. The travellers share one drift function and differ in speed, height and point of
 * return. Each behaviour works on its own object and keeps no state in common with the others.
 */
#include "games/grid/common/decoration.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/label.h"

namespace tembarol::grid {
namespace {

/// Where the sky's travellers leave the view and come back into it.
constexpr float leftEdge = -3.5f, rightEdge = 3.5f, planeReturn = 25;

// The check for the left edge comes before the step, so a mover may pass the edge for one frame.
// From its return at 25 the plane has 28.5 units to cross at 2 a second, about 14 seconds; a cloud
// needs about 7.
void drift(Behaviour& mover, float speed, float comeBackAt, float lowest, float highest) {
    Vec3& place = mover.object().position;
    if (place.x <= leftEdge) place = {comeBackAt, mover.random().range(lowest, highest), place.z};
    place.x -= speed * mover.time().delta;
}

}  // namespace

void Bulut::update() {
    drift(*this, 1, rightEdge, 3.7f, 5.5f);
}

void Ucak::update() {
    drift(*this, 2, planeReturn, 3.7f, 4.5f);
}

void DistancedDestructor::onStart() {
    player_ = scene().findNamed("Player");
}

void DistancedDestructor::update() {
    // Looks again each frame while there is no player, so the player may be added after this
    // object.
    if (!player_) {
        player_ = scene().findNamed("Player");
        return;
    }
    if (player_->position.x - object().position.x > 15) object().destroy();
}

void TimerCountUp::onStart() {
    if (object().get<Label>())
        timerText = ui::Widget(&object());
    else if (const std::vector<Label*> labels = object().getInChildren<Label>(); !labels.empty())
        timerText = ui::Widget(&labels.front()->object());
}

void TimerCountUp::update() {
    if (!timerText) return;
    const float t = time().sinceSceneLoad;
    // 75.4 seconds show as 01:15. Minutes wrap too, so after an hour the clock starts again at
    // 00:00.
    const int seconds = static_cast<int>(std::fmod(t, 60.f));
    const int minutes = static_cast<int>(std::fmod(t / 60, 60.f));
    timerText.setText(fmt::format("{:02}:{:02}", minutes, seconds));
}

void addSkyTraffic(Scene& scene) {
    if (!activeCamera(scene)) addCamera(scene);
    Object& sky = scene.add("Sky");
    sky.add("Bulut").at(1.2f, 4.6f, 5).attach<Sprite>(Picture("fx/cloud"), Vec2{2.2f, 1.1f});
    sky.find("Bulut")->attach<Bulut>();
    sky.add("Bulut2").at(-2.4f, 4.0f, 5).attach<Sprite>(Picture("fx/cloud"), Vec2{1.6f, 0.8f});
    sky.find("Bulut2")->attach<Bulut2>();
    sky.add("Ucak").at(6, 4.2f, 4).attach<Sprite>(Picture("games/common/plane"), Vec2{1.4f, 0.7f});
    sky.find("Ucak")->attach<Ucak>();
}

}  // namespace tembarol::grid
