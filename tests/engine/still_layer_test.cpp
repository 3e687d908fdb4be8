#include "engine/engine_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/label.h"
#include "engine/render/mesh.h"
#include "engine/ui/widget.h"
#include "engine/window.h"

namespace tembarol {
namespace {

/// A window keeps a copy of its last frame and draws only the parts that changed; each of its frames must still be
/// what drawing everything gives, pixel for pixel.
class StillLayerTest : public EngineTest {
protected:
    /// Draws the next frame from the kept copy where it can, then draws it all, and compares.
    void expectSameAsDrawnAfresh(const char* when) {
        step();
        const Bitmap kept = window.capture();
        uses.push_back(lastUse());
        window.gpu().keepsStillPicture = false;
        const Bitmap whole = window.capture();
        window.gpu().keepsStillPicture = true;
        ASSERT_EQ(kept.rgba.size(), whole.rgba.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < kept.rgba.size(); ++i) differing += kept.rgba[i] != whole.rgba[i];
        EXPECT_EQ(differing, 0u) << when;
    }
    StillLayer::Use lastUse() { return window.gpu().lastPlan().use; }
    bool everUsed(StillLayer::Use use) const { return std::ranges::count(uses, use) > 0; }
    bool drewNothingAgain() { return lastUse() == StillLayer::Use::Update && window.gpu().lastPlan().indices.empty(); }

    std::vector<StillLayer::Use> uses;

    ui::Widget canvas = ui::canvas(scene);
    Window window{engine, Window::Mode::Offscreen};
};

TEST_F(StillLayerTest, WhatChangesUnderOrBesideWhatStaysIsDrawnAsDrawingEverythingDrawsIt) {
    canvas.panel("back", {.color = {0.2f, 0.3f, 0.8f}});
    ui::Widget score = canvas.label("score", "12", {.size = 80, .color = colors::black}).top(200).height(120);
    // A translucent veil over the score: when the score changes, the veil over it must be drawn again too.
    canvas.panel("veil", {.color = {1, 1, 1, 0.4f}}).top(100).bottom(100);
    canvas.panel("card", {.color = {0.9f, 0.5f, 0.1f}, .radius = 30, .shadow = 12}).top(560).height(300).sides(40);
    ui::Widget mover = canvas.panel("mover", {.color = colors::black, .radius = 10}).size(60).at(100, 900);

    for (int frame = 0; frame < 4; ++frame) {
        step();
        window.draw();
    }
    EXPECT_TRUE(drewNothingAgain()) << "nothing changed";
    expectSameAsDrawnAfresh("with nothing changed");

    score.as<Label>().text = "13";
    expectSameAsDrawnAfresh("once the score under the veil changed");
    score.as<Label>().text = "1400";
    expectSameAsDrawnAfresh("once the score grew longer");

    for (int frame = 0; frame < 6; ++frame) {
        mover.at(100 + 40 * frame, 900);
        expectSameAsDrawnAfresh("while a box moves beside the kept parts");
    }
    mover.at(0, 250);
    expectSameAsDrawnAfresh("once the box moved onto the card");
    canvas.find("card").hide();
    expectSameAsDrawnAfresh("once the card is hidden");
    canvas.find("veil").opacity(0.5f);
    expectSameAsDrawnAfresh("once the veil faded");
    EXPECT_TRUE(everUsed(StillLayer::Use::Update)) << "the copy served while the box moved";
}

TEST_F(StillLayerTest, AWorldIsDrawnAgainWithItsDepthWhereItMoves) {
    const ui::Widget backdrop = ui::canvas(scene, "Backdrop", -1);
    backdrop.panel("back", {.color = {0.1f, 0.1f, 0.2f}});
    backdrop.panel("glow", {.color = {0.3f, 0.2f, 0.5f, 0.5f}, .radius = 200}).inset(20);
    addCamera(scene);
    // The camera looks along z from below -5, so the red cube stands before the green one.
    scene.add("near").at(0.5f, 0.5f, -5).scaled(3).attach<Model>(Mesh::cube(), Color{0.8f, 0.2f, 0.2f});
    Object& far = scene.add("far").at(-1.5f, 0, -3).scaled(2);
    far.attach<Model>(Mesh::cube(), Color{0.2f, 0.8f, 0.3f});
    canvas.panel("bar", {.color = {0, 0, 0, 0.5f}}).top(0).height(120);

    for (int frame = 0; frame < 4; ++frame) {
        step();
        window.draw();
    }
    EXPECT_TRUE(drewNothingAgain());
    expectSameAsDrawnAfresh("with the world still");
    for (int frame = 0; frame < 4; ++frame) {
        far.at(-1.5f + 0.4f * frame, 0, -3);
        expectSameAsDrawnAfresh("while the cube behind the other moves");
    }
    for (int frame = 0; frame < 3; ++frame) expectSameAsDrawnAfresh("with the world still again");
    scene.add("new").at(1.5f, -0.5f, -2).scaled(2).attach<Model>(Mesh::cube(), Color{0.2f, 0.3f, 0.9f});
    expectSameAsDrawnAfresh("once a cube appears behind the red one");
    EXPECT_EQ(uses.back(), StillLayer::Use::Update) << "drawn into the copy, with its depth";
}

}  // namespace
}  // namespace tembarol
