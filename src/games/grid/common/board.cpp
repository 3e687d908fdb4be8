/*
 * Tests a point against a widget's box and reads a widget's position; an empty, hidden or boxless
 * widget is not hit.
 */
#include "games/grid/common/board.h"

namespace tembarol::grid {

bool hits(const ui::Widget& widget, Vec2 screenPoint) {
    if (!widget || !widget.object().visible()) return false;
    const ui::Box* box = widget.object().get<ui::Box>();
    return box && box->contains(screenPoint);
}

Vec2 centreOf(const ui::Widget& widget) {
    return Vec2(widget.object().worldPosition());
}

}  // namespace tembarol::grid
