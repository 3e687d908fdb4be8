#include "games/arcade1/ColorCube/cube.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "games/arcade/keys.h"
#include "look/effects.h"
#include "shell/text/design_texts.h"

namespace tembarol::color_cube {
namespace {

using namespace look;
namespace key = arcade::key;

constexpr float boxSize = 0.9f;

Vec3 laneAt(int lane) {
    return {static_cast<float>(lane % lanes - 1), 0.5f + static_cast<float>(lane / lanes), 0};
}

Model& box(Object& parent, std::string name, Color colour) {
    Object& made = parent.add(std::move(name)).at(laneAt(0));
    made.scale = Vec3{boxSize};
    auto& model = made.attach<Model>(Mesh::cube(), colour);
    model.gloss = 0.5f;
    return model;
}

MenuSelect* menusOf(const Scene& scene) {
    return scene.find<MenuSelect>();
}

}  // namespace

void Obstacle::onStart() {
    for (int lane = 0; lane < lanes * lanes; ++lane) {
        cyanLane[lane] = random().between(0, 1) == 0;
        boxes[lane]->get<Model>()->color = cyanLane[lane] ? cyan.withAlpha(0.75f) : white;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The runner.

bool PlayerLogic2::isCyan(int lane) const {
    return boxes[lane] && boxes[lane]->get<Model>()->color.a >= 1;
}

void PlayerLogic2::onStart() {
    score = settings().get(key::lastScore);
    scoreText.setText(designText(*this, "Puan: {}", score));
    if (Vars::of(*this).collision > 0) {
        if (MenuSelect* menus = menusOf(scene())) menus->makeWall(nextWall());
        speed = static_cast<float>(score) / 100 + 0.3f;
    }
}

void PlayerLogic2::fixedUpdate() {
    const float from = object().position.z;
    object().position.z += speed;
    const float to = object().position.z;
    Obstacle* next = nullptr;
    for (Obstacle* wall : scene().findAll<Obstacle>())
        if (!wall->passed && (!next || wall->object().position.z < next->object().position.z)) next = wall;
    if (!next) return;
    const float z = next->object().position.z, half = boxSize / 2;
    // The whole step is swept, so that no speed carries a box past a wall unmet.
    if (from - half <= z + half && to + half >= z - half)
        for (int lane = 0; lane < lanes * lanes; ++lane)
            if (isCyan(lane) != next->cyanLane[lane]) return crash(*next, lane, isCyan(lane));
    if (to - half > z + half) pass(*next);
}

void PlayerLogic2::pass(Obstacle& wall) {
    wall.passed = true;
    ++score;
    arcade::recordRunnerScore(settings(), score);
    scoreText.setText(designText(*this, "Puan: {}", score));
    tween::punch(scoreText.object(), 0.25f);
    if (MenuSelect* menus = menusOf(scene())) menus->makeWall(nextWall());
    wall.object().destroyAfter(0.5f);
    for (Object* piece : scene().findTagged("floor"))
        if (piece->position.z < object().position.z - 100) piece->destroy();
    effect(*this, "success");
    speed += 0.01f;
    if (AudioSource* music = arcade::keptMusic(scene())) music->pitch += 0.002f;
    if (const Camera* camera = activeCamera(scene()))
        sparkle(scene(), camera->worldToScreen(object().worldPosition() + Vec3{0, 1.5f, 0}), palette::sky, 0.9f);
}

void PlayerLogic2::crash(Obstacle& wall, int lane, bool solidAgainstSolid) {
    wall.passed = true;
    effect(*this, "explosion");
    if (MenuSelect* menus = menusOf(scene())) menus->GameOver();
    arcade::runnerCrash(object(), object().worldPosition() + laneAt(lane), {cyan, palette::white, palette::pink});
    // Solid against solid breaks the box that was hit; see-through against see-through, the whole wall.
    if (solidAgainstSolid)
        wall.boxes[lane]->destroy();
    else
        wall.object().destroy();
    object().destroy();
}

void ColorSwap::update() {
    if (!input().pressed() || input().onControl) return;
    const Camera* camera = activeCamera(scene());
    auto* logic = object().get<PlayerLogic2>();
    if (!camera || !logic) return;
    const Ray ray = camera->ray(input().position());
    int hit = -1;
    float nearest = std::numeric_limits<float>::infinity();
    for (int lane = 0; lane < lanes * lanes; ++lane) {
        const Vec3 centre = logic->boxes[lane]->worldPosition(), low = centre - boxSize / 2,
                   high = centre + boxSize / 2;
        // The ray's slabs through the box's three pairs of faces.
        float enter = 0, leave = std::numeric_limits<float>::infinity();
        for (int axis = 0; axis < 3; ++axis) {
            const float d = ray.direction[axis];
            if (std::abs(d) < 1e-6f) {
                if (ray.origin[axis] < low[axis] || ray.origin[axis] > high[axis])
                    enter = std::numeric_limits<float>::infinity();
                continue;
            }
            float a = (low[axis] - ray.origin[axis]) / d, b = (high[axis] - ray.origin[axis]) / d;
            if (a > b) std::swap(a, b);
            enter = std::max(enter, a);
            leave = std::min(leave, b);
        }
        if (enter <= leave && enter < nearest) nearest = enter, hit = lane;
    }
    if (hit >= 0) swap(hit);
}

void ColorSwap::swap(int lane) {
    auto& logic = *object().get<PlayerLogic2>();
    settings().add(colorChange);
    effect(*this, "change");
    Model& model = *logic.boxes[lane]->get<Model>();
    model.color = logic.isCyan(lane) ? white : cyan;
    tween::punch(*logic.boxes[lane], 0.15f);
}

// ---------------------------------------------------------------------------------------------------------------
// Building.

Object& MenuSelect::makeRunner(float z) {
    Object& player = scene().add("player").at(0, 0, z);
    auto& logic = player.attach<PlayerLogic2>();
    for (int lane = 0; lane < lanes * lanes; ++lane) {
        Model& made = box(player, fmt::format("box{}", lane), cyan);
        made.object().tagged("box").at(laneAt(lane));
        logic.boxes[lane] = made.object();
    }
    logic.scoreText = widgets.scoreText;
    logic.setEnabled(false);
    player.attach<ColorSwap>().setEnabled(false);

    arcade::runnerCamera(player, {0, 6.5f, -10.5f}, 22, Color::hex(0x0B1A3A), 50, 160);
    return player;
}

void MenuSelect::makeWall(int index) {
    Object* walls = scene().findNamed("obstacles2");
    Object& wall = (walls ? walls->add("obstacle") : scene().add("obstacle")).at(0, 0, obstacleZ(index));
    auto& obstacle = wall.attach<Obstacle>();
    for (int lane = 0; lane < lanes * lanes; ++lane) {
        Model& made = box(wall, fmt::format("wallBox{}", lane), white);
        made.object().at(laneAt(lane));
        obstacle.boxes[lane] = made.object();
    }
    makeFloor(index + 1);
}

void MenuSelect::makeFloor(int index) {
    Object* floors = scene().findNamed("floorPlanes");
    Object& piece = (floors ? floors->add("floor") : scene().add("floor"))
                        .tagged("floor")
                        .at(0, 0, 100 * static_cast<float>(index));
    // In tens, so that the fog, worked out per corner, falls evenly along it.
    for (int i = 0; i < 10; ++i) {
        Object& part = piece.add(fmt::format("part{}", i)).at(0, -0.2f, -45 + 10 * static_cast<float>(i));
        part.attach<Model>(Mesh::cube(), i % 2 ? Color::hex(0x16305E) : Color::hex(0x132A54)).gloss = 0.3f;
        part.scale = {4, 0.4f, 10};
    }
}

void MenuSelect::startRunner() {
    if (Object* player = scene().findNamed("player")) {
        player->get<PlayerLogic2>()->setEnabled(true);
        player->get<ColorSwap>()->setEnabled(true);
    }
}

void MenuSelect::pauseRunner(bool paused) {
    if (Object* player = scene().findNamed("player")) player->get<ColorSwap>()->setEnabled(!paused);
}

std::vector<std::string> MenuSelect::statistics() {
    const Settings& s = settings();
    return {designText(*this, "Puan: {}", s.get(key::lastScore)), fmt::format("BEST SCORE: {}", s.get(key::bestScore)),
            fmt::format("GAMES PLAYED: {}", s.get(key::gamesPlayed)),
            fmt::format("COLOR SWAP: {}", s.get(colorChange))};
}

}  // namespace tembarol::color_cube
