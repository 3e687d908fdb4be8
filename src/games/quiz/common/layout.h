#pragma once

#include "look/look.h"

/// Pieces of layout that the quiz games share.
namespace tembarol::quiz {

/// The game's name at the top of the screen, beside the back button.
ui::Widget titleLabel(ui::Widget canvas, std::string_view title);
/// A rounded key with one big character on it; the game places it and gives it its handler.
ui::Widget letterKey(ui::Widget parent, std::string name, std::string character, Color color = look::palette::paper);
/// A white speech bubble whose tail points left, at whoever is speaking. Put its text inside.
ui::Widget speechBubble(ui::Widget parent, std::string name);
/// Leaves for the main menu while the device's back key is held, whatever covers the screen.
class LeavesOnBackKey : public Behaviour {
public:
    void update() override;
};

/// A see-through pane that takes every tap on what lies beneath it. It starts hidden.
ui::Widget blocker(ui::Widget parent, std::string name);

}  // namespace tembarol::quiz
