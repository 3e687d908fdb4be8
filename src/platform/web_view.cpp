/*
 * Stores a page's layout and calls layoutChanged only on a real change, after the new value is in
 * place.
 */
#include "platform/web_view.h"

namespace tembarol {

void WebView::setScreen(Vec2 size, float pixelsPerUnit) {
    if (size == screen_ && pixelsPerUnit == pixelsPerUnit_) return;
    screen_ = size;
    pixelsPerUnit_ = pixelsPerUnit;
    layoutChanged();
}

void WebView::setMargins(Margins margins) {
    if (margins == margins_) return;
    margins_ = margins;
    layoutChanged();
}

void WebView::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    layoutChanged();
}

Rect WebView::area() const {
    const Vec2 topLeft(margins_.left, margins_.top);
    // Overlapping margins give an empty area: 600 left and right on 1080 units yield width 0, not
    // -120.
    return Rect::between(topLeft, glm::max(topLeft, screen_ - Vec2(margins_.right, margins_.bottom)));
}

}  // namespace tembarol
