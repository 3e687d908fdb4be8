#pragma once

#include "engine/scene/behaviour.h"

namespace tembarol {

/// The advert manager, one of the kept objects. Other screens never call it; they read and write these fields.
class aDCaller : public Behaviour {
public:
    int reklamsayisi = 0;  ///< The interstitial counter; raise it with `pushInterstitial`.
    int odulgoster = 0;    ///< Set it to 1 to have the rewarded advert presented.
    int oduldurum = 0;     ///< 1 while a rewarded advert is loaded and can be offered.
};

}  // namespace tembarol
