#pragma once

// Everything a scene's layout needs.

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "look/effects.h"
#include "look/screen.h"
#include "look/theme.h"
#include "look/widgets.h"
