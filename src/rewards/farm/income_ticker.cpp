/*
 * Ticks the village's income into the settings store, which the farm screens share. onStart
 * decides once whether the countdown runs; the countdown then calls kontrol, which reads the
 * stored figures, works out one tick and writes the result back. Ownership, language and VIP state
 * are read again at the tick, so a purchase made in between counts.
 */
#include "rewards/farm/income_ticker.h"

#include "engine/scene/object.h"
#include "platform/settings.h"
#include "rewards/farm/farm_state.h"
#include "shell/kept_objects.h"
#include "shell/net/request.h"

namespace tembarol::rewards {

void FarmIncomeTicker::onStart() {
    ciftlikd = settings().get(key::ciftlik);
    // A village bought later in the run earns from the next start on.
    if (!online(*this) || ciftlikd != "1") return;
    kalanSure = geriSayimSuresi;
    run(GeriSayimSayac());
}

Sequence FarmIncomeTicker::GeriSayimSayac() {
    co_await seconds(1);
    while (true) {
        // The wait comes before the subtraction, so with a period of 60 the first tick falls 60
        // seconds after the start, not at once.
        kalanSure -= 1;
        if (kalanSure <= 0) {
            kalanSure = geriSayimSuresi;
            kontrol();
        }
        co_await seconds(1);
    }
}

void FarmIncomeTicker::kontrol() {
    if (!online(*this)) return;
    Settings& store = settings();
    toplam = 0;
    yenikar = 0;
    ++reklam;

    if (store.has(key::kar)) {
        kar = store.get(key::kar);
        zarar = store.get(key::zarar);
        toplamislem = store.get(key::toplamislem);
        kayip = store.get(farm::kayip);
    } else {
        store.set(key::kar, 0.f);
        store.set(key::zarar, 0.f);
        store.set(key::toplamislem, 0);
        store.set(farm::kayip, 0);
        store.flush();
    }

    const bool turkish = store.get(key::dil) == "tr";
    bool guardMissing = false;
    for (const farm::Item& item : farm::items) {
        const bool owned = farm::owned(store.get(item.key));
        if (item.guard && !owned) guardMissing = true;
        if (owned) toplam += turkish ? item.turkish : item.abroad;
    }
    const bool vip = store.get(key::vipOyuncu) == 1;
    const int wins = store.get(key::gunlukGorev);
    if (vip && wins >= 100) toplam += gorevKazanc;
    if (vip && wins >= 200) toplam += gorevKazanc;

    yenikar = kar + toplam;
    ++toplamislem;
    kayip = store.get(farm::kayip) + 1;
    store.set(key::toplamislem, toplamislem);
    // A stored 8 becomes 9 and earns; a stored 9 becomes 10, takes the other branch and goes back
    // to 0. With an income of 0.001, ten ticks bring 0.009, or 0.007 when a guard is missing.
    if (kayip < 10) {
        store.set(farm::kayip, kayip);
        store.set(key::kar, yenikar);
    } else {
        // The tenth tick earns nothing, and without all three guards the farm loses twice its income.
        if (guardMissing) {
            store.set(key::kar, kar - 2 * toplam);
            store.set(key::zarar, zarar + 2 * toplam);
            run(kayipVar());
        }
        store.set(farm::kayip, 0);
    }

    // The push is tried last, and the count is cleared only when it returns true; otherwise the
    // next online tick tries again.
    if (reklam >= 5 && store.get(key::ciftlikReklam) == 0 && pushInterstitial(*this, 4)) reklam = 0;
}

Sequence FarmIncomeTicker::kayipVar() {
    co_await request(*this, Server::Second, "t1a2/zarar.php").with("id", userId(*this)).send();
}

void attachFarmTicker(Object& ticker) {
    ticker.attach<FarmIncomeTicker>();
}

}  // namespace tembarol::rewards
