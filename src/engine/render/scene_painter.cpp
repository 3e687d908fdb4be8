/*
 * Walks a scene's object trees, turns them into a flat list of drawables with their inherited
 * state, and hands these to the painter one by one. Canvas trees are drawn in tree order, while
 * world objects are sorted by solidity, order and distance first. A separate query projects a
 * single object to a rectangle with the same matrices, without drawing anything.
 */
#include "engine/render/scene_painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/ui/layout.h"

namespace tembarol {
namespace {

struct Entry {
    Drawable* drawable;
    Painter::State state;
    float distance = 0;
    bool solid = false;
};

// Maps the whole of `screenSize` to clip space whatever the painter's pixel count is; being
// orthographic, it leaves w at 1.
const Mat4 screenToClip = glm::ortho(0.f, screenSize.x, 0.f, screenSize.y, -1e4f, 1e4f);

/// The bounds of a box after `toClip`, on a screen of the given size; nothing when it is behind the camera.
std::optional<Rect> project(const Mat4& toClip, const Rect& rect, float depth, Vec2 screen) {
    Vec2 low{1e9f}, high{-1e9f};
    // The three bits of `corner` choose x, y and depth: 5 is binary 101, so the right edge, the
    // lower y and +depth / 2. With a depth of 0 the corners coincide in pairs.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec2 point = rect.min() + rect.size() * Vec2{corner & 1, corner >> 1 & 1};
        const Vec4 clip = toClip * Vec4{point, depth * ((corner >> 2) - 0.5f), 1};
        // One such corner is enough to give up on the whole box, since dividing by its w would
        // mirror the point or blow it up.
        if (clip.w <= 0) return std::nullopt;
        low = glm::min(low, Vec2(clip) / clip.w);
        high = glm::max(high, Vec2(clip) / clip.w);
    }
    // Clip space runs from -1 to 1, so an x of 0 on a screen 1000 wide lands at 500.
    return Rect::between((low + 1.f) / 2.f * screen, (high + 1.f) / 2.f * screen);
}

// `state` is a copy, so what an object changes reaches its descendants but not its siblings.
// Opacity multiplies down the tree: 0.5 inside 0.5 gives 0.25. Parents are listed before their
// children, so on a canvas the children cover them.
void gather(const Object& object, Painter::State state, Vec2 pixels, std::vector<Entry>& entries) {
    if (!object.shown() || object.destroyed() || object.opacity <= 0) return;
    state.model = state.model * object.localMatrix();
    state.tint.a *= object.opacity;
    if (const ui::Box* box = state.camera ? nullptr : object.get<ui::Box>()) {
        state.model = glm::scale(state.model, Vec3{box->feedbackScale});
        state.tint = state.tint * box->feedbackTint;
    }
    if (const Mask* mask = object.get<Mask>(); mask && mask->enabled()) {
        const Rect window = project(state.view * state.model, mask->rect(), 0, pixels).value_or(Rect{});
        // Nested masks can only narrow the scissor; once it is empty, the whole subtree is
        // skipped.
        state.scissor = state.scissor.intersection(Rect::between(glm::round(window.min()), glm::round(window.max())));
        if (state.scissor.empty()) return;
    }
    for (const auto& behaviour : object.behaviours()) {
        Drawable* drawable = dynamic_cast<Drawable*>(behaviour.get());
        if (!drawable || !drawable->enabled()) continue;
        Entry& entry = entries.emplace_back(drawable, state);
        // The drawable's own tint and blending go into its entry alone, so children do not inherit
        // them.
        entry.state.tint = state.tint * drawable->tint;
        entry.state.additive = drawable->additive;
    }
    for (const auto& child : object.ownedChildren()) gather(*child, state, pixels, entries);
}

void draw(const Entry& entry, Painter& painter) {
    painter.begin(entry.state);
    guarded([&] { entry.drawable->draw(painter); });
}

void paintCanvas(const Object& canvas, Painter& painter) {
    std::vector<Entry> entries;
    gather(canvas, {.view = screenToClip, .scissor = Rect::between({0, 0}, painter.pixels())}, painter.pixels(),
           entries);
    for (const Entry& entry : entries) draw(entry, painter);
}

void paintWorld(const Scene& scene, const Camera& camera, Painter& painter) {
    const Painter::State state{
        .view = camera.shakenWorldToClip(), .scissor = Rect::between({0, 0}, painter.pixels()), .camera = &camera};
    std::vector<Entry> entries;
    for (const auto& root : scene.roots())
        if (!root->get<ui::Canvas>()) gather(*root, state, painter.pixels(), entries);

    const Vec3 forward = camera.object().worldRotation() * Vec3{0, 0, 1};
    std::vector<Entry*> sorted;
    bool anySolid = false;
    for (Entry& entry : entries) {
        // The camera's own position is left out because it would shift every distance equally and
        // leave the order as it is.
        entry.distance = glm::dot(Vec3(entry.state.model[3]), forward);
        // A solid drawable that is faded falls among the blended ones, as what lies behind it must
        // show through.
        entry.solid = entry.drawable->isSolid() && entry.state.tint.a >= 1;
        anySolid |= entry.solid;
        sorted.push_back(&entry);
    }
    // Solids go first and from near to far, so that hidden pixels are never shaded.
    std::ranges::stable_sort(sorted, {}, [](const Entry* entry) {
        // Among the rest, `order` outranks distance: order 1 at distance 9 is drawn after order 0
        // at distance 2. Ties keep tree order, as the sort is stable.
        return entry->solid ? std::tuple(0, 0, entry->distance)
                            : std::tuple(1, entry->drawable->order, -entry->distance);
    });
    for (Entry* entry : sorted) {
        // Without solids the depth stays at Ignore, since nothing would have written any to test
        // against.
        if (anySolid) entry->state.depth = entry->solid ? Painter::Depth::TestAndWrite : Painter::Depth::Test;
        draw(*entry, painter);
    }
}

}  // namespace

void paintScene(Scene& scene, Painter& painter) {
    const std::vector<ui::Canvas*> canvases = ui::canvasesInOrder(scene);
    for (const ui::Canvas* canvas : canvases)
        if (canvas->isBehindWorld()) paintCanvas(canvas->object(), painter);
    if (const Camera* camera = activeCamera(scene)) {
        painter.background = camera->background;
        paintWorld(scene, *camera, painter);
    }
    for (const ui::Canvas* canvas : canvases)
        if (!canvas->isBehindWorld()) paintCanvas(canvas->object(), painter);
}

// Measured in `screenSize` units, not the painter's pixels, and without the camera's shake. Masks
// and opacity play no part.
std::optional<Rect> boundsOnScreen(const Object& object) {
    const bool onCanvas = object.getInParents<ui::Canvas>();
    const Camera* camera = onCanvas ? nullptr : activeCamera(object.scene());
    if (!onCanvas && !camera) return std::nullopt;
    const Mat4 toClip = (camera ? camera->worldToClip() : screenToClip) * object.worldMatrix();
    if (const ui::Box* box = object.get<ui::Box>())
        return project(toClip, Rect::around({0, 0}, box->size), 0, screenSize);
    if (const Drawable* drawable = object.get<Drawable>())
        return project(toClip, drawable->rect(), object.get<Model>() ? 1 : 0, screenSize);
    return std::nullopt;
}

}  // namespace tembarol
