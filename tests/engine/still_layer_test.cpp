#include "core/random.h"
#include "engine/engine_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/label.h"
#include "engine/render/mesh.h"
#include "engine/ui/widget.h"
#include "engine/window.h"

namespace tembarol {
namespace {

/// A window keeps its last frame, in its own buffer or in a copy, and draws only the parts that changed; each of its
/// frames must still be what drawing everything gives, pixel for pixel. The parameter: whether the window keeps it.
class StillLayerTest : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    StillLayerTest() { window.gpu().setWindowKeepsPixels(GetParam()); }

    /// Draws the next frame from the kept copy where it can, then draws it all, and compares.
    void expectSameAsDrawnAfresh(const char* when) {
        step();
        const Bitmap kept = window.capture();
        uses.push_back(lastUse());
        keptPasses = window.gpu().lastPlan().passes;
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
    std::vector<StillLayer::Pass> keptPasses;  ///< What the last frame drawn from what was kept drew.

    ui::Widget canvas = ui::canvas(scene);
    Window window{engine, Window::Mode::Offscreen};
};

TEST_P(StillLayerTest, WhatChangesUnderOrBesideWhatStaysIsDrawnAsDrawingEverythingDrawsIt) {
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

TEST_P(StillLayerTest, AWorldIsDrawnAgainWithItsDepthWhereItMoves) {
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

TEST_P(StillLayerTest, WhatReachesBehindTheCameraIsDrawnAgainOnlyWhereItShows) {
    const ui::Widget backdrop = ui::canvas(scene, "Backdrop", -1);
    backdrop.panel("back", {.color = {0.1f, 0.1f, 0.2f}});
    addCamera(scene).fieldOfView = 60;
    // A rail along the view on the right, from far ahead to well behind the camera at z = -10.
    Object& rail = scene.add("rail").at(2, -1, 0).scaled(Vec3{0.5f, 0.5f, 30});
    rail.attach<Model>(Mesh::cube(), Color{0.8f, 0.6f, 0.2f});
    scene.add("post").at(-2, 0, 0).attach<Model>(Mesh::cube(), Color{0.2f, 0.8f, 0.3f});
    for (int frame = 0; frame < 4; ++frame) {
        step();
        window.draw();
    }
    // Left of the middle, in pixels from the bottom left: the post is there, the rail never.
    const Vec2 left{120, 480};
    for (int frame = 0; frame < 4; ++frame) {
        rail.at(2 + 0.1f * frame, -1, 0);
        expectSameAsDrawnAfresh("while the rail moves");
        if (!GetParam()) continue;
        EXPECT_EQ(uses.back(), StillLayer::Use::Update);
        for (const StillLayer::Pass& pass : keptPasses)
            EXPECT_FALSE(pass.area.contains(left)) << "only what the rail reaches on screen is drawn again";
    }
}

TEST_P(StillLayerTest, WhatMovesUnderAnOpaqueCardIsDrawnAgainOnlyWhereItShows) {
    canvas.panel("back", {.color = {0.2f, 0.3f, 0.8f}});
    // Wider than the card, so that its ends show on either side.
    ui::Widget under = canvas.panel("under", {.color = {0.1f, 0.8f, 0.2f}, .radius = 8}).sides(20).top(470).height(60);
    ui::Widget card =
        canvas.panel("card", {.color = {0.9f, 0.5f, 0.1f}, .radius = 30, .shadow = 12}).top(300).height(400).sides(40);
    canvas.label("name", "Kart", {.size = 60, .color = colors::black}).top(450).height(100);
    for (int frame = 0; frame < 4; ++frame) {
        step();
        window.draw();
    }
    // The middle of the card, in pixels from the bottom left.
    const Vec2 middle{270, 960 - 250};
    for (int frame = 0; frame < 5; ++frame) {
        under.at(0, -100.f + 50 * frame);
        expectSameAsDrawnAfresh("while a bar moves under the card");
        // A copy costs a screen to show, too much for so little; the window's own pixels cost nothing.
        if (!GetParam()) continue;
        EXPECT_EQ(uses.back(), StillLayer::Use::Update);
        for (const StillLayer::Pass& pass : keptPasses)
            EXPECT_FALSE(pass.area.contains(middle)) << "the card hides the bar there";
    }
    card.opacity(0.6f);
    expectSameAsDrawnAfresh("once the card lets the bar show through");
    under.at(0, 30);
    expectSameAsDrawnAfresh("while the bar moves under the see-through card");
    card.opacity(1);
    card.size(300, 400);
    expectSameAsDrawnAfresh("once the card shrank");
    under.at(0, 60);
    expectSameAsDrawnAfresh("while the bar moves under the smaller card");
}

INSTANTIATE_TEST_SUITE_P(KeptBy, StillLayerTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Window" : "Copy"; });

/// A picture laid texel for pixel takes its nearest texels, for less work; anywhere else it is filtered. Either way
/// the pixels are what filtering gives.
TEST_F(EngineTest, APictureLaidTexelForPixelComesOutAsFilteringGivesIt) {
    Window window{engine, Window::Mode::Offscreen};
    auto texture = std::make_shared<Texture>(Texture{.width = 64, .height = 48});
    Bitmap noise = Bitmap::blank(64, 48);
    Random random{3};
    for (std::size_t i = 0; i < noise.rgba.size(); i += 4) {
        const auto alpha = static_cast<std::uint8_t>(random.below(2) ? 255 : random.below(256));
        for (int channel = 0; channel < 3; ++channel)
            noise.rgba[i + channel] = static_cast<std::uint8_t>(random.below(alpha + 1));  // premultiplied
        noise.rgba[i + 3] = alpha;
    }
    texture->uploads.push_back({0, 0, std::move(noise)});
    const TextureRegion region{texture, {0, 0, 1, 1}, {64, 48}};
    const Vec2 size{540, 960};
    Painter painter(engine.pictures, size);
    const auto drawn = [&](const Rect& rect, const Rect& part, bool nearestAllowed) {
        painter.reset(size);
        painter.background = {0.3f, 0.6f, 0.2f};
        painter.begin({.view = glm::ortho(0.f, size.x, 0.f, size.y, -1.f, 1.f), .scissor = {0, 0, size.x, size.y}});
        painter.region(region, rect, colors::white, part);
        painter.finish();
        window.gpu().keepsStillPicture = false;
        window.gpu().samplesNearestWhereExact = nearestAllowed;
        window.gpu().draw(painter, {0, 0}, Cell(size));
        return std::pair{window.gpu().read({0, 0}, Cell(size)).rgba, window.gpu().lastNearestBatches()};
    };
    const struct {
        Rect rect, part;
        bool nearest;
    } cases[] = {
        {{100, 200, 64, 48}, {0, 0, 1, 1}, true},
        {{-7, 913, 64, 48}, {0, 0, 1, 1}, true},         // partly off the screen
        {{100, 200, 64, 48}, {1, 0, -1, 1}, true},       // mirrored
        {{100, 200, 32, 48}, {0.5f, 0, 0.5f, 1}, true},  // half of it
        {{100.5f, 200, 64, 48}, {0, 0, 1, 1}, false},    // half a pixel aside
        {{100, 200.25f, 64, 48}, {0, 0, 1, 1}, false},
        {{100, 200, 128, 96}, {0, 0, 1, 1}, false},  // doubled
        {{100, 200, 65, 48}, {0, 0, 1, 1}, false},   // stretched by a pixel
    };
    for (const auto& [rect, part, nearest] : cases) {
        const auto [filtered, none] = drawn(rect, part, false);
        const auto [chosen, nearestBatches] = drawn(rect, part, true);
        EXPECT_EQ(none, 0);
        EXPECT_EQ(nearestBatches, nearest ? 1 : 0) << rect.x << ", " << rect.y << ", " << rect.w;
        std::size_t differing = 0;
        for (std::size_t i = 0; i < filtered.size(); ++i) differing += filtered[i] != chosen[i];
        EXPECT_EQ(differing, 0u) << rect.x << ", " << rect.y << ", " << rect.w;
    }
}

/// A shape of no colour that covers nothing changes no pixel, so nothing of it is drawn, unless it writes depth that
/// later shapes test against.
TEST_F(EngineTest, AShapeOfNoColourIsLeftOutUnlessItWritesDepth) {
    Painter painter(engine.pictures, {540, 960});
    const auto trianglesOf = [&](Painter::Depth depth, Color color) {
        painter.reset({540, 960});
        painter.begin(
            {.view = glm::ortho(0.f, 540.f, 0.f, 960.f, -1.f, 1.f), .scissor = {0, 0, 540, 960}, .depth = depth});
        painter.use(nullptr);
        painter.quad(painter.vertex({0, 0, 0}, color), painter.vertex({540, 0, 0}, color),
                     painter.vertex({540, 960, 0}, color), painter.vertex({0, 960, 0}, color));
        painter.finish();
        return std::pair{painter.indices().size() / 3, painter.batches().size()};
    };
    EXPECT_EQ(trianglesOf(Painter::Depth::Ignore, {0, 0, 0, 0}), std::pair(std::size_t{0}, std::size_t{0}));
    EXPECT_EQ(trianglesOf(Painter::Depth::Test, {1, 1, 1, 0}), std::pair(std::size_t{0}, std::size_t{0}));
    EXPECT_GT(trianglesOf(Painter::Depth::TestAndWrite, {0, 0, 0, 0}).first, 0u);
    EXPECT_GT(trianglesOf(Painter::Depth::Ignore, {0, 0, 0, 0.01f}).first, 0u);
}

}  // namespace
}  // namespace tembarol
