#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/widget.h"
#include "look/theme.h"

/// The shared widgets. Each comes with a sensible height or size, which the caller may change.
/// An icon is the name of a file in content/icons, such as "play".
namespace tembarol::look {

/// 132 high and as wide as its room. `setText` changes its caption.
ui::Widget button(ui::Widget parent, std::string name, std::string caption, std::string_view icon,
                  Color color = palette::violet);
/// Round, 112 across.
ui::Widget iconButton(ui::Widget parent, std::string name, std::string_view icon, Color color = palette::violet);
/// A big button with a full-colour picture over its caption.
ui::Widget tile(ui::Widget parent, std::string name, std::string caption, Picture picture, Color color);

ui::Widget icon(ui::Widget parent, std::string name, std::string_view icon, Color color = palette::white);
ui::Widget card(ui::Widget parent, std::string name);
/// A dark capsule, 300 x 96, with a picture and a value: a score, a balance, a clock. `setText` changes the value.
ui::Widget pill(ui::Widget parent, std::string name, Picture picture, std::string value);
/// A round portrait; `setPicture` changes it.
ui::Widget avatar(ui::Widget parent, std::string name, Picture picture, float size);

struct Bar {
    ui::Widget track;  ///< Place this; it is 36 high.
    ui::Widget fill;   ///< `setFill` and `setColor` go here.
};
Bar progressBar(ui::Widget parent, std::string name, Color color = palette::gold);

/// 120 high, for a card. `text` and `setText` work on it; `as<ui::InputField>()` has its events.
ui::Widget inputField(ui::Widget parent, std::string name, std::string placeholder, std::string_view icon,
                      ui::InputField::Options options = {});
/// `as<ui::Slider>()` has its value.
ui::Widget slider(ui::Widget parent, std::string name, float lowest, float highest, float value);
/// `as<ui::Toggle>()` has its state.
ui::Widget toggle(ui::Widget parent, std::string name, bool on);

/// A card that pops up over the dimmed screen and takes every tap. It starts hidden: show `root`.
struct Dialog {
    ui::Widget root;
    ui::Widget card;  ///< A column as tall as its children, which each need a height or `fitHeight`.
    ui::Widget title;

    /// Adds the round button on the card's corner. It hides the dialog, also for the back key.
    ui::Widget addClose(std::string name = "cancel") const;
    /// Adds a paragraph.
    ui::Widget addText(std::string name, std::string text) const;
};
/// The picture, if any, stands over the title.
Dialog dialog(ui::Widget parent, std::string name, std::string title, Picture picture = {});

ui::Widget spinner(ui::Widget parent, std::string name, Color color = palette::white);
/// Dims the screen and takes every tap while something is awaited. It starts hidden.
ui::Widget waitOverlay(ui::Widget parent, std::string name, std::string text = "Lütfen bekle...");

}  // namespace tembarol::look
