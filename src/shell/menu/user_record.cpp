// The main menu's two exchanges of every visit: the account's user record and the day's event.

#include <charconv>

#include "engine/engine.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/menu/main_menu.h"
#include "shell/net/request.h"
#include "shell/sound_switch.h"

namespace tembarol {
namespace {

/// Fields of the user record.
namespace field {
// Zero-based positions in the reply once it is split at "~". A reply that is too short stops
// applyUserRecord at the first missing one it reads.
constexpr int balance = 4, tokens = 6, accountState = 7, referralCode = 8, unreadNotices = 9, ownEarnings = 10,
              referralEarnings = 11, referredPlayers = 12, signOut = 13, withdrawals = 14, level = 15, vip = 21,
              farmEarnings = 22, farmPoints = 23, scorePoints = 24, deviceState = 25, androidAdvertPoints = 26,
              iosAdvertPoints = 27, phone = 28;
}

/// Account state of a guest account that has not registered yet.
constexpr std::string_view unregistered = "3";
// The counter is tested before it is raised: from 0, four answered visits bring it to 4, and the
// fifth offers the registration prompt and sets it back to 0.
constexpr int visitsBetweenPrompts = 4;

/// The level as a number; 1 for anything else.
int levelNumber(const std::string& text) {
    int level = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // must match too: "3" gives 3, while "3a" and "" give 1.
    return error == std::errc() && end == text.data() + text.size() ? level : 1;
}

}  // namespace

// Copies the shared state into the menu, then fills the profile: an id of 0 shows the offline one
// without a request, any other id waits for the account's record and hands it to applyUserRecord.
Sequence anamenu::DegiskeniGonder() {
    DontDestroy& current = kept<DontDestroy>(*this);
    // This copy, not the shared counter, decides on the registration prompt later, and the counter
    // is written back from it. A failed request therefore leaves the count unchanged.
    kayiticin = current.kayitsayisi;
    gelenDegisken = current.sayi;
    sesdeger = copySoundSwitch(*this);
    uid = current.uid;
    current.bannersayi = 1;
    current.oyunaktif = 0;
    showIfMade(w.seskapat, sesdeger != 1);

    if (gelenDegisken == 0) {
        showGuestProfile();
        co_return;
    }
    const Reply reply = co_await request(*this, Server::Main, "t1a2/kullanicivericek2.php")
                            .with("id", gelenDegisken)
                            .with("platform", settings().get(key::platform))
                            .with("uid", settings().get(key::uid))
                            .send();
    if (!reply.ok()) {
        setTextIfMade(w.kullaniciAdiText, languageLine(*this, line::somethingWentWrong, "Bir hata oluştu..."));
        co_return;
    }
    // strippedList throws on an empty body, so a successful but empty reply ends the sequence
    // before any label is touched.
    applyUserRecord(reply.strippedList());
}

void anamenu::showGuestProfile() {
    for (ui::Widget zero : {w.kendi, w.referans, w.toplam, w.bakiyeText, w.jeton}) setTextIfMade(zero, "0");
    setTextIfMade(w.kullaniciAdiText, languageLine(*this, line::offlineName, "Çevrimdışı"));
    setTextIfMade(w.referanskisi, "0 " + languageLine(*this, line::people, "Kişi"));
    setTextIfMade(w.kacjeton, "0/1000");
    setTextIfMade(w.aciklama, languageLine(*this, line::inviteYourFriend, "Arkadaşını davet et!"));
    DontDestroy2& profile = kept<DontDestroy2>(*this);
    profile.oyuncuSeviyesi = "1";
    profile.tutar = "0";
    profile.puani = 0;
}

// A field that is missing, or not a number where one is read, ends the step there: what came before stays applied.
void anamenu::applyUserRecord(const Fields& record) {
    // The position of the required version comes from a setting, unlike the fixed positions above.
    // It is read first, so a record without that number changes nothing here.
    const int requiredVersion = record.integer(settings().get(key::surum));
    setTextIfMade(w.ciftlikKazanc, record[field::farmEarnings]);

    setTextIfMade(w.jeton, record[field::tokens]);
    setTextIfMade(w.referanskisi, record[field::referredPlayers]);
    setTextIfMade(w.kendi, record[field::ownEarnings]);
    setTextIfMade(w.referans, record[field::referralEarnings]);
    setTextIfMade(w.toplam, record[field::balance]);
    setTextIfMade(w.bakiyeText, record[field::balance]);

    DontDestroy2& profile = kept<DontDestroy2>(*this);
    profile.oyuncuSeviyesi = record[field::level];
    profile.tutar = record[field::balance];
    profile.cekimkontrol = record[field::withdrawals];

    setTextIfMade(w.farmpuan, record[field::farmPoints]);
    setTextIfMade(w.skorpuan, record[field::scorePoints]);
    const std::string deviceState = record[field::deviceState];
    // Both numbers are parsed although just one is used below: a non-number in either ends the
    // step before any setting is written.
    const int androidPoints = record.integer(field::androidAdvertPoints);
    const int iosPoints = record.integer(field::iosAdvertPoints);

    settings().set(key::telefon, record[field::phone]);
    settings().set(key::hesapOnayi, record[field::accountState]);

    level_ = record[field::level];
    rutbeDegis(levelNumber(level_));
    showRank();

    const std::string where = settings().get(key::platform);
    settings().set(key::extrapuan, where == "android" || where == "almanya" ? androidPoints : iosPoints);

    if (deviceState == "0") oyundanCik();
    if (record[field::vip] == "1") {
        showIfMade(w.vipResim);
        settings().set(key::vipOyuncu, 1);
    }
    if (versiyon < requiredVersion) offerPrompt(w.guncel);

    int& visits = kept<DontDestroy>(*this).kayitsayisi;
    if (record[field::accountState] == unregistered && kayiticin >= visitsBetweenPrompts) {
        offerPrompt(w.kayitoluyari);
        visits = 0;
    } else {
        visits = kayiticin + 1;
    }

    link_ = platform().addresses.main_server + "/r.php?r=" + record[field::referralCode];
    if (const std::string unread = record[field::unreadNotices]; unread != "0") {
        showIfMade(w.zil);
        showIfMade(w.normalzil, false);
        setTextIfMade(w.bildirimsayisi, unread);
    }
    // Either sign is enough. Standing last, the test acts after the settings, the visit counter
    // and the link have been updated.
    if (record[field::accountState] == "2" || record[field::signOut] == "1") oyundanCik();
}

// The first field names the event and decides which later field holds its text. An unknown code or
// a failed request leaves the menu as it was.
Sequence anamenu::etkinlikKontrol() {
    const Reply reply = co_await request(*this, Server::Second, "t1a2/etkinlikkontrol.php")
                            .with("no", kept<DontDestroy>(*this).sayi)
                            .send();
    if (!reply.ok()) co_return;
    const Fields event = reply.strippedList();
    const std::string code = event[0];
    if (code == "onpuan" || code == "onbespuan") {
        const bool fifteen = code == "onbespuan";
        settings().set(key::bespuan, fifteen ? 15 : 10);
        showIfMade(w.bes5, false);
        showIfMade(fifteen ? w.onbes15 : w.on10);
    } else if (code == "puan") {
        setTextIfMade(w.ciftliketkinlik, event[1]);
        showIfMade(w.ciftliketkinlik);
    } else if (code == "onjeton" || code == "anahtar") {
        // Here the text is field 2, not 1. As with "puan" and "aylik", it is read before the
        // widget is shown, so a missing field leaves that widget as it was.
        setTextIfMade(w.onjeton, event[2]);
        showIfMade(w.onjeton);
    } else if (code == "aylik") {
        setTextIfMade(w.aylikpuan, event[1]);
        showIfMade(w.aylikpuan);
    }
}

}  // namespace tembarol
