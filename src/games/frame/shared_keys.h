#pragma once

#include "platform/settings.h"

/// Settings that games of different families share on purpose, declared here so that neither family owns them.
namespace tembarol {

/// The best score of the stick bridge and of the four action games behind one menu (ring orbit, rotating blade,
/// colour rain, bomb escape): the five keep one best under this name.
inline constexpr IntKey HighScore{"HighScore"};

}  // namespace tembarol
