/*
 * Gives the boxes under each shown canvas a size and a centre, from the screen down. `layOut`
 * sizes the root boxes and `arrange` recurses: it finds the widths of the flowing children, then
 * their heights, which may depend on those widths, places them, and then places the floating ones.
 * Heights that fit their content are measured on the way by `ownHeight` and `contentHeight`, which
 * call each other down the tree. Extents run from the left or top edge and become centre offsets
 * in `place`.
 */
#include "engine/ui/layout.h"

#include "engine/input/input.h"
#include "engine/render/label.h"

namespace tembarol::ui {
namespace {

/// A stretch of one direction, from the parent's left or top edge.
struct Extent {
    float from, length;
};

Extent resolve(const Box::Span& span, Extent room, std::optional<float> length) {
    // Narrows the room to the span's fractions of it: a share of 0.5 to 1 in a room of 200 leaves
    // 100, starting at 100.
    room = {room.from + room.length * span.share.x, room.length * (span.share.y - span.share.x)};
    const float start = span.start.value_or(0), end = span.end.value_or(0);
    // With no length, the box stretches between its margins.
    if (!length) return {room.from + start, std::max(room.length - start - end, 0.f)};
    if (span.start && !span.end) return {room.from + start, *length};
    if (span.end && !span.start) return {room.from + room.length - end - *length, *length};
    // With both margins or neither, the box is centred in what they leave: length 100 in a room of
    // 200 with margins 10 and 30 starts at 10 + 60 / 2 = 40.
    return {room.from + start + (room.length - start - end - *length) / 2, *length};
}

Extent inside(float length, float padding) {
    return {padding, std::max(length - 2 * padding, 0.f)};
}

float margins(const Box::Span& span) {
    return span.start.value_or(0) + span.end.value_or(0);
}

std::vector<Box*> childBoxes(const Box& box) {
    std::vector<Box*> boxes;
    // Hidden and destroyed children are left out, so they take up neither room nor gaps.
    for (const auto& child : box.object().ownedChildren())
        if (Box* found = child->shown() && !child->destroyed() ? child->get<Box>() : nullptr) boxes.push_back(found);
    return boxes;
}

std::vector<Box*> flowing(const Box& box) {
    std::vector<Box*> boxes = childBoxes(box);
    std::erase_if(boxes, [](const Box* child) { return child->floating; });
    return boxes;
}

// Declared ahead because `ownHeight` and `contentHeight` call each other.
float contentHeight(const Box& box, float width);

/// Its height when it has one of its own: given, or that of its text or children.
std::optional<float> ownHeight(const Box& box, float width) {
    // An empty result means no height of its own, and the caller stretches the box or gives it a
    // share.
    if (box.vertical.length || !box.fitsHeight) return box.vertical.length;
    return contentHeight(box, width);
}

/// Shares `room` among a row's or column's children. Those with no length split what is left, by weight.
template <class Length>
std::vector<Extent> share(const Box& box, const std::vector<Box*>& children, Box::Span Box::*axis, Extent room,
                          Length lengthOf) {
    std::vector<std::optional<float>> lengths;
    // The loop takes off one gap per child, though there is one fewer between them, so a gap is
    // added first. In a room of 300 with gaps of 10, a child of 100 and two with weights 1 and 2
    // leave 310 - 110 - 10 - 10 = 180, split into 60 and 120.
    float spare = room.length + box.gap, weights = 0;
    for (const Box* child : children) {
        const auto& length = lengths.emplace_back(lengthOf(*child));
        spare -= length.value_or(0) + margins(child->*axis) + box.gap;
        if (!length) weights += child->weight;
    }
    // Weighted children use up the spare room, so `justify` matters just when there are none: as a
    // number, 1 puts half of the spare room in front and 2 puts all of it there.
    float at = room.from + (weights > 0 ? 0 : spare * static_cast<int>(box.justify) / 2);
    std::vector<Extent> extents;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Box::Span& span = children[i]->*axis;
        // Children that overflow the room make `spare` negative; weighted ones then shrink to 0.
        const float length = lengths[i] ? *lengths[i] : std::max(spare, 0.f) * children[i]->weight / weights;
        extents.push_back({at + span.start.value_or(0), length});
        at += length + margins(span) + box.gap;
    }
    return extents;
}

std::vector<Extent> widthsOf(const Box& box, const std::vector<Box*>& children, float width) {
    const Extent room = inside(width, box.padding.x);
    if (box.flow == Box::Flow::Row)
        return share(box, children, &Box::horizontal, room, [](const Box& child) { return child.horizontal.length; });
    // As in `share`, the extra gap makes up for the last column having none: a room of 320 with
    // gaps of 10 and three columns gives a step of 110 and cells of 100. A grid needs at least one
    // column.
    const float step = (room.length + box.gap) / box.columns;
    std::vector<Extent> extents;
    for (int i = 0; const Box* child : children) {
        const Extent cell =
            box.flow == Box::Flow::Grid ? Extent{room.from + step * (i++ % box.columns), step - box.gap} : room;
        extents.push_back(resolve(child->horizontal, cell, child->horizontal.length));
    }
    return extents;
}

float cellHeight(const Box& box, float width) {
    // Without a given height, cells are square: this is the column width from `widthsOf`.
    return box.cellHeight > 0 ? box.cellHeight
                              : (inside(width, box.padding.x).length + box.gap) / box.columns - box.gap;
}

float contentHeight(const Box& box, float width) {
    // A label decides the height alone; children of the same box are not counted.
    if (Label* label = box.object().get<Label>()) return label->heightFor(width);
    const std::vector<Box*> children = flowing(box);
    const std::vector<Extent> widths = widthsOf(box, children, width);
    float height = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // A child without a height of its own adds just its margins, since it will stretch to
        // whatever the box gets.
        const float own = ownHeight(*children[i], widths[i].length).value_or(0) + margins(children[i]->vertical);
        if (box.flow == Box::Flow::Column)
            height += own + (i > 0 ? box.gap : 0);
        else if (box.flow == Box::Flow::Grid)
            height = (i / box.columns + 1) * (cellHeight(box, width) + box.gap) - box.gap;
        else
            height = std::max(height, own);
    }
    return height + 2 * box.padding.y;
}

std::vector<Extent> heightsOf(const Box& box, const std::vector<Box*>& children) {
    // Reads `size.x`, so `arrange` must have stored the children's new widths before calling this.
    const auto heightOf = [](const Box& child) { return ownHeight(child, child.size.x); };
    const Extent room = inside(box.size.y, box.padding.y);
    if (box.flow == Box::Flow::Column) return share(box, children, &Box::vertical, room, heightOf);
    const float step = cellHeight(box, box.size.x) + box.gap;
    std::vector<Extent> extents;
    for (int i = 0; const Box* child : children) {
        const Extent cell =
            box.flow == Box::Flow::Grid ? Extent{room.from + step * (i++ / box.columns), step - box.gap} : room;
        extents.push_back(resolve(child->vertical, cell, heightOf(*child)));
    }
    return extents;
}

void arrange(Box& box);

void place(Box& child, const Box& parent, Extent x, Extent y) {
    child.size = {x.length, y.length};
    // Turns distances from the top left corner into an offset between centres, with y pointing up.
    // A child of 50 by 20 in the top left corner of a parent of 200 by 100 gets (-75, 40).
    child.object().layoutCentre = {x.from + (x.length - parent.size.x) / 2, (parent.size.y - y.length) / 2 - y.from};
    arrange(child);
}

void arrange(Box& box) {
    // Expects `box.size` to be set by the caller, and passes it on to what the object draws.
    for (const auto& behaviour : box.object().behaviours())
        if (auto* drawable = dynamic_cast<Drawable*>(behaviour.get())) drawable->size = box.size;
    if (box.object().ownedChildren().empty()) return;

    const std::vector<Box*> children = flowing(box);
    const std::vector<Extent> widths = widthsOf(box, children, box.size.x);
    // Stored ahead of `place` because text wraps to its width, and the heights below depend on
    // that.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->size.x = widths[i].length;
    const std::vector<Extent> heights = heightsOf(box, children);
    for (std::size_t i = 0; i < children.size(); ++i) place(*children[i], box, widths[i], heights[i]);

    for (Box* child : childBoxes(box)) {
        if (!child->floating) continue;
        // Floating boxes are placed against the whole box, padding included, and take no room from
        // the flow.
        const Extent x = resolve(child->horizontal, {0, box.size.x}, child->horizontal.length);
        place(*child, box, x, resolve(child->vertical, {0, box.size.y}, ownHeight(*child, x.length)));
    }
}

}  // namespace

bool Box::contains(Vec2 screenPoint) const {
    // An object's local origin is the centre of its box, so the rectangle is built around zero.
    return Rect::around({0, 0}, size).contains(object().toLocal({screenPoint, 0}));
}

void layOut(Scene& scene) {
    for (const Canvas* canvas : canvasesInOrder(scene)) {
        Box& box = canvas->object().ensure<Box>();
        // Roots have no parent to size them, so they fill the screen whatever their own spans say.
        box.size = screenSize;
        box.object().layoutCentre = screenSize / 2.f;
        arrange(box);
    }
}

std::vector<Canvas*> canvasesInOrder(const Scene& scene) {
    std::vector<Canvas*> canvases;
    for (const auto& root : scene.roots())
        if (Canvas* canvas = root->shown() && !root->destroyed() ? root->get<Canvas>() : nullptr)
            canvases.push_back(canvas);
    // Canvases of kept objects come after the others whatever their `order`, because false sorts
    // before true. The stable sort leaves ties in the order of the scene's roots.
    std::ranges::stable_sort(canvases, {},
                             [](const Canvas* canvas) { return std::pair(canvas->object().kept(), canvas->order); });
    return canvases;
}

}  // namespace tembarol::ui
