/*
 * Makes, looks up and destroys the five objects that outlive a change of scene, and gives screens
 * short ways to read and change them. `ensureKeptObjects` adds only what is missing, so values
 * written on one screen are still there on the next. The helpers below it reach the objects
 * through `kept`, so those objects must exist first.
 */
#include "shell/kept_objects.h"

#include "platform/settings.h"
#include "shell/keys.h"
#include "shell/menu/friends_scores.h"
#include "shell/player_data.h"
#include "shell/start/notifications.h"

namespace tembarol {
namespace {

template <class T>
void ensure(Scene& scene, const char* name) {
    if (!scene.find<T>()) scene.add(name).keep().attach<T>();
}

template <class... Kept>
void destroy(Scene& scene) {
    // The braced list looks up all five before the first is destroyed; a missing one yields null
    // and is skipped.
    for (Behaviour* behaviour : {static_cast<Behaviour*>(scene.find<Kept>())...})
        if (behaviour) behaviour->object().destroy();
}

}  // namespace

void DontDestroy::onCreate() {
    scene().building.add(*this, [this](Scene& loaded) {
        if (loaded.name() != "AnaProfil" && loaded.index() != 0) return;
        time().scale = 1;
        time().targetFrameRate = Time::normalFrameRate;
    });
}

void DontDestroy3::setQuestionCounts() {
    ckolay1 = 755;
    kolay1 = 885;
    orta1 = 1218;
    zor1 = 1191;
}

void ensureKeptObjects(Scene& scene) {
    if (!scene.find<DontDestroy>()) {
        Object& kept = scene.add("DontDestroy").keep();
        // The overlay and the notification controller share this object, so they are made and
        // destroyed with it.
        carryFriendsScores(kept.attach<DontDestroy>());
        kept.attach<NotificationController>();
    }
    ensure<DontDestroy2>(scene, "DontDestroy2");
    ensure<DontDestroy3>(scene, "DontDestroy3");
    ensure<AdGecisRek>(scene, "AdGecisRek");
    ensure<aDCaller>(scene, "ReklamScript");
}

void destroyKeptObjects(Scene& scene) {
    destroy<DontDestroy, DontDestroy2, DontDestroy3, AdGecisRek, aDCaller>(scene);
}

int userId(const Behaviour& user) {
    return kept<DontDestroy>(user).sayi;
}

bool pushInterstitial(const Behaviour& user, int step) {
    int& counter = kept<aDCaller>(user).reklamsayisi;
    // With a quota of 3, a counter at 2 rises to 3 and the next call returns false.
    if (counter >= user.settings().get(key::ReklamSayisi)) return false;
    increase(counter, step);
    return true;
}

void becomeGuest(const Behaviour& user, std::string name) {
    kept<DontDestroy>(user).sayi = 0;
    kept<DontDestroy>(user).bannerdurumu = "1";
    kept<DontDestroy2>(user).oyuncuAdi = std::move(name);
    kept<DontDestroy3>(user).setQuestionCounts();
}

void loadMainMenu(const Behaviour& user) {
    user.scene().load("AnaProfil");
}

}  // namespace tembarol
