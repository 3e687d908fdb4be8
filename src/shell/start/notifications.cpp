/*
 * Connects the app to remote push messages and to local reminders. bildirimFonk chains the
 * dependency check to the token handler and the topic subscription. NotificationController
 * prepares the permission and the channel at its start, then uses AndroidNotifications to schedule
 * a reminder at each loss of focus. Two small behaviours log token arrivals and switch the chat
 * panel.
 */
#include "shell/start/notifications.h"

#include "core/log.h"
#include "core/random.h"
#include "engine/ui/widget.h"
#include "platform/platform.h"

namespace tembarol {
namespace {

// Registration and scheduling must share this id, because Android does not show a notification
// whose channel is not registered.
constexpr std::string_view channelId = "default_channel";
constexpr std::string_view productName = "Tembarol";

}  // namespace

void bildirimFonk(Behaviour& owner, std::function<void(const std::string&)> onToken) {
    Push& push = owner.platform().push;
    // The check can finish after the owner is gone, so the callback tests this reference before
    // adding the handler. The subscription goes ahead either way.
    const Ref<Behaviour> alive(&owner);
    push.checkDependencies().then([&push, alive, onToken = std::move(onToken)](bool) {
        if (alive) push.tokenReceived.add(*alive, onToken);
        push.subscribe(everyoneTopic);
    });
}

// The permission "android.permission.POST_NOTIFICATIONS" on a phone.
void AndroidNotifications::RequestAuthorization() {
    if (!platform_.notifications.permitted()) platform_.notifications.requestPermission();
}

void AndroidNotifications::RegisterNotificationChannel() {
    platform_.notifications.registerChannel({.id = std::string(channelId),
                                             .name = "Default Channel",
                                             .description = "Full Lives",
                                             .importance = NotificationChannel::Importance::Default});
}

// The hours become seconds: 2 gives 2 * 3600 = 7200 seconds from now.
void AndroidNotifications::SendNotification(std::string title, std::string text, int fireTimeInHours) {
    platform_.notifications.schedule({.title = std::move(title),
                                      .text = std::move(text),
                                      .fireTime = platform_.clock.now().plusSeconds(fireTimeInHours * 3600),
                                      .smallIcon = "icon_0",
                                      .largeIcon = "icon_1",
                                      .channel = std::string(channelId)});
}

void NotificationController::onCreate() {
    // Filled before the focus handler is added, since focusChanged and onStart both dereference
    // it.
    androidNotifications.emplace(platform());
    platform().device.focusChanged.add(*this, &NotificationController::focusChanged);
}

void NotificationController::onStart() {
    androidNotifications->RequestAuthorization();
    androidNotifications->RegisterNotificationChannel();
}

void NotificationController::focusChanged(bool gained) {
    mesaj = messages[random().below(messages.size())];
    if (gained) return;
    // Must come before the new reminder is scheduled, or it would cancel that one too.
    platform().notifications.cancelAll();
    androidNotifications->SendNotification(std::string(productName), mesaj, hoursAway);
}

void PushTokenLogger::onStart() {
    platform().push.tokenReceived.add(*this, [](const std::string&) { log::info("Haz?r olan mesajlar : "); });
}

void ChatNotificationBadge::OnNewChatMessage() {
    log::info("Yeni mesaj geldi!");
    // The panel is optional; without one, only the log line is written.
    if (chatNotificationPanel) chatNotificationPanel.show();
}

void ChatNotificationBadge::HideNotification() {
    if (chatNotificationPanel) chatNotificationPanel.hide();
}

}  // namespace tembarol
