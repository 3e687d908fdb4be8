#pragma once

#include "engine/scene/behaviour.h"

namespace tembarol {

/// The main menu's sound switch (`DontDestroy.seskontrol`) as a screen copies it at its start: 1 means sounds on.
/// While the copy is not 1 the screen stays silent until the next load, but for sounds played with
/// `SoundOptions::always`. Every screen that follows the switch takes its copy here, so none tests it per sound.
int copySoundSwitch(const Behaviour& screen);

}  // namespace tembarol
