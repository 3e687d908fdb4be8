/*
 * Sends pointer and key events through the engine's input and checks what widgets make of them,
 * along with layout, text and the order of drawing. Events are posted first and take effect in the
 * step that follows, so a tap needs two frames. Layout works in screen units with y counted from
 * the bottom, while the captured picture has half as many pixels and counts from the top.
 */
#include "engine/engine_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/scene_painter.h"
#include "engine/ui/input_field.h"
#include "engine/ui/widget.h"
#include "engine/window.h"

namespace tembarol {
namespace {

class UiTest : public EngineTest {
protected:
    // The move is posted before the button, so that the press or release lands at the new place.
    // Repeated calls with down true make a drag, a frame for each.
    void pointer(Vec2 at, bool down) {
        engine.input.post(Input::PointerMove{at});
        engine.input.post(Input::PointerButton{down});
        step();
    }
    void tap(Vec2 at) {
        pointer(at, true);
        pointer(at, false);
    }
    // Lays out at once, so no frame has to pass first. It rounds the edges, not the size, which
    // allows exact comparison. The widget must have bounds, as the result is dereferenced
    // unchecked.
    Rect rectOf(const ui::Widget& widget) {
        ui::layOut(scene);
        const Rect rect = *boundsOnScreen(widget.object());
        return Rect::between(glm::round(rect.min()), glm::round(rect.max()));
    }

    ui::Widget canvas = ui::canvas(scene);
    const Vec2 middle = screenSize / 2.f;
};

TEST_F(UiTest, LaysOutMarginsRowsColumnsAndGrids) {
    const auto card = canvas.group("card").sides(40).top(100).fitHeight().column(10).padding(20);
    const auto row = card.group("row").height(100).row(20);
    row.group("fixed").width(140);
    row.group("hidden").width(500).hide();
    const auto wide = row.group("wide").weight(3);
    row.group("narrow");
    const auto grid = card.group("grid").fitHeight().grid(2, 60, 50);
    grid.group("a");
    grid.group("b");
    const auto third = grid.group("c");

    // Width is 1080 - 2 * 40. Height is 2 * 20 padding, the row's 100, a gap of 10 and the grid's
    // 160, which is two rows of 50 with 60 between.
    EXPECT_EQ(rectOf(card), (Rect{40, 1510, 1000, 310}));
    // The hidden child takes neither width nor gap: 960 - 140 - 2 * 20 leaves 780, shared 3 to 1,
    // so 585. It begins at 60 + 140 + 20.
    EXPECT_EQ(rectOf(wide), (Rect{220, 1700, 585, 100}));
    EXPECT_EQ(rectOf(third), (Rect{60, 1530, 450, 50}));
}

TEST_F(UiTest, AButtonFiresOnReleaseUnlessCoveredSwitchedOffOrLeft) {
    int clicks = 0;
    const auto button = canvas.panel("button", {}).size(200).onClick([&] { ++clicks; });
    pointer(middle, true);
    EXPECT_TRUE(engine.input.pressed());
    EXPECT_EQ(clicks, 0);
    pointer(middle, false);
    EXPECT_EQ(clicks, 1);

    pointer(middle, true);
    // Released away from the button, so the press comes to nothing.
    pointer({0, 0}, false);
    button.setInteractable(false);
    tap(middle);
    button.setInteractable(true);
    // Added later, so it lies over the button and takes the tap itself.
    const auto cover = canvas.panel("cover", {});
    tap(middle);
    EXPECT_EQ(clicks, 1);

    // Now the tap goes through the cover, and through the label above it, to the button.
    cover.passThrough();
    canvas.label("text", "over it", {});
    tap(middle);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, APressDoesNotCarryIntoTheNextScene) {
    // The load is requested before the press, so the scene changes in the very frame that brings
    // the press, and both press and release are dropped.
    scene.load("Two");
    pointer(middle, true);
    EXPECT_FALSE(engine.input.held());
    pointer(middle, false);
    EXPECT_FALSE(engine.input.released());
}

TEST_F(UiTest, AScreenThatHasAskedToBeReplacedTakesNoMoreClicks) {
    int clicks = 0;
    canvas.panel("button", {}).size(200).onClick([&] {
        ++clicks;
        scene.load("One");
    });
    pointer(middle, true);
    // Requested between press and release. Had the click still fired, it would have counted and
    // asked for "One" instead.
    scene.load("Two");
    pointer(middle, false);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(scene.name(), "Two");
}

TEST_F(UiTest, DraggingARowScrollsTheListInPlaceOfClicking) {
    int clicks = 0;
    const auto list = canvas.scrollView("list").height(500);
    for (int i = 0; i < 10; ++i) list.content().panel("row", {}).height(100).onClick([&] { ++clicks; });
    pointer(middle, true);
    // Drags up to 870 units, further than the list can scroll, to reach its limit.
    for (float y = 30; y < 900; y += 30) pointer(middle + Vec2{0, y}, true);
    pointer(middle, false);
    EXPECT_EQ(clicks, 0);
    // Ten rows of 100 in a view of 500 leave 500 to scroll; the rest of the drag is cut off.
    EXPECT_EQ(list.as<ui::ScrollView>().offset(), 500);
    tap(middle + Vec2{0, 300});  // A row is there, but outside the viewport.
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, AFieldEditsUtf8MasksItAndEndsAFrameAfterTheLastChange) {
    const auto widget = canvas.group("field").size(600, 100);
    auto& field = widget.object().attach<ui::InputField>(ui::InputField::Options{.masked = true});
    field.label = widget.label("text", "", {}).as<Label>();
    std::vector<std::string> ended;
    field.editEnded.add([&](const std::string& text) { ended.push_back(text); });

    tap(middle);
    engine.input.post(Input::Typing{"şiğ"});
    engine.input.post(Input::KeyChange{KeyCode::Backspace, true});
    // Typing, deletion and Enter arrive in one frame and are handled in order. The end is reported
    // a frame later.
    engine.input.post(Input::KeyChange{KeyCode::Enter, true});
    step();
    EXPECT_TRUE(ended.empty());
    step();
    // Backspace removes the whole two-byte letter, and listeners get the real text. The label
    // shows one dot per character: two, though "şi" takes three bytes.
    EXPECT_THAT(ended, testing::ElementsAre("şi"));
    EXPECT_EQ(field.label->text, "••");
}

TEST_F(UiTest, TextWrapsThenShrinksAndReadsMarkupOnlyWhenAsked) {
    const auto make = [&](const char* text, TextStyle style, Vec2 box) {
        return TextLayout::make(engine.fonts, text, style, box);
    };
    const char* sentence = "Pijamalı hasta yağız şoföre çabucak güvendi";
    // A height of 0 sets no limit, so the text wraps at full size; 70 is too low for that and
    // makes the font shrink.
    const TextLayout wrapped = make(sentence, {}, {400, 0}), shrunk = make(sentence, {}, {400, 70});
    EXPECT_GT(wrapped.size.y, 100);
    EXPECT_LE(wrapped.size.x, 400);
    EXPECT_TRUE(shrunk.fits);
    EXPECT_LT(shrunk.items[0].size, wrapped.items[0].size);
    EXPECT_FALSE(make(sentence, {}, {60, 20}).fits);

    EXPECT_EQ(make("<size=90>a", {.markup = true}, {}).items.at(0).size, 90);
    // Without markup the tag is ordinary text, and its first piece stops before the digits.
    EXPECT_EQ(make("<size=90>a", {}, {}).items.at(0).piece.text, "<size=");
}

TEST_F(UiTest, DrawsBackdropWorldAndInterfaceInOrderWithDepthAndMasks) {
    const Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
    ui::canvas(scene, "Backdrop", -1).panel("fill", {.color = blue});
    addCamera(scene);
    // Unlit, so that its pixels have exactly the colour given. The red shape is added later but
    // stands farther away, so depth must decide, not order.
    scene.add("near").at(0, 0, -2).scaled(2).attach<Model>(Mesh::cube(), green).lit = false;
    scene.add("far").attach<Shape>(BoxStyle{.color = red}, Vec2{4});
    canvas.group("window").top(0).height(100).clip().panel("tall", {.color = red}).top(0).height(400);
    // The picture does not exist: it logs one error and must not cover the cube in the middle.
    canvas.image("lost", "no/such/picture");

    Window window(engine, Window::Mode::Offscreen);
    window.draw();
    const Bitmap shot = window.capture();
    const auto pixel = [&](int x, int y) { return Color::bytes(shot.at(x, y)[0], shot.at(x, y)[1], shot.at(x, y)[2]); };
    EXPECT_EQ(pixel(270, 480), green);
    EXPECT_EQ(pixel(270, 330), red);
    EXPECT_EQ(pixel(270, 25), red);
    // The clip is 100 units high, or 50 pixels. The tall panel would reach down to 200, but at 75
    // the backdrop shows.
    EXPECT_EQ(pixel(270, 75), blue);
    EXPECT_EQ(logged.errors().size(), 1u);
    logged.clear();
}

}  // namespace
}  // namespace tembarol
