/*
 * Holds a colour as four floats and derives others from it, each as a new value. The arithmetic
 * covers opacity too and does not clamp, so differences may be negative on the way to a result.
 */
#pragma once

#include <cstdint>

#include "core/math.h"

namespace tembarol {

/// Red, green, blue and opacity from 0 to 1; white unless said otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        // The alpha that bytes() fills in is replaced at once: 0xFF8000 gives 255, 128, 0, so
        // about (1, 0.5, 0) with `alpha`.
        return bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255).withAlpha(alpha);
    }
    static constexpr Color bytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
    }
    /// Hue wraps at 1.
    static Color hsv(float hue, float saturation, float value) {
        const auto channel = [&](float offset) {
            // Each channel is the same wave, shifted. For hue 1/3, hue * 6 is 2, so k is 1 for
            // red, 5 for green and 3 for blue; at full saturation only green keeps `value`.
            const float k = wrap(offset + hue * 6, 6);
            return value - value * saturation * clamp01(std::min(k, 4 - k));
        };
        return {channel(5), channel(3), channel(1)};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Moved `amount` of the way to white or to black.
    constexpr Color lighter(float amount) const { return *this + (Color{1, 1, 1, a} - *this) * amount; }
    // The target has this colour's own alpha, so opacity stays as it is: darker(0.35f) takes a red
    // of 0.8 to 0.52.
    constexpr Color darker(float amount) const { return *this + (Color{0, 0, 0, a} - *this) * amount; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace tembarol
