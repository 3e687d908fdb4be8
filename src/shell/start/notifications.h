#pragma once

#include <array>

#include "engine/ui/widget.h"

namespace tembarol {

/// Registers for push messages: once the push service has checked what it needs on the device, whatever it found,
/// `onToken` hears each token for as long as `owner` lives, and the device joins the topic of all players.
void bildirimFonk(Behaviour& owner, std::function<void(const std::string&)> onToken);

/// The push topic that reaches every player.
inline constexpr std::string_view everyoneTopic = "topluBildirim";

/// The local-notification service as the come-back reminder uses it.
class AndroidNotifications {
public:
    explicit AndroidNotifications(Platform& platform) : platform_(platform) {}

    /// Asks the player for the permission, unless it is granted already.
    void RequestAuthorization();
    void RegisterNotificationChannel();
    /// Schedules one notification, `fireTimeInHours` from now.
    void SendNotification(std::string title, std::string text, int fireTimeInHours);

private:
    Platform& platform_;
};

/// Keeps one come-back reminder pending while the app is away: each loss of the focus replaces it with a new one,
/// two hours ahead. It lives on a kept object, so that it is there whenever the player leaves.
class NotificationController : public Behaviour {
public:
    static constexpr int hoursAway = 2;
    /// The reminders, one of which is drawn at every change of the focus.
    static constexpr std::array<std::string_view, 5> messages{
        "Boş vakitleri değerlendirme zamanı!", "Kazançlı görevler ve ödüller için geri dönün!",
        "Hadi eğlenirken kazanmaya devam edelim!", "Diğer oyuncular kazanmaya devam ediyor. Hadi sende gel!",
        "Özledik mi? Geri dön ve kazanmaya devam et!"};

    std::string mesaj;  ///< The message drawn last.

    void onCreate() override;
    void onStart() override;

private:
    void focusChanged(bool gained);
    std::optional<AndroidNotifications> androidNotifications;
};

/// Notes in the log that a push token has arrived, without the token.
class PushTokenLogger : public Behaviour {
public:
    void onStart() override;
};

/// Tells the player that a chat message has arrived.
class ChatNotificationBadge : public Behaviour {
public:
    ui::Widget chatNotificationPanel;

    void OnNewChatMessage();
    void HideNotification();
};

}  // namespace tembarol
