/*
 * Runs the shape-fitting game: a box moves along z and has to match the opening of each gate it
 * meets. Drags change the runner's scale in update, and fixedUpdate tests that scale against the
 * nearest gate not yet passed, which ends in fit or crash. A fit raises the score and asks
 * MenuSelect for the next gate, while a crash reports to the menus and destroys the runner. Gate
 * positions follow from nextObstacle, the score plus the run's collision count, so both must be up
 * to date before a gate is built. A runner is built disabled and moves once startRunner enables
 * it.
 */
#include "games/arcade1/ShiftTheShape/shape.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "games/arcade/keys.h"
#include "look/effects.h"
#include "shell/text/design_texts.h"

namespace tembarol::shift_the_shape {
namespace {

using namespace look;
namespace key = arcade::key;

constexpr Color blockColour = Color::hex(0x8A5CFF), shapeColour = Color::hex(0x2EE6D6);

Model& block(Object& parent, std::string name, Color colour) {
    Object& made = parent.add(std::move(name));
    auto& model = made.attach<Model>(Mesh::cube(), colour);
    model.gloss = 0.4f;
    return model;
}

// The result can be null, so callers test it before use.
MenuSelect* menusOf(const Scene& scene) {
    return scene.find<MenuSelect>();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// Obstacles.

void Obstacle::onStart() {
    w = random().range(0.9f, 2.5f);
    // The height follows from the width so that a shape within the runner's range fits. For w =
    // 1.5 the half width is 1 and h is about 2.63, so any scale above 0 and below about 0.63
    // passes. At the narrowest, w = 0.9, it takes a scale above 1.2, still under the limit of 1.5.
    h = 2.5f / w + 0.9f / w + 0.36f;
    // The obstacle's origin is 0.5 above the floor, so a centre at (h - 1) / 2 makes the side
    // block reach from the floor up to h.
    leftCube->position = {-w, (h - 1) * 0.5f, 0};
    leftCube->scale = {1, h, 1};
    rightCube->position = {w, (h - 1) * 0.5f, 0};
    rightCube->scale = {1, h, 1};
    topCube->position = {0, h, 0};
    // The side blocks are 1 wide and centred at ±w, so a width of 2w + 1 covers both to their
    // outer faces.
    topCube->scale = {2 * w + 1, 1, 1};
    if (Object* glow = object().find("success")) {
        glow->position = {0, (h - 1) * 0.5f, 0};
        glow->scale = {2 * w - 1, h, 0.05f};
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The runner.

void PlayerLogic::onStart() {
    // A stored 0 counts as not set, since the slider's range starts at 2.
    if (settings().get(sensitivity) == 0) settings().set(sensitivity, defaultSensitivity);
    mouseDragSensitivity = settings().get(sensitivity);
    score = settings().get(key::lastScore);
    scoreText.setText(designText(*this, "Puan: {}", score));
    // After a continue the obstacle that was hit is gone, so a new one is needed. The speed is
    // worked out again from the score: 30 points give 30 / 50 + 1 = 1.6, the same as 30 fits at
    // 0.02 each.
    if (Vars::of(*this).collision > 0) {
        if (MenuSelect* menus = menusOf(scene())) menus->makeObstacle(nextObstacle());
        speed = static_cast<float>(score) / 50 + 1;
    }
}

void PlayerLogic::update() {
    if (paused) return;
    if (input().pressed() && !input().onControl) {
        dragging_ = true;
        // Starting from the press position keeps the shape from jumping by the distance between
        // two drags.
        mouseYPos = input().position().y;
    }
    if (!input().held()) dragging_ = false;
    if (dragging_) reshape();
}

void PlayerLogic::reshape() {
    const float y = input().position().y;
    if (y == mouseYPos) return;
    // At sensitivity 7 the whole range from -1.5 to 1.5 takes a drag of 3 * 1920 / 7, about 823
    // units.
    scale += mouseDragSensitivity * (y - mouseYPos) / 1920;
    if (y > mouseYPos && scale > 1.5f) scale = 1.5f;
    if (y < mouseYPos && scale < -1.5f) scale = -1.5f;
    mouseYPos = y;
    // Width and height add up to 4: a scale of 1 gives a box 1 wide and 3 tall. Raising it by half
    // the scale keeps its underside on the floor.
    cube->scale = {2 - scale, 2 + scale, 1};
    cube->position = {0, scale * 0.5f, 0};
}

void PlayerLogic::fixedUpdate() {
    const float from = object().position.z;
    object().position.z += speed;
    const float to = object().position.z;

    // The nearest obstacle still to meet; the whole step is swept against its slab, so no speed skips it.
    Obstacle* next = nullptr;
    // Passed obstacles stay in the scene for another half second, so they have to be left out
    // here.
    for (Obstacle* obstacle : scene().findAll<Obstacle>())
        if (!obstacle->passed && (!next || obstacle->object().position.z < next->object().position.z)) next = obstacle;
    if (next) {
        const float z = next->object().position.z;
        // Runner and slab are both 1 deep. With the slab at 100, a step from 98 to 99.6 touches,
        // because the front face reaches 100.1 and the slab begins at 99.5.
        const bool touches = from - 0.5f <= z + 0.5f && to + 0.5f >= z - 0.5f;
        const bool fits = (2 - scale) / 2 < next->halfWidth() && 2 + scale < next->height();
        // The runner is destroyed by now, so the path markers below must not be updated.
        if (touches && !fits) return crash(*next);
        // The fit counts once the runner's back has left the slab. Until then each step tests
        // again, so a wrong reshape inside the gate still crashes.
        if (to - 0.5f > z + 0.5f) fit(*next);
    }

    // After a fit the score has already gone up, so the path points at the next gate in the same
    // step.
    const float d = obstacleZ(nextObstacle()) - to;
    showPath->scale = {showPath->scale.x, showPath->scale.y, std::max(d, 0.f)};
    showPath->position = {0, -0.98f, d * 0.5f};
    showPathEndBox->position = {0, -0.9f, d - 0.1f};
}

void PlayerLogic::fit(Obstacle& obstacle) {
    obstacle.passed = true;
    // The score must rise before makeObstacle is called, because nextObstacle is computed from it.
    ++score;
    arcade::recordRunnerScore(settings(), score);
    settings().add(shapeFitted);
    scoreText.setText(designText(*this, "Puan: {}", score));
    tween::punch(scoreText.object(), 0.25f);
    if (MenuSelect* menus = menusOf(scene())) menus->makeObstacle(nextObstacle());
    obstacle.object().destroyAfter(0.5f);
    effect(*this, "success");
    speed += 0.02f;
    if (AudioSource* music = arcade::keptMusic(scene())) music->pitch += 0.002f;
    if (const Camera* camera = activeCamera(scene()))
        sparkle(scene(), camera->worldToScreen(object().worldPosition()), palette::sky, 0.8f);
}

void PlayerLogic::crash(Obstacle& obstacle) {
    obstacle.passed = true;
    effect(*this, "explosion");
    if (MenuSelect* menus = menusOf(scene())) menus->GameOver();
    arcade::runnerCrash(object(), object().worldPosition(), {shapeColour, palette::white, blockColour});
    // Both objects go last, since the effects above still read the runner's position.
    obstacle.object().destroy();
    object().destroy();
}

// ---------------------------------------------------------------------------------------------------------------
// Building the runner and the obstacles.

Object& MenuSelect::makeRunner(float z) {
    // At y = 1 the box, 2 high at scale 0, stands on the floor.
    Object& player = scene().add("player").at(0, 1, z);
    Object& cube = player.add("cube");
    auto& body = cube.attach<Model>(Mesh::cube(), shapeColour);
    body.gloss = 0.7f;
    cube.scale = {2, 2, 1};

    Object& path = player.add("showPath").at(0, -0.98f, 50);
    path.attach<Model>(Mesh::cube(), shapeColour.withAlpha(0.35f)).lit = false;
    path.scale = {0.3f, 0.02f, 100};
    Object& end = player.add("showPathEndBox").at(0, -0.9f, 99.9f);
    end.attach<Model>(Mesh::cube(), palette::gold.withAlpha(0.8f)).lit = false;
    end.scale = {0.6f, 0.2f, 0.2f};

    arcade::runnerCamera(player, {0, 5.5f, -9}, 22, Color::hex(0x120C3A), 60, 200);

    auto& logic = player.attach<PlayerLogic>();
    logic.cube = cube;
    logic.showPath = path;
    logic.showPathEndBox = end;
    logic.scoreText = widgets.scoreText;
    // Kept disabled so that the runner stands still behind the menu until startRunner.
    logic.setEnabled(false);
    return player;
}

Object& MenuSelect::makeObstacle(int index) {
    Object* parent = scene().findNamed("obstacles");
    Object& made = (parent ? parent->add("obstacle") : scene().add("obstacle")).at(0, 0.5f, obstacleZ(index));
    auto& obstacle = made.attach<Obstacle>();
    // The blocks have no size or place yet. Obstacle::onStart sets them through these references,
    // so they must be assigned before it runs.
    obstacle.leftCube = block(made, "leftCube", blockColour).object();
    obstacle.rightCube = block(made, "rightCube", blockColour).object();
    obstacle.topCube = block(made, "topCube", blockColour.lighter(0.15f)).object();
    // Obstacle::onStart finds this pane by the name "success" and stretches it over the opening.
    Object& glow = made.add("success");
    auto& pane = glow.attach<Model>(Mesh::cube(), palette::gold.withAlpha(0.12f));
    pane.lit = false;
    pane.additive = true;
    return made;
}

// ---------------------------------------------------------------------------------------------------------------
// Run control.

void MenuSelect::onStart() {
    arcade::keepMusic(scene(), "ShiftTheShape/music");
    RunnerMenus::onStart();
}

void MenuSelect::settingsOpened() {
    // Only the player's start and the slider's own change store the sensitivity.
    sensitivitySlider.as<ui::Slider>().show(settings().get(sensitivity, defaultSensitivity));
}

void MenuSelect::startRunner() {
    // Between a crash and the next makeRunner there is no player, and the call does nothing.
    if (Object* player = scene().findNamed("player")) player->get<PlayerLogic>()->setEnabled(true);
}

void MenuSelect::pauseRunner(bool paused) {
    if (Object* player = scene().findNamed("player")) player->get<PlayerLogic>()->paused = paused;
}

std::vector<std::string> MenuSelect::statistics() {
    const Settings& s = settings();
    return {designText(*this, "Puan: {}", s.get(key::lastScore)), fmt::format("BEST SCORE: {}", s.get(key::bestScore)),
            fmt::format("GAMES PLAYED: {}", s.get(key::gamesPlayed)),
            fmt::format("SHAPES FITTED: {}", s.get(shapeFitted))};
}

}  // namespace tembarol::shift_the_shape
