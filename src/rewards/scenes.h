#pragma once

#include "rewards/wheel/wheel_screen.h"
#include "rewards/withdrawal/withdrawal.h"
