/*
 * Builds the cover buttons and the scrolling grid that holds them; callers make the grid first,
 * then pass it as the parent of each tile.
 */
#include "shell/menu/covers.h"

#include "look/look.h"

namespace tembarol {

using namespace look;

ui::Widget coverTile(ui::Widget parent, std::string name, std::string_view coverScene, std::string_view title) {
    const ui::Widget face = parent.panel(std::move(name), surface::raised(palette::paper, 40)).setInteractable(true);
    // The frame stops 96 above the bottom edge, which clears the caption's strip of 18 + 76 = 94.
    face.panel("Frame", surface::flat(palette::mist, 30)).inset(14).bottom(96);
    face.image("Picture", std::string("covers/").append(coverScene)).inset(22).bottom(104);
    face.label("Text", std::string(title), type::heading.sized(34).with(&TextStyle::lineHeight, 1.05f))
        .sides(12)
        .bottom(18)
        .height(76);
    return face;
}

ui::Widget coverGrid(ui::Widget parent, std::string name) {
    const ui::Widget view = parent.scrollView(std::move(name));
    return view.content().grid(3, 26, 350).padding(6, 24);
}

}  // namespace tembarol
