#pragma once

#include "rewards/chest/chest.h"
#include "rewards/farm/farm_screen.h"
#include "rewards/farm/income_ticker.h"
#include "rewards/map/map_hunt.h"
#include "rewards/races/races.h"
#include "rewards/ranks/level_info.h"
#include "rewards/tasks/tasks_page.h"
#include "rewards/wheel/wheel_screen.h"
#include "rewards/withdrawal/withdrawal.h"
