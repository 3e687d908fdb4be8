#pragma once

#include "platform/settings.h"

/// The duel's settings.
namespace tembarol::duel::key {

inline constexpr TextKey oda{"oda"};        ///< The room number of the duel under way.
inline constexpr TextKey server{"server"};  ///< "yes" on the host's device, which runs the question clock.

}  // namespace tembarol::duel::key
