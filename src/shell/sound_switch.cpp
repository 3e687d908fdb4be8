/*
 * Mutes the audio service unless the kept switch is exactly 1, and returns the raw flag.
 */
#include "shell/sound_switch.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "shell/kept_objects.h"

namespace tembarol {

int copySoundSwitch(const Behaviour& screen) {
    const int flag = kept<DontDestroy>(screen).seskontrol;
    screen.engine().service<Audio>().muted = flag != 1;
    return flag;
}

}  // namespace tembarol
