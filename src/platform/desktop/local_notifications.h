#pragma once

#include <map>
#include <vector>

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/notifications.h"

namespace tembarol {

/// Notifications that live as long as the app runs. One that falls due is shown through `Device::notice`.
class LocalNotifications final : public Notifications {
public:
    LocalNotifications(const Clock& clock, Device& device) : clock_(clock), device_(device) {}

    /// How a request for the permission is answered; at first it is granted.
    void setGrantsPermission(bool grants) { grants_ = grants; }
    int permissionRequests() const { return permissionRequests_; }
    const std::map<std::string, NotificationChannel>& channels() const { return channels_; }
    const std::vector<Notification>& pending() const { return pending_; }
    const std::vector<Notification>& shown() const { return shown_; }

    bool permitted() const override { return permitted_; }
    void requestPermission() override;
    void registerChannel(NotificationChannel channel) override;
    void schedule(Notification notification) override { pending_.push_back(std::move(notification)); }
    void cancelAll() override { pending_.clear(); }
    void poll() override;

private:
    const Clock& clock_;
    Device& device_;
    bool grants_ = true;
    bool permitted_ = false;
    int permissionRequests_ = 0;
    std::map<std::string, NotificationChannel> channels_;
    std::vector<Notification> pending_;
    std::vector<Notification> shown_;
};

}  // namespace tembarol
