#pragma once

#include "engine/ui/widget.h"

namespace tembarol {

/// A game's cover as a button: the picture `covers/<scene>` over the game's name. It sizes itself to its cell.
ui::Widget coverTile(ui::Widget parent, std::string name, std::string_view coverScene, std::string_view title);

/// A scrolling grid of covers under `parent`, three to a row. Put the tiles into the result.
ui::Widget coverGrid(ui::Widget parent, std::string name);

}  // namespace tembarol
