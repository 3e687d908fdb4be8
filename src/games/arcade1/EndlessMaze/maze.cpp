/*
 * Runs a game in which a cube flies along +z through turning rings and crashes when a band closes
 * over it. Play places the cube and five rings, and PlayerLogic then tests the nearest unpassed
 * ring in each physics step. A pass scores and has Menus add a ring; a crash destroys the cube and
 * has Menus open the game-over panel. The ring meshes and the hit test rest on the same band
 * numbers, so the two must change together. Score, combo and ring count sit in the shared Vars.
 */
#include "games/arcade1/EndlessMaze/maze.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "look/effects.h"
#include "shell/text/design_texts.h"

namespace tembarol::endless_maze {
namespace {

using namespace look;

constexpr Vec3 cubeStart{0, 0.5f, 0};
constexpr Vec3 cameraRest{0, 5.499999f, -2.9999f};
constexpr float cubeHalf = 0.5f, ringHalfDepth = 0.5f;

// fmod keeps the sign of its input, so a negative remainder gets one more turn: -390 gives -30,
// then 330.
float wrap(float degrees) {
    degrees = std::fmod(degrees, 360.f);
    return degrees < 0 ? degrees + 360 : degrees;
}

void sound(const Behaviour& caller, std::string_view clip, SoundOptions options = {}) {
    playSound(caller, fmt::format("EndlessMaze/{}", clip), options);
}

/// The solid parts of a band between its gaps, as a mesh of wedges `depth` deep.
std::shared_ptr<const Mesh> bandMesh(const RingDesign::Band& band, Color color) {
    auto mesh = std::make_shared<Mesh>();
    // Gap i is centred on i * spacing, the same layout bandOpen tests. With 3 gaps of 92 degrees
    // the spacing is 120, so the first solid part runs from 46 to 74 degrees.
    const float spacing = 360.f / static_cast<float>(band.gaps), d = ringHalfDepth;
    for (int i = 0; i < band.gaps; ++i) {
        const float from = static_cast<float>(i) * spacing + band.gapDegrees / 2, to = from + spacing - band.gapDegrees;
        const int steps = std::max(2, static_cast<int>((to - from) / 6));
        const auto at = [](float radius, float degrees, float z) {
            const float a = glm::radians(degrees);
            return Vec3{radius * std::cos(a), radius * std::sin(a), z};
        };
        for (int s = 0; s < steps; ++s) {
            const float a0 = from + (to - from) * static_cast<float>(s) / static_cast<float>(steps);
            const float a1 = from + (to - from) * static_cast<float>(s + 1) / static_cast<float>(steps);
            const Color shade = s % 2 ? color : color.lighter(0.08f);
            mesh->addFace({at(band.from, a0, -d), at(band.to, a0, -d), at(band.to, a1, -d), at(band.from, a1, -d)},
                          shade);
            mesh->addFace({at(band.from, a1, d), at(band.to, a1, d), at(band.to, a0, d), at(band.from, a0, d)}, shade);
            mesh->addFace({at(band.to, a0, -d), at(band.to, a0, d), at(band.to, a1, d), at(band.to, a1, -d)}, shade);
            mesh->addFace({at(band.from, a1, -d), at(band.from, a1, d), at(band.from, a0, d), at(band.from, a0, -d)},
                          shade.darker(0.2f));
        }
        for (const auto& [angle, sign] : {std::pair{from, -1.f}, std::pair{to, 1.f}}) {
            const Vec3 a = at(band.from, angle, -d), b = at(band.to, angle, -d), c = at(band.to, angle, d),
                       e = at(band.from, angle, d);
            if (sign < 0)
                mesh->addFace({a, e, c, b}, color.darker(0.1f));
            else
                mesh->addFace({a, b, c, e}, color.darker(0.1f));
        }
    }
    return mesh;
}

}  // namespace

const std::array<RingDesign, 9>& ringDesigns() {
    using look::palette::violet, look::palette::pink, look::palette::sky, look::palette::orange, look::palette::green;
    static const std::array<RingDesign, 9> designs{{
        {{{innerRadius, outerRadius, 2, 152, false, 0}}, violet},
        {{{innerRadius, outerRadius, 3, 92, false, 0}}, pink},
        {{{innerRadius, outerRadius, 4, 68, false, 0}}, sky},
        {{{innerRadius - 0.2f, outerRadius + 0.3f, 2, 148, false, 0}}, orange},
        {{{innerRadius + 0.2f, outerRadius - 0.2f, 3, 96, false, 0}}, green},
        {{{innerRadius, splitRadius, 2, 164, false, 0}, {splitRadius, outerRadius, 2, 164, true, 90}}, pink},
        {{{innerRadius, splitRadius, 3, 96, false, 0}, {splitRadius, outerRadius, 3, 96, false, 0}}, violet},
        {{{innerRadius, splitRadius, 2, 158, false, 0}, {splitRadius, outerRadius, 2, 158, false, 0}}, sky},
        {{{innerRadius + 0.3f, outerRadius, 3, 90, false, 60}}, orange},
    }};
    return designs;
}

std::pair<float, float> cubeSpan() {
    // The cube's near corners, seen from the rings' centre.
    const Vec2 offset = Vec2{cubeStart} - ringCentre;
    const float right = glm::degrees(std::atan2(offset.y - cubeHalf, offset.x + cubeHalf));
    const float left = glm::degrees(std::atan2(offset.y - cubeHalf, offset.x - cubeHalf));
    return {right, left};
}

bool bandOpen(const RingDesign::Band& band, float turn) {
    const auto [from, to] = cubeSpan();
    const float spacing = 360.f / static_cast<float>(band.gaps);
    for (int i = 0; i < band.gaps; ++i) {
        const float centre = wrap(turn + static_cast<float>(i) * spacing);
        // Both ends of the span within the gap.
        const float low = wrap(from - centre + 180) - 180, high = wrap(to - centre + 180) - 180;
        // Both ends are measured from the gap's centre. With a half gap of 76 and centre 90 the
        // span is -16.4 to 16.4 and fits. With centre 270 the ends come out as 163.6 and -163.6,
        // which pass both limits although the gap is on the far side; low <= high rejects that.
        if (low >= -band.gapDegrees / 2 && high <= band.gapDegrees / 2 && low <= high) return true;
    }
    return false;
}

// The first band must begin before the later ones, which read its turn here. A given startTurn
// replaces the offset too, so in the first ring every band starts at 90 with a gap at the cube.
void ObstacleRotation::begin(int n, std::optional<float> startTurn) {
    if (reverseOf) {
        turn = startTurn ? *startTurn : reverseOf->turn + band.offset;
        return;
    }
    // Either direction can be drawn, and the range shifts by one degree a second for each ring
    // made: at n = 10 it is 30 to 49 one way and 31 to 50 the other.
    rot = random().between(0, 1) == 1 ? static_cast<float>(random().between(-(n + 40), -(n + 21)))
                                      : static_cast<float>(random().between(n + 20, n + 39));
    turn = startTurn ? *startTurn : random().range(0, 360);
}

void ObstacleRotation::update() {
    // The turn grows without being wrapped; bandOpen wraps it when it compares. The hit test reads
    // this number and not the object's rotation, so the rotation must be set from it each time.
    turn += spin() * time().delta;
    object().rotation = angleAxis(turn, {0, 0, 1});
}

bool Ring::open() const {
    for (const Ref<ObstacleRotation>& band : bands)
        if (band && !bandOpen(band->band, band->turn)) return false;
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// The cube and the camera.

void PlayerLogic::fixedUpdate() {
    if (input().held() && !input().onControl) {
        // Holding adds 0.05 a step, so the climb from 0.2 takes about ten steps. The test comes
        // before the addition, so speed settles at 0.7 or a little above, under 0.75. Letting go,
        // or pressing a control, drops the speed at once and costs the combo.
        if (speed < 0.7f) speed += 0.05f;
    } else {
        speed = initialSpeed;
        vars(*this).combo = 1;
        combo.hide();
    }
    const float from = object().position.z;
    object().position.z += speed;
    const float to = object().position.z;

    Ring* next = nullptr;
    for (Ring* ring : scene().findAll<Ring>())
        if (!ring->passed && (!next || ring->object().position.z < next->object().position.z)) next = ring;
    if (!next) return;
    // Half a cube plus half a ring makes 1, so the ring at z = 50 is tested while the cube's
    // centre sweeps from 49 to 51, and is passed once the centre is beyond 51.
    const float z = next->object().position.z;
    // The whole step is swept through the ring's depth, so that no speed slips the cube through a solid part.
    if (from - cubeHalf <= z + ringHalfDepth && to + cubeHalf >= z - ringHalfDepth && !next->open()) return crash();
    if (to - cubeHalf > z + ringHalfDepth) pass(*next);
}

// The pass is paid before the combo rises, so three passes in one hold give 1 + 2 + 3 = 6 points,
// each a tenth higher in pitch. One ring is made for each one passed, which keeps five ahead.
void PlayerLogic::pass(Ring& ring) {
    Vars& run = vars(*this);
    ring.passed = true;
    sound(*this, "score", {.pitch = static_cast<float>(run.combo) / 10 + 0.9f});
    run.score += run.combo;
    score.setText(designText(*this, "Puan: {}", run.score));
    combo.setText(fmt::format("+{}", run.combo));
    combo.show(run.combo > 1);
    if (run.combo > 1) tween::punch(combo.object(), 0.3f);
    ++run.combo;
    if (auto* menus = scene().find<Menus>()) menus->CreateObstacle();
    ring.object().destroyAfter(2);
    if (const Camera* camera = activeCamera(scene()))
        sparkle(scene(), camera->worldToScreen(object().worldPosition()), palette::gold, 0.6f);
}

void PlayerLogic::crash() {
    burst(scene(), object().worldPosition(),
          {.colors = {palette::gold, palette::orange, palette::white},
           .count = 70,
           .lifetime = {0.5f, 1.1f},
           .speed = {3, 8},
           .size = {0.1f, 0.25f},
           .spherical = true});
    if (Camera* camera = activeCamera(scene())) {
        camera->shake(0.35f, 0.5f);
        camera->object().get<CameraSmoothFollow>()->setEnabled(false);
    }
    flash(scene(), palette::red.withAlpha(0.4f));
    // The wait before the panel runs on Menus and not on the cube, because a delayed call ends
    // with the object that asked for it, and the cube is destroyed below.
    if (auto* menus = scene().find<Menus>()) menus->ShowGameOverMenu();
    sound(*this, "explosion");
    object().destroy();
}

void CameraSmoothFollow::fixedUpdate() {
    const Object* cube = scene().findNamed("PlayerCube");
    if (!cube) return;
    const Vec3 goal = cube->position + Vec3{0, 5, -3};
    // Critically damped, settling in about `smoothTime`.
    const float omega = 2 / smoothTime, x = omega * time().delta;
    // A close approximation of e to the power -x. With smoothTime 0.3 and a step of 0.02 seconds,
    // x is 0.133 and decay 0.875; from rest the camera keeps 99.2 percent of the distance in its
    // first step and gathers speed in velocity_.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3& at = object().position;
    const Vec3 change = at - goal, temp = (velocity_ + omega * change) * time().delta;
    velocity_ = (velocity_ - omega * temp) * decay;
    at = goal + (change + temp) * decay;
}

// ---------------------------------------------------------------------------------------------------------------
// Panels.

void Menus::click() {
    sound(*this, "button");
}

void Menus::restCamera() {
    if (Camera* camera = activeCamera(scene())) camera->object().position = cameraRest;
}

void Menus::onStart() {
    arcade::keepMusic(scene(), "EndlessMaze/music");
    widgets.gamePlayMenu.hide();
    widgets.soundOff.show(engine().service<Audio>().volume == 0);
    widgets.mainMenu.best.setText(designText(*this, "En iyi: {}", settings().get(arcade::key::BestScore)));
    restCamera();
}

void Menus::Play() {
    Vars& run = vars(*this);
    frame->roundStart();
    click();
    widgets.gameOverMenu.dialog.root.hide();
    widgets.pauseMenu.dialog.root.hide();
    widgets.score.setText(designText(*this, "Puan: {}", 0));
    widgets.combo.hide();
    Object* cube = scene().findNamed("PlayerCube");
    if (cube) {
        cube->position = cubeStart;
    } else {
        Object& made = scene().add("PlayerCube").at(cubeStart);
        made.attach<Model>(Mesh::cube(), palette::gold).gloss = 0.8f;
        made.attach<Trail>(palette::gold.withAlpha(0.5f), 0.8f, 0.2f, 5);
        auto& logic = made.attach<PlayerLogic>();
        logic.score = widgets.score;
        logic.combo = widgets.combo;
    }
    // The old rings go and the count returns to 0 before new ones are made: CreateObstacle places
    // each ring by that count, so the five stand at z = 0, 50, 100, 150 and 200.
    for (Object* ring : scene().findTagged("Obstacle")) ring->destroy();
    run.obstacle = 0;
    run.score = 0;
    run.combo = 1;
    for (int i = 0; i < 5; ++i) CreateObstacle();
    widgets.mainMenu.root.hide();
    widgets.gamePlayMenu.show();
    time().scale = 1;
    if (Camera* camera = activeCamera(scene())) camera->object().get<CameraSmoothFollow>()->setEnabled(true);
    restCamera();
}

void Menus::CreateObstacle() {
    Vars& run = vars(*this);
    const int n = random().between(1, 9);
    const RingDesign& design = ringDesigns()[n - 1];
    Object& ring = scene()
                       .add(fmt::format("Obstaclee{}", n))
                       .tagged("Obstacle")
                       .at(ringCentre.x, ringCentre.y, ringSpacing * static_cast<float>(run.obstacle));
    auto& holds = ring.attach<Ring>();
    holds.design = n;
    ObstacleRotation* first = nullptr;
    for (const RingDesign::Band& band : design.bands) {
        Object& part = ring.add("band");
        auto& model = part.attach<Model>(bandMesh(band, design.color), design.color);
        model.gloss = 0.5f;
        auto& turns = part.attach<ObstacleRotation>();
        turns.band = band;
        // Later bands keep to the first one's turn, with or against it.
        turns.reverseOf = first;
        turns.follows = first && !band.reverse;
        // Drawn now, not when it starts, so that the cube never meets a ring that has not turned yet. The cube
        // starts inside the first ring, at a gap.
        turns.begin(run.obstacle, run.obstacle == 0 ? std::optional<float>(90) : std::nullopt);
        // Set only after begin, so that the first band has no leader and draws its own spin.
        // Leader and followers belong to one ring object and go together.
        if (!first) first = &turns;
        holds.bands.emplace_back(turns);
    }
    ++run.obstacle;
}

void Menus::ShowPauseMenu() {
    time().scale = 0;
    click();
    widgets.pauseMenu.dialog.root.show();
}

void Menus::HidePauseMenu() {
    time().scale = 1;
    click();
    widgets.pauseMenu.dialog.root.hide();
}

void Menus::BackToMainMenu() {
    time().scale = 1;
    click();
    widgets.gameOverMenu.dialog.root.hide();
    widgets.pauseMenu.dialog.root.hide();
    if (Camera* camera = activeCamera(scene())) camera->object().get<CameraSmoothFollow>()->setEnabled(false);
    restCamera();
    for (Object* ring : scene().findTagged("Obstacle")) ring->destroy();
    vars(*this).obstacle = 0;
    if (Object* cube = scene().findNamed("PlayerCube")) cube->destroy();
    widgets.gamePlayMenu.hide();
    widgets.mainMenu.root.show();
    widgets.mainMenu.best.setText(designText(*this, "En iyi: {}", settings().get(arcade::key::BestScore)));
}

void Menus::ShowGameOverMenu() {
    // The wait outlasts the crash burst, whose pieces live at most 1.1 seconds.
    after(1.5f, [this] { GameOver(); });
}

void Menus::GameOver() {
    Vars& run = vars(*this);
    widgets.gameOverMenu.dialog.root.show();
    widgets.gameOverMenu.score.setText(designText(*this, "Puan: {}", run.score));
    // The new best is stored before the label reads it back, so a record of 12 over an old 10
    // shows 12. An equal score writes nothing.
    if (run.score > settings().get(arcade::key::BestScore)) settings().set(arcade::key::BestScore, run.score);
    frame->roundEnd(run.score);
    widgets.gameOverMenu.best.setText(fmt::format("BEST SCORE: {}", settings().get(arcade::key::BestScore)));
    restCamera();
}

void Menus::SoundOnOff() {
    click();
    float& volume = engine().service<Audio>().volume;
    // A level between 0 and 1 is not remembered: 0.4 goes to 0, and the next press brings 1.
    volume = volume != 0 ? 0 : 1;
    widgets.soundOff.show(volume == 0);
}

void Menus::Quit() {
    click();
    engine().quit();
}

}  // namespace tembarol::endless_maze
