#pragma once

#include "platform/addresses.h"
#include "platform/adverts.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/notifications.h"
#include "platform/push.h"
#include "platform/realtime_database.h"
#include "platform/settings.h"
#include "platform/web_view.h"

namespace tembarol {

/// Everything the app needs from the device it runs on. All of it is used from the main thread only.
struct Platform {
    Settings& settings;
    Files& files;
    Http& http;
    Clock& clock;
    Device& device;
    Notifications& notifications;
    Push& push;
    Adverts& adverts;
    WebViews& webViews;
    const Addresses& addresses;
    RealtimeDatabase& database;
};

}  // namespace tembarol
