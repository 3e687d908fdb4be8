// Bundles of 1000 points, daily tasks, the duel's credits and the table of advert points.

#include <algorithm>

#include "local_server/areas/areas.h"
#include "local_server/world/events.h"
#include "local_server/world/players.h"
#include "local_server/world/units.h"

namespace tembarol::server {
namespace {

// Credits players for what they do in the app: a handler finds the caller, and give adds a fixed
// Grant to the account. For daily tasks and the event gift, claim runs first and decides whether
// anything is given, with the day as part of what is claimed. The advert table is fixed and needs
// no player.
constexpr Grant bundle{.points = 1000, .tokens = 1, .farmPoints = 1000};
constexpr Grant taskReward{.tokens = 1};
constexpr Grant duelWin{.points = 25};

// A task must match one of these names exactly. The name also goes into the claim key, so renaming
// a task makes it claimable afresh.
constexpr std::string_view tasks[]{"yedincisoru",  "x2jokeri",     "soru250",      "soru500",   "soru1000",
                                   "adamasmaca30", "adamasmaca75", "bulbakalim25", "topla25",   "kart25",
                                   "bilbakalim30", "bird25",       "kostebek25",   "dinozor25", "kutu25",
                                   "o204825",      "ninja25",      "giyotin40",    "kopru40",   "gokdelen40",
                                   "kacis40",      "cember40",     "firlat40",     "renk40",    "hirsiz40",
                                   "duvar40",      "kule40",       "yilan40",      "dunya40"};

bool creditBundle(Call& call) {
    const Player player = caller(call);
    if (!player) return false;
    give(call.db, player.id, bundle);
    const Number today = dayOf(call.now);
    // The bundle above is given on each call, but the event gift just once per player and day.
    if (claim(call.db, player.id, "event gift", today)) give(call.db, player.id, eventOn(today).gift);
    return true;
}

Reply completeTask(Call& call) {
    constexpr std::string_view unknown = "0", rewarded = "1", doneBefore = "2";
    const Player player = caller(call);
    const auto task = call.text("gorev");
    if (!player || std::ranges::count(tasks, task) == 0) return say(unknown);
    // claim both tests and records, so it must come after the name check and before give. A second
    // request on the same day gets "2" and no token.
    if (!claim(call.db, player.id, "task " + task, dayOf(call.now))) return say(doneBefore);
    give(call.db, player.id, taskReward);
    return say(rewarded);
}

Reply creditDuelWin(Call& call) {
    const Player winner = caller(call);
    give(call.db, winner.id, duelWin);
    return say(flag(bool(winner)));
}

/// For one closed interstitial at levels 1 to 5: on Android, then on iOS.
Reply advertPoints(Call&) {
    // Fields are read by position: level 3 is the third for Android and the eighth for iOS, both
    // 40.
    return fields({"30", "35", "40", "45", "50", "30", "35", "40", "45", "50"});
}

}  // namespace

void addPoints(Site& site) {
    // The advert manager waits for a 1 with a blank before it, the duel for a bare one.
    site.get("/t1a2/binpuan.php", [](Call& call) { return say(creditBundle(call) ? " 1" : "0"); });
    site.get("/t1a2/binpuan2.php", [](Call& call) { return say(flag(creditBundle(call))); });
    // Both addresses share one handler and the same claims, so a task rewarded through one counts
    // as done for the other.
    site.get("/t1a2/gorev.php", completeTask);
    site.get("/t1a2/gorev2.php", completeTask);
    site.get("/t1a2/puanekle.php", creditDuelWin);
    site.get("/t1a2/puanlar.php", advertPoints);
}

}  // namespace tembarol::server
