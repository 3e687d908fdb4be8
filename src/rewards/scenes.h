#pragma once

#include "rewards/wheel/wheel_screen.h"
