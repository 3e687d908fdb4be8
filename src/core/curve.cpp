/*
 * Shapes progress between 0 and 1, and uses those shapes to blend between a curve's neighbouring
 * keys.
 */
#include "core/curve.h"

namespace tembarol {

float eased(Ease ease, float t) {
    t = clamp01(t);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left * left;
        case Ease::InOut: return t * t * (3 - 2 * t);
        // Passes 1 from about t = 0.37, peaks near 1.1 and settles at 1.
        case Ease::Back: return 1 - 2.7f * left * left * left + 1.7f * left * left;
        case Ease::Bounce: return 1 - std::abs(std::cos(t * t * 2.5f * pi)) * left * left;
        case Ease::Elastic: return 1 - std::cos(t * 4.5f * pi) * left * left * left;
        // The end is set to 0 outright, since the sine of a rounded pi is not exactly 0.
        case Ease::Punch: return t < 1 ? std::sin(std::sqrt(t) * pi) : 0;
    }
    return t;
}

float Curve::operator()(float time) const {
    if (keys_.empty()) return 0;
    // Strictly later, so of two keys at the same time the second wins from that moment on.
    const auto next = std::ranges::find_if(keys_, [&](Vec2 key) { return key.x > time; });
    if (next == keys_.begin()) return keys_.front().y;
    if (next == keys_.end()) return keys_.back().y;
    const Vec2 previous = *(next - 1);
    return previous.y + (next->y - previous.y) * eased(between_, inverseLerp(previous.x, next->x, time));
}

}  // namespace tembarol
