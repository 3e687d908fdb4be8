#pragma once

#include "engine/ui/widget.h"

/// The scrolling lists of players that the social screens share.
namespace tembarol::account {

/// A card under the title that scrolls its rows; returns the column to put them in. While it has none, it shows the
/// icon and the text.
ui::Widget peopleList(ui::Widget canvas, float top, std::string_view emptyIcon, std::string emptyText);

/// One player's row, "Row" and the player's id: a round badge with the name's first letter and the name, as plain
/// text. Returns the row; put its buttons into `row.find("Actions")`.
ui::Widget personRow(ui::Widget list, std::string_view name, std::string_view id);

/// The round badge that stands for a player, as the rows have it; `showPerson` fills it.
ui::Widget personBadge(ui::Widget row);
/// Gives the badge the name's first letter and its colour, the same for the same name wherever it is shown.
void showPerson(ui::Widget badge, std::string_view name);

/// Shows the list's empty-state text while it has no rows.
void showWhenEmpty(ui::Widget list);

}  // namespace tembarol::account
