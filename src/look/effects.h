#pragma once

#include "engine/render/effects.h"
#include "engine/scene/tween.h"
#include "engine/ui/widget.h"
#include "look/theme.h"

/// Ready-made feedback. Each is drawn over the whole scene, takes no taps and cleans up after itself.
/// Points are on the screen: a widget's `worldPosition()`, or `Camera::worldToScreen` of something in the world.
namespace tembarol::look {

/// A short text, such as "+1", that rises and fades.
void floatText(Scene& scene, Vec2 point, std::string text, Color color = palette::gold);
/// A puff of sparks, for a hit or a pickup; `size` 1 is about 300 units across.
void sparkle(Scene& scene, Vec2 point, Color color = palette::gold, float size = 1);
/// Particles of your own style, in canvas units.
void screenBurst(Scene& scene, Vec2 point, ParticleStyle style);
/// For a win.
void confetti(Scene& scene);
/// Tints the screen for a moment, for a crash.
void flash(Scene& scene, Color color = palette::red);

/// Makes the widget pop up each time it comes into view.
ui::Widget popsIn(ui::Widget widget);
/// Makes the widget breathe, to draw the eye.
ui::Widget pulses(ui::Widget widget);
/// A slowly turning sunburst, to put behind a prize.
ui::Widget rays(ui::Widget parent, std::string name, float size, Color color = palette::gold);

}  // namespace tembarol::look
