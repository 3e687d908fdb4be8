#pragma once

#include <string>
#include <string_view>

#include "core/event.h"
#include "core/pending.h"

namespace tembarol {

/// The push-messaging client. Its results and events arrive from `poll`.
class Push {
public:
    virtual ~Push() = default;

    /// Checks, and repairs where it can, what the service needs on the device. True when all is there.
    virtual Pending<bool> checkDependencies() = 0;
    virtual void subscribe(std::string_view topic) = 0;
    virtual void poll() = 0;

    /// This installation's token, which is never to be logged. It follows a dependency check, once the check's
    /// caller has had the time to add a handler.
    Event<const std::string&> tokenReceived{fromOutside};
};

}  // namespace tembarol
