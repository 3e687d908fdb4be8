#pragma once

#include "engine/ui/widget.h"
#include "look/theme.h"

namespace tembarol::look {

enum class Backdrop {
    None,
    Royal,
    Day,
    Sunset,
    Night,
    Meadow,
    Sky,
    Space,
    Ocean,
    Desert,
    Forest,
    City,
    Wood,
    Stage,
    Candy,
    Ice,
    Neon,
    Classroom
};

Picture pictureOf(Backdrop backdrop);
/// Fills the screen behind the world with a picture, on the canvas "Backdrop". Returns the picture's widget.
ui::Widget backdrop(Scene& scene, Picture picture);

/// A backdrop and an empty "Canvas" over the world. Its buttons make no sound of their own.
ui::Widget gameCanvas(Scene& scene, Backdrop ground);
/// The same, with buttons that click.
ui::Widget menuCanvas(Scene& scene, Backdrop ground = Backdrop::Royal);

/// The frame of an ordinary screen: a backdrop, a title and a way back.
struct Screen {
    ui::Widget canvas;
    ui::Widget title;
    ui::Widget back;  ///< "Canvas/geri"; give it its handler. The back key presses it too.

    /// A new group that fills the room under the top bar, inside the margins.
    ui::Widget body(std::string name = "Body") const;
};
Screen screen(Scene& scene, std::string title, Backdrop ground = Backdrop::Royal);

/// The round button in the top left corner. Nothing is bound to it.
ui::Widget backButton(ui::Widget canvas, std::string name = "geri");
/// Lets the back key press the button whenever a tap could; so a dialog's button wins over the screen's beneath it.
ui::Widget answersBackKey(ui::Widget button);

/// Marks the strip where the banner advert goes. A screen without one shows no banner.
class BannerSlot : public Behaviour {
public:
    static constexpr float height = 130;
};
/// Reserves the bottom `BannerSlot::height` units of the screen; keep controls above it.
ui::Widget bannerSlot(ui::Widget canvas);

}  // namespace tembarol::look
