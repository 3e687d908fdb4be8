#pragma once

#include <memory>

#include "core/event.h"

namespace tembarol {

enum class AdvertKind { Banner, Interstitial, Rewarded, AppOpen };

/// One advert unit. It loads by itself when made and again after each close; only an app-open advert waits for
/// `load`. Its events are raised from `Adverts::poll`, never from inside a call. Destroying it takes it off the screen.
class Advert {
public:
    virtual ~Advert() = default;

    /// Does nothing while the advert is loaded or on screen.
    virtual void load() = 0;
    /// Ends in `opened`, or in `failedToShow` when nothing is loaded or another advert covers the screen.
    virtual void present() = 0;
    /// Loaded, and not yet presented.
    virtual bool ready() const = 0;

    Event<> loaded{fromOutside};
    Event<> failedToLoad{fromOutside};
    Event<> opened{fromOutside};
    Event<> failedToShow{fromOutside};
    Event<> watched{fromOutside};  ///< The impression counted; follows `opened`.
    Event<> clicked{fromOutside};
    Event<> rewarded{fromOutside};  ///< Only of a rewarded advert, just before `closed`.
    Event<> closed{fromOutside};
};

/// The advert-mediation service.
class Adverts {
public:
    virtual ~Adverts() = default;

    virtual std::unique_ptr<Advert> create(AdvertKind kind) = 0;
    /// Whether `initialized` has been raised already.
    virtual bool isInitialized() const = 0;
    virtual void poll(float realSeconds) = 0;

    /// Raised once, shortly after launch, when the service is ready.
    Event<> initialized{fromOutside};
};

}  // namespace tembarol
