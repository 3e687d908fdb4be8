#pragma once

#include "engine/render/drawable.h"
#include "engine/render/text_layout.h"

namespace tembarol {

/// Text, wrapped and shrunk to fit `size`; a side of 0 sets no limit. In the world, `style.size` is in world units.
class Label : public Drawable {
public:
    Label(std::string text, TextStyle style, Vec2 size = Vec2{0}, int order = 0)
        : Drawable(size, order), text(std::move(text)), style(style) {}

    std::string text;
    TextStyle style;
    /// What <sprite=n> shows.
    std::vector<Picture> sprites;

    const TextLayout& layout() { return cached(drawn_, size); }
    /// The height that the text needs at this width.
    float heightFor(float width) { return cached(measured_, {width, 0}).size.y; }
    /// Turns a position of `layout()` into the object's own coordinates.
    Vec2 place(Vec2 inLayout);

    void draw(Painter& painter) override;

private:
    struct Cache {
        std::string text;
        TextStyle style;
        Vec2 box{-1};
        TextLayout layout;
    };

    const TextLayout& cached(Cache& cache, Vec2 box);
    void drawItem(Painter& painter, const TextLayout::Item& item, Vec2 pen, bool outline) const;

    Cache drawn_, measured_;
};

}  // namespace tembarol
