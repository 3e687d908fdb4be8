#pragma once

#include "engine/ui/widget.h"

/// What the grid and tap games share: whether a press lands on a widget, and where a widget is.
namespace tembarol::grid {

/// Whether the screen point lies on the widget as it was last laid out. A hidden widget is never hit.
bool hits(const ui::Widget& widget, Vec2 screenPoint);

/// The widget's centre on the screen, for effects such as `look::sparkle`.
Vec2 centreOf(const ui::Widget& widget);

}  // namespace tembarol::grid
