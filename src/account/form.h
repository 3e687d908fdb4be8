#pragma once

#include <span>

#include "engine/ui/widget.h"
#include "look/screen.h"
#include "look/theme.h"

/// The pieces that the account screens share: a titled frame with a card for the form, captions and messages.
namespace tembarol::account {

struct FormScreen {
    ui::Widget canvas;
    ui::Widget title;
    ui::Widget back;  ///< The round button in the top left corner; give it its handler.
    ui::Widget card;  ///< A column as tall as its children, under the title.
};

/// A form's check code: a caption, the dark box that shows the code and the field beside it where the player types
/// it back.
struct CheckCodeRow {
    ui::Widget caption, shown, typed;
};
CheckCodeRow checkCodeRow(ui::Widget card, std::string captionName, std::string captionText);
/// Draws a new check code, shows it and returns it: a whole number from 1001 to 9999, as text.
std::string showNewCheckCode(const Behaviour& form, ui::Widget shown);
/// The form's text with every "'" as "`", as the server takes it.
std::string withBackticks(std::string text);

/// Each screen answers the device's back key itself, as some leave by it and others do not. The layout's texts follow
/// the player's language.
FormScreen formScreen(Scene& scene, std::string title, std::string backName);
/// A form screen and the controller attached to its canvas.
template <class Controller>
struct Form {
    FormScreen frame;
    Controller& screen;
};
/// The same, with the controller attached and the back button put in its field `back`.
template <class Controller>
Form<Controller> formScreen(Scene& scene, std::string title, std::string backName, ui::Widget Controller::*back) {
    const FormScreen frame = formScreen(scene, std::move(title), std::move(backName));
    Controller& screen = frame.canvas.object().attach<Controller>();
    screen.*back = frame.back;
    return {frame, screen};
}

/// An ordinary screen of the look, whose layout's texts follow the player's language.
look::Screen accountScreen(Scene& scene, std::string title, look::Backdrop ground = look::Backdrop::Royal);

/// Whether the device's back key is down in this frame.
bool backKeyHeld(const Behaviour& screen);

/// The large icon that heads a card, popping in as the screen opens. `size` is in canvas units.
ui::Widget mark(ui::Widget card, std::string_view icon, Color color, float size);
/// A card that tells one thing: its mark, a heading and a paragraph under it.
void notice(ui::Widget card, std::string_view icon, Color color, std::string heading, std::string text);

/// One line of a list of points: an icon beside a wrapping text.
struct Point {
    std::string_view icon;
    std::string_view text;
};
/// The points in a column, each icon in `color`.
void pointList(ui::Widget card, std::span<const Point> points, Color color);

/// A small caption that stands over a field.
ui::Widget caption(ui::Widget card, std::string name, std::string text);
/// A hidden line in the warning colour that tells why a control is switched off; show it when it is.
ui::Widget whyOff(ui::Widget card, std::string name, std::string text);
/// A centred, wrapping line for results and progress; empty at first. Each new text pops in.
ui::Widget message(ui::Widget card, std::string name);

}  // namespace tembarol::account
