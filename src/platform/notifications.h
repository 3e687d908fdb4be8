#pragma once

#include <string>

#include "core/date_time.h"

namespace tembarol {

struct NotificationChannel {
    enum class Importance { Low = 2, Default = 3, High = 4 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    DateTime fireTime;
    std::string smallIcon;
    std::string largeIcon;
    std::string channel;  ///< The id of a registered channel.
};

/// Local notifications. One that falls due without the permission, or on an unknown channel, is dropped.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual bool permitted() const = 0;
    virtual void requestPermission() = 0;
    /// Replaces a channel with the same id.
    virtual void registerChannel(NotificationChannel channel) = 0;
    virtual void schedule(Notification notification) = 0;
    /// Cancels the pending ones; those already shown stay.
    virtual void cancelAll() = 0;
    /// Shows those that are due.
    virtual void poll() = 0;
};

}  // namespace tembarol
