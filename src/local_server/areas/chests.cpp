// The mystery chest: a chest key opens it and the server draws the reward. Codes and the map hunt give keys.

#include <fmt/format.h>

#include "local_server/areas/areas.h"
#include "local_server/world/players.h"
#include "local_server/world/units.h"

namespace tembarol::server {
namespace {

// One possible outcome of a chest. The chance is a weight relative to the sum of all of them, so a
// reward can be added without adjusting the others.
struct Reward {
    std::string_view kind, text;
    Grant grant;
    int chance;
};
// The weights now add up to 100, so each reads as a percentage. The texts repeat the amounts by
// hand and must change with the grants; money is in hundredths, so 25 is shown as 0.25.
const Reward rewards[]{
    {"elmas", "Tebrikler! Hesabına 0.25 eklendi.", {.money = 25}, 15},
    {"enerji", "Tebrikler! 3 jeton kazandın.", {.tokens = 3}, 30},
    {"ciftlik", "Tebrikler! 5000 çiftlik puanı kazandın.", {.farmPoints = 5'000}, 25},
    {"aylik", "Tebrikler! Aylık yarışmaya 100 puan eklendi.", {.points = 100}, 10},
    {"bos", "Bu sefer sandık boş çıktı. Bir dahaki sefere!", {}, 20},
};

/// Codes shared at events; each works once for each account.
struct Code {
    // Compared with the folded input, so it must be written here in its folded form. It is also
    // part of the claim's name: a renamed code counts as a new one and can be redeemed again.
    std::string_view code;
    Grant grant;
    std::string_view text;
};
const Code codes[]{
    {"tembarol", {.keys = 2}, "Kod geçerli: 2 sandık anahtarı hesabında."},
    {"koyum", {.farmPoints = 10'000}, "Kod geçerli: 10000 çiftlik puanı hesabında."},
    {"jeton10", {.tokens = 10}, "Kod geçerli: 10 jeton hesabında."},
};

Reply openChest(Call& call) {
    const Player player = caller(call);
    // The test for a key and its removal are one statement, so two requests cannot both spend the
    // last key. Anything but one changed row means that no chest is opened.
    if (!player || call.db.run("UPDATE players SET keys = keys - 1 WHERE id = ? AND keys > 0", {player.id}) != 1)
        return fields({"0", "yok", "Sandık açma hakkın yok."});
    int total = 0;
    for (const Reward& reward : rewards) total += reward.chance;
    // Walks the table, taking off each weight passed. A draw of 50 passes 15 and leaves 35, passes
    // 30 and leaves 5, and 5 is below 25, so the farm points win.
    int draw = call.random.below(total);
    const Reward* won = &rewards[0];
    for (const Reward& reward : rewards) {
        if (draw < reward.chance) {
            won = &reward;
            break;
        }
        draw -= reward.chance;
    }
    give(call.db, player.id, won->grant);
    // The player was read before the key was taken, hence the 1 less.
    return fields({std::to_string(player.keys - 1), std::string(won->kind), std::string(won->text)});
}

Reply checkCode(Call& call) {
    const Player player = caller(call);
    const std::string typed = folded(call.text("kod"));
    for (const Code& code : codes) {
        if (typed != code.code) continue;
        // The claim is recorded before the grant is given, so a repeated request stops here.
        if (!player || !claim(call.db, player.id, fmt::format("code {}", code.code)))
            return say("Bu kodu zaten kullandın.");
        give(call.db, player.id, code.grant);
        return say(code.text);
    }
    return say("Böyle bir kod yok.");
}

/// The key that the map hunt finds, once a day.
Reply grantKey(Call& call) {
    const Player player = caller(call);
    // The day is part of the claim, so the same label can be claimed again on the next day.
    const bool granted = player && claim(call.db, player.id, "map key", dayOf(call.now));
    if (granted) give(call.db, player.id, {.keys = 1});
    return say(flag(granted));
}

Reply mapState(Call& call) {
    const Player player = caller(call);
    // Looks without claiming. The label and the day must stay the same as in grantKey, or the map
    // would offer a key that is then refused.
    return fields({"1", flag(player && !hasClaimed(call.db, player.id, "map key", dayOf(call.now)))});
}

}  // namespace

void addChests(Site& site) {
    site.get("/t1a2/sandikkontrol.php", [](Call& call) { return say(std::to_string(caller(call).keys)); });
    site.get("/t1a2/sandikac.php", openChest);
    site.get("/t1a2/kodkontrol.php", checkCode);
    site.get("/t1a2/anahtarver.php", grantKey);
    site.get("/t1a2/haritakontrol.php", mapState);
}

}  // namespace tembarol::server
