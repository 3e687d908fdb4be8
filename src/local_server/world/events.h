#pragma once

#include <string_view>

#include "local_server/world/players.h"

namespace tembarol::server {

/// What is special about one day of the week.
struct Event {
    std::string_view weekday;
    /// What the main menu knows the event by.
    std::string_view code;
    /// A few words for the main menu.
    std::string_view badge;
    std::string_view title;
    std::string_view description;
    /// Comes with the day's first bundle of points.
    Grant gift = {};
};

/// The event of a day, counted from 1970.
const Event& eventOn(Number day);

}  // namespace tembarol::server
