/*
 * Runs the tower from the first slab to the end of the game. Spawner4 keeps the stack, whose last
 * entry is the slab in motion, and a press makes its update call ScaleTile on that slab. Tile2
 * then settles itself: it snaps into place, is cut to the overlap, or falls and calls GameOver
 * back. Only while the game is still on does Spawner4 raise the camera, count the slab and create
 * the next one, which takes over the size left by the cut.
 */
#include "games/action/StackTower/game.h"

#include "look/effects.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/physics/physics3d.h"
#include "engine/render/mesh.h"
#include "games/action/common/family.h"
#include "shell/kept_objects.h"
#include "shell/net/request.h"
#include "shell/text/design_texts.h"

namespace tembarol::stack_tower {

using namespace look;

namespace {

Color rgb(int r, int g, int b) {
    return Color{static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
}

float along(Vec3 v, bool x) {
    return x ? v.x : v.z;
}

Vec3 axis(bool x) {
    return x ? Vec3{1, 0, 0} : Vec3{0, 0, 1};
}

}  // namespace

const std::array<Color, 15> Spawner4::spectrum{rgb(0, 255, 33),  rgb(167, 255, 0), rgb(230, 255, 0), rgb(255, 237, 0),
                                               rgb(255, 206, 0), rgb(255, 185, 0), rgb(255, 142, 0), rgb(255, 111, 0),
                                               rgb(255, 58, 0),  rgb(255, 0, 0),   rgb(255, 0, 121), rgb(255, 0, 164),
                                               rgb(241, 0, 255), rgb(209, 0, 255), rgb(178, 0, 255)};

// ---------------------------------------------------------------------------------------------------------------
// The controller.

void Spawner4::onStart() {
    frame->setPlaying(true);
    frame->diller();
    for (const ui::Widget& widget : {widgets.kazandi, widgets.arkadasSkorlari, widgets.extra})
        if (widget) widget.hide();
    stack.clear();
    hasGameStarted = hasGameFinished = false;
    modifier = 1;
    colorIndex = 0;
    // The scene must hold an object of this name. It enters the stack first, because CreateTile
    // builds on the last entry; the first slab then swings before the start button is pressed.
    Object& base = *scene().findNamed("bottomTile");
    stack.emplace_back(base);
    paint(base, 0);
    CreateTile();
    sesdeger = kept<DontDestroy>(*this).seskontrol;
    frame->pushInterstitial();
}

// The index must lie within the spectrum, 0 to 14; it is not checked here.
void Spawner4::paint(Object& tile, int index) {
    if (auto* model = tile.get<Model>()) model->color = spectrum[static_cast<std::size_t>(index)];
}

// One button for two jobs: after the end it loads the scene afresh, before it it starts the game.
void Spawner4::StartButton() {
    if (hasGameFinished) {
        scene().load("GokKule");
        return;
    }
    widgets.startButton.hide();
    if (widgets.card) widgets.card.hide();
    hasGameStarted = true;
    frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Istatistik);
}

void Spawner4::CreateTile() {
    Object& top = *stack.back();
    // The first slab takes the tuned size; later ones copy the slab below, so what a cut took away
    // stays lost.
    Object& tile = scene().add("Tile").scaled(stack.size() > 1 ? top.scale : tuning.tileSize);
    tile.attach<Model>(Mesh::cube(), colors::white);
    tile.attach<Collider3D>();
    stack.emplace_back(tile);
    tile.position = {top.position.x, top.position.y + top.scale.y, top.position.z};

    const int old = colorIndex;
    colorIndex += modifier;
    // Turns back at either end without showing the end colour twice: from 14 going up, 15 is out
    // of range, so the index becomes 13 and the step -1.
    if (colorIndex == -1 || colorIndex == static_cast<int>(spectrum.size())) {
        colorIndex = old - modifier;
        modifier = -modifier;
    }
    paint(tile, colorIndex);
    // The count includes the base and this tile, so the first slab (2) swings along x and the next
    // (3) along z. Tile2::onStart needs the axis to shift the slab.
    tile.attach<Tile2>().moveX = stack.size() % 2 == 0;
}

void Spawner4::update() {
    if (!input().pressed() || input().onControl || !hasGameStarted || hasGameFinished) return;
    if (stack.size() >= 2) stack.back()->get<Tile2>()->ScaleTile();
    // ScaleTile may just have ended the game; a missed slab must not be counted or followed by
    // another.
    if (hasGameFinished) return;
    if (sesdeger == 1) playSound(*this, tuning.tikses);
    run(MoveCamera());
    // Leaves out the base only, as the next slab is not made yet. After CreateTile the same number
    // needs - 2: the first drop gives 2 - 1 = 1 here and 3 - 2 = 1 below.
    const int placed = static_cast<int>(stack.size()) - 1;
    widgets.scoreText.setText(std::to_string(placed));
    tween::punch(widgets.scoreText.object(), 0.12f);
    CreateTile();
    skor = static_cast<int>(stack.size()) - 2;
    if (skor >= tuning.winAt) frame->showBadge();
}

// Lifts the camera by one slab height in half a second. The steps are added to the current height,
// so lifts that overlap after quick taps still sum up correctly.
Sequence Spawner4::MoveCamera() {
    Camera* camera = activeCamera(scene());
    if (!camera) co_return;
    Ref<Object> lens = camera->object();
    // Counted down in floats, ten tenths take it just below 0: ten steps, one unit. In doubles it would take eleven.
    float remaining = 1;
    while (remaining > 0) {
        remaining -= 0.1f;
        if (!lens) co_return;
        lens->position.y += 0.1f;
        co_await seconds(0.05f);
    }
}

// Called from within ScaleTile, before update counts the drop, so skor is still that of the last
// slab that held. Tallies and the daily win are recorded offline too; the bonus offer and the
// point requests need a connection.
void Spawner4::GameOver() {
    widgets.arkadasSkorlari.show();
    widgets.startButton.show().setText(designText(*this, "Tekrar Oyna"));
    if (widgets.card) {
        widgets.title.setText(designText(*this, "Kule devrildi!"));
        look::popsIn(widgets.card.show());
    }
    hasGameFinished = true;
    run(EndCamera());
    if (skor >= tuning.winAt) {
        frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Kazandi);
        frame->countDailyWin();
        if (online(*this)) {
            frame->offerBonus();
            frame->puanekle();
            frame->soruartir();
        }
    } else {
        frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Kazanamadi);
    }
    frame->skorkontrol(skor);
}

// Zooms out and sinks by half the stack's count to show the whole tower. With 12 entries it sinks
// 6 units and widens to 7.8. If the view is already wide enough, the loop is skipped and the
// camera goes straight to its target.
Sequence Spawner4::EndCamera() {
    Camera* camera = activeCamera(scene());
    if (!camera) co_return;
    Ref<Camera> lens = *camera;
    const auto n = static_cast<float>(stack.size());
    const Vec3 start = camera->object().position;
    const Vec3 target{start.x, start.y - 0.5f * n, start.z};
    const float size = 0.65f * n;
    while (lens && lens->size < size) {
        lens->size += 0.2f;
        Vec3& at = lens->object().position;
        at += (target - at) * 0.2f;
        co_await seconds(0.01f);
    }
    if (lens) lens->object().position = target;
}

// ---------------------------------------------------------------------------------------------------------------
// The swinging slab.

void Tile2::onStart() {
    distance = maxDistance = 5;
    moveForward = false;
    // CreateTile put the slab straight above the tower; this shift makes its place agree with
    // distance = 5.
    object().position += axis(moveX) * 5.f;
}

// Changes place and distance together; ScaleTile relies on distance being the true offset from the
// slab below.
void Tile2::move(float amount) {
    object().position += axis(moveX) * amount;
    distance += amount;
}

void Tile2::update() {
    stepLength = time().delta * speed;
    if (moveForward) {
        if (distance < maxDistance) {
            move(stepLength);
        } else {
            moveForward = false;
        }
    } else if (distance > -maxDistance) {
        move(-stepLength);
    } else {
        moveForward = true;
    }
}

// Cuts by the offset d. With width 3 and d = 1, the piece is 1 wide with its centre at 2, and the
// slab keeps width 2 and moves back by 0.5 to centre 0.5, flush with the edge below. The snap is
// tested first, so a close drop loses no width.
void Tile2::ScaleTile() {
    auto* spawner = scene().find<Spawner4>();
    const float d = distance, a = std::abs(d);
    const float width = along(object().scale, moveX);
    if (a <= (spawner ? spawner->tuning.snap : 0.2f)) {
        move(-d);
        action::burst(scene(), object().position + Vec3{0, 0.5f, 0}, {palette::white, palette::gold}, 30, 5, 0.25f);
        if (const Camera* camera = activeCamera(scene()))
            floatText(scene(), camera->worldToScreen(object().position), designText(*this, "Tam!"), palette::white);
    } else if (a <= width) {
        // The piece is worked out from the slab's old size and place, so this has to come before
        // the slab is trimmed and moved.
        Object& piece = scene().add("Lost");
        Vec3 scale = object().scale;
        (moveX ? scale.x : scale.z) = a;
        piece.scale = scale;
        const float s = d > 0 ? 1.f : -1.f;
        piece.position = object().position + axis(moveX) * (s * (width - a) * 0.5f);
        piece.attach<Model>(Mesh::cube(), object().get<Model>()->color);
        piece.attach<Collider3D>();
        piece.attach<Body3D>().mass = a;
        piece.attach<Lost>();
        (moveX ? object().scale.x : object().scale.z) = width - a;
        move(-d / 2);
        if (spawner && spawner->sesdeger == 1) playSound(*this, spawner->tuning.cutClip);
    } else {
        object().attach<Body3D>();
        if (spawner) {
            if (spawner->sesdeger == 1) playSound(*this, spawner->tuning.lostClip);
            if (Camera* camera = activeCamera(scene())) camera->shake(0.25f, 0.4f);
            spawner->GameOver();
        }
        return;
    }
    // Stops the swing; otherwise update would go on moving the placed slab.
    setEnabled(false);
}

}  // namespace tembarol::stack_tower
