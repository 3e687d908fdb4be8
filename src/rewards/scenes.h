#pragma once

#include "rewards/ranks/level_info.h"
#include "rewards/wheel/wheel_screen.h"
#include "rewards/withdrawal/withdrawal.h"
