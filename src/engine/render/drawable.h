#pragma once

#include "engine/render/picture.h"
#include "engine/render/style.h"
#include "engine/scene/object.h"

namespace tembarol {

class Painter;

/// Something that shows. Every kind works in the world (world units, sorted by `order`) and under a canvas (canvas
/// units, drawn in tree order; on a widget the layout sets `size`). Derive from it to paint something of your own.
class Drawable : public Behaviour {
public:
    explicit Drawable(Vec2 size = Vec2{1}, int order = 0) : size(size), order(order) {}

    Vec2 size;
    /// In the world, higher draws later; equal orders draw from far to near.
    int order;
    /// The point of its rectangle that sits on the object: (0, 0) is the bottom left.
    Vec2 pivot{0.5f};
    Color tint;
    /// Adds light in place of covering what is behind.
    bool additive = false;

    Rect rect() const { return Rect::between(-pivot * size, (1.f - pivot) * size); }
    /// Whether it hides what is behind it in 3D.
    virtual bool isSolid() const { return false; }
    virtual void draw(Painter& painter) = 0;
};

/// A picture.
class Sprite : public Drawable {
public:
    Sprite(Picture picture, Vec2 size, int order = 0) : Drawable(size, order), picture(std::move(picture)) {}

    Picture picture;
    /// `Contain` and `Cover` keep the picture's shape: inside the rectangle, or cropped to fill it.
    enum class Fit { Stretch, Contain, Cover } fit = Fit::Stretch;
    bool flipX = false, flipY = false;
    /// The share of the picture that is shown, from its top left.
    Rect part{0, 0, 1, 1};
    /// Shows only this share, from the left.
    float fill = 1;
    float cornerRadius = 0;
    /// How often the picture repeats across the rectangle, and how far it has scrolled (in pictures, to the left and
    /// down).
    Vec2 tiles{1}, scroll{0};
    /// Nine-slice: this share of the picture at each edge keeps the width `sliceSize` while the middle stretches.
    float slice = 0, sliceSize = 0;

    void draw(Painter& painter) override;

private:
    void drawTiled(Painter& painter) const;
    void drawSliced(Painter& painter) const;
};

/// A rounded rectangle, a pill or a disc.
class Shape : public Drawable {
public:
    Shape(BoxStyle style, Vec2 size, int order = 0) : Drawable(size, order), style(style) {}

    BoxStyle style;
    /// Shows only this share, from the left.
    float fill = 1;

    void draw(Painter& painter) override;
};

/// A ring or part of one, `sweep` degrees counter-clockwise from `from`. With no thickness it is a pie slice.
class Arc : public Drawable {
public:
    Arc(Color color, float radius, float thickness, float from = 0, float sweep = 360, int order = 0)
        : Drawable(Vec2{2 * radius}, order), color(color), thickness(thickness), from(from), sweep(sweep) {}

    Color color;
    float thickness, from, sweep;

    void draw(Painter& painter) override;
};

/// A filled polygon; see `Painter::polygon`.
class Polygon : public Drawable {
public:
    Polygon(std::vector<Vec2> corners, Color color, int order = 0);

    std::vector<Vec2> corners;
    Color color;

    void draw(Painter& painter) override;
};

/// A line through points given in the object's own coordinates.
class Polyline : public Drawable {
public:
    Polyline(Color color, float width, int order = 0) : Drawable(Vec2{0}, order), color(color), width(width) {}

    std::vector<Vec3> points;
    Color color;
    float width;
    std::optional<Color> endColor;
    std::optional<float> endWidth;

    void draw(Painter& painter) override;
};

/// Cuts off whatever the object and its descendants draw outside this upright rectangle.
class Mask : public Drawable {
public:
    using Drawable::Drawable;
    void draw(Painter&) override {}
};

}  // namespace tembarol
