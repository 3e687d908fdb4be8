// The day's event, and the calendar of the week ahead.

#include <fmt/format.h>

#include "core/text.h"
#include "local_server/areas/areas.h"
#include "local_server/world/events.h"
#include "local_server/world/units.h"

namespace tembarol::server {
namespace {

constexpr int daysInCalendar = 7;

Reply todaysEvent(Call& call) {
    const Event& event = eventOn(dayOf(call.now));
    // The main menu takes some events' badge from field 1 and the others' from field 2.
    return fields({std::string(event.code), std::string(event.badge), std::string(event.badge)});
}

Reply announcement(Call& call) {
    const Event &today = eventOn(dayOf(call.now)), &tomorrow = eventOn(dayOf(call.now) + 1);
    return fields({"1", fmt::format("Bugün {}! {}\nYarın {}: {}", today.title, today.description, tomorrow.title,
                                    tomorrow.description)});
}

Reply calendar(Call& call) {
    std::vector<std::string> days;
    for (int ahead = 0; ahead < daysInCalendar; ++ahead) {
        const DateTime day = call.now.plusSeconds(ahead * secondsPerDay);
        const Event& event = eventOn(dayOf(day));
        days.push_back(fmt::format("{} {} - {}\n{}", day.date(), event.weekday, event.title, event.description));
    }
    return say(text::join(days, "\n\n"));
}

}  // namespace

void addEvents(Site& site) {
    site.get("/t1a2/etkinlikkontrol.php", todaysEvent);
    site.get("/t1a2/etkinlikler.php", announcement);
    site.get("/t1a2/takvim.php", calendar);
}

}  // namespace tembarol::server
