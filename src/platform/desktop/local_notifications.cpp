/*
 * Holds scheduled notifications in memory; each poll takes out those that are due and shows them
 * if they may be shown.
 */
#include "platform/desktop/local_notifications.h"

#include <utility>

namespace tembarol {

void LocalNotifications::requestPermission() {
    ++permissionRequests_;
    permitted_ = grants_;
}

void LocalNotifications::registerChannel(NotificationChannel channel) {
    channels_[channel.id] = channel;
}

void LocalNotifications::poll() {
    if (pending_.empty()) return;
    const DateTime now = clock_.now();
    // By index, because a handler of the notice may schedule or cancel.
    for (std::size_t i = 0; i < pending_.size();) {
        if (pending_[i].fireTime > now) {
            ++i;
            continue;
        }
        const Notification due = std::move(pending_[i]);
        // Erased before the notice, so a handler finds the list consistent; the next entry slides
        // into index `i`.
        pending_.erase(pending_.begin() + i);
        // Dropped for good: a permission or channel that comes later does not bring it back.
        if (!permitted_ || !channels_.contains(due.channel)) continue;
        shown_.push_back(due);
        device_.notice(due.text);
    }
}

}  // namespace tembarol
