/*
 * Drives the race pages and the event calendar. Each screen's onStart binds its buttons, and the
 * requests run as sequences beside the page, so the labels keep what the builder put there until a
 * reply arrives. Replies are split into fields that are read by position, which makes the server's
 * field order part of the contract. Pages hand over to one another by scene name, and the hub also
 * leaves its choice in the settings.
 */
#include "rewards/races/races.h"

#include "core/log.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "platform/platform.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/net/request.h"
#include "shell/text/content_text.h"
#include "shell/text/design_texts.h"

namespace tembarol::rewards {

// The hub.

void RacePredictionHubScreen::onStart() {
    // Both buttons stay hidden until bilgicek has a good reply; offline or after a failed request
    // they never appear.
    uyari.hide();
    reklam1.hide();
    reklam2.hide();
    cevap.hide();
    reklam1.onClick(*this, &RacePredictionHubScreen::kodSayfasi);
    reklam2.onClick(*this, &RacePredictionHubScreen::kodSayfasi2);
    kapat.onClick(*this, &RacePredictionHubScreen::uyariKapat);
    gecmisBtn.onClick(*this, &RacePredictionHubScreen::gecmis);
    geri.onClick(*this, &RacePredictionHubScreen::geriDon);
    run(bilgicek());
}

Sequence RacePredictionHubScreen::bilgicek() {
    gelenDegisken = userId(*this);
    if (!online(*this)) co_return;
    const Reply reply =
        co_await request(*this, Server::Second, "t1a2/tahminkontrol.php").with("id", gelenDegisken).send();
    if (!reply.ok()) co_return;
    const Fields fields = reply.strippedList();
    sonuc = fields[0];
    cevap.show();
    // For "1" the predict button appears and `cevap` keeps the invitation from buildRaceHub.
    // Another value is itself the message, for example why no prediction is possible, and the
    // button stays hidden. The claim button below appears in both cases.
    if (sonuc == "1")
        tween::popIn(reklam1.show().object());
    else
        cevap.setText(sonuc);
    tween::popIn(reklam2.show().object());
    yarisbilgileri.setText(fields[1] + "\n\n" + fields[2] + "\n\n" + fields[3]);
}

// Stores where the player is heading, 1 for a prediction and 2 for a claim, before it looks at the
// advert. If the ready flag is not 0, raising `tahminReklami` asks for the advert; otherwise the
// warning opens and that request is not made.
void RacePredictionHubScreen::askForAdvert(int next) {
    settings().set(key::yaris, next);
    if (settings().get(key::yarisTahminHazir) != 0) {
        settings().set(key::tahminReklami, 1);
        return;
    }
    uyari.show();
    playSound(*this, "warning");
}

void RacePredictionHubScreen::gecmis() {
    scene().load("yarisGecmisi");
}

void RacePredictionHubScreen::geriDon() {
    scene().load("AnaProfil");
}

// The car prediction.

void RaceCarPredictionScreen::onStart() {
    blok.hide();
    uyari.hide();
    // Pairs tiles and identifiers by index, so `carIds` needs at least as many entries as `cars`.
    // The lambda keeps its own copy of the identifier because it runs long after the loop.
    for (std::size_t i = 0; i < cars.size(); ++i) cars[i].onClick(*this, [this, car = carIds[i]] { arabaSec(car); });
    geri.onClick(*this, &RaceCarPredictionScreen::geriDon);
}

// The blocker goes up before the request starts, so a second tap cannot send another prediction.
// `ulke` is copied before `car` is moved away.
void RaceCarPredictionScreen::arabaSec(std::string car) {
    blok.show();
    uyari.show();
    ulke = car;
    playSound(*this, "success");
    run(tahminEkle(std::move(car)));
}

// Takes the identifier by value: the sequence outlives its caller across the waits, and a
// reference could dangle.
Sequence RaceCarPredictionScreen::tahminEkle(std::string car) {
    gelenDegisken = userId(*this);
    log::info("{}", car);
    co_await request(*this, Server::Second, "t1a2/tahminekle.php").with("id", gelenDegisken).with("tahmin", car).send();
    // Leaves the sending notice up a second longer before the page changes.
    co_await seconds(1);
    scene().load("yaris");
}

void RaceCarPredictionScreen::geriDon() {
    scene().load("yaris");
}

// The prize claim.

void RacePrizeClaimScreen::onStart() {
    onay1.hide();
    onay2.hide();
    gelenDegisken = userId(*this);
    jetonBtn.onClick(*this, [this] { hediyeSec("jeton"); });
    anahtarBtn.onClick(*this, [this] { hediyeSec("anahtar"); });
    gonder.onClick(*this, &RacePrizeClaimScreen::kodCheck);
    geri.onClick(*this, &RacePrizeClaimScreen::geriDon);
}

// Copies both inputs every frame, so kodKontrol sends what was typed last without reading the
// widgets itself.
void RacePrizeClaimScreen::update() {
    girilen = input.text();
    girilen2 = input2.text();
}

// Keeps one tick at most: choosing "jeton" and then "anahtar" hides the first mark and pops in the
// second.
void RacePrizeClaimScreen::hediyeSec(std::string gift) {
    hediye = std::move(gift);
    if (hediye == "jeton") {
        tween::popIn(onay1.show().object());
        onay2.hide();
    } else if (hediye == "anahtar") {
        onay1.hide();
        tween::popIn(onay2.show().object());
    }
}

// "boş" is the starting value of `hediye` and means that no gift is chosen; hediyeSec replaces it.
// It has to stay the same text as the default in the class.
void RacePrizeClaimScreen::kodCheck() {
    if (hediye == "boş") {
        sonuc.setText(designText(*this, "Hediyeyi seçiniz."));
        tween::shake(sonuc.object(), 10);
        return;
    }
    run(kodKontrol());
}

Sequence RacePrizeClaimScreen::kodKontrol() {
    const Reply reply = co_await request(*this, Server::Second, "t1a2/yarisodulkontrol.php")
                            .with("id", gelenDegisken)
                            .with("kod", girilen)
                            .with("yarisno", girilen2)
                            .with("platform", settings().get(key::platform))
                            .with("hediye", hediye)
                            .send();
    if (!reply.ok()) co_return;
    sonuc.setText(reply.strippedList()[0]);
    tween::punch(sonuc.object(), 0.1f);
}

void RacePrizeClaimScreen::geriDon() {
    scene().load("yaris");
}

// The history.

void RaceHistoryScreen::onStart() {
    izle.hide();
    sonuc.hide();
    for (int i = 0; i < 5; ++i) races[i].onClick(*this, [this, i] { butonTikla(std::to_string(i + 1)); });
    ara.onClick(*this, &RaceHistoryScreen::yarisSorgu);
    izle.onClick(*this, &RaceHistoryScreen::arananYaris);
    geri.onClick(*this, &RaceHistoryScreen::geriDon);
    gelenDegisken = userId(*this);
    run(kodKontrol());
}

void RaceHistoryScreen::update() {
    girilen = input.text();
}

Sequence RaceHistoryScreen::kodKontrol() {
    const Reply reply =
        co_await request(*this, Server::Second, "t1a2/yarisgecmisi.php").with("id", gelenDegisken).send();
    if (!reply.ok()) co_return;
    const Fields fields = reply.strippedList();
    tahminler.setText(fields[0]);
    std::string lines;
    // Takes every second field from 1 to 9, one per line, with no line break before the first:
    // fields 1, 3 and 5 holding A, B and C begin the text "A\nB\nC". The lines stand beside the
    // five watch buttons, so their order matters.
    for (const int field : {1, 3, 5, 7, 9}) lines += (field == 1 ? "" : "\n") + fields[field];
    besyaris.setText(lines);
}

void RaceHistoryScreen::butonTikla(std::string race) {
    // Accepts one character from '1' to '5'; "", "0" and "12" return before the browser opens.
    // onStart passes index + 1, so button 0 sends "1".
    if (race.size() != 1 || race[0] < '1' || race[0] > '5') return;
    url = platform().addresses.races_page;
    platform().device.openBrowser(url);
}

void RaceHistoryScreen::yarisSorgu() {
    if (!girilen.empty()) run(yarisSorgula());
}

Sequence RaceHistoryScreen::yarisSorgula() {
    tween::popIn(izle.show().object());
    // The zero wait makes this function a coroutine, which it must be to return a Sequence.
    co_await seconds(0);
}

void RaceHistoryScreen::arananYaris() {
    url2 = platform().addresses.races_page;
    platform().device.openBrowser(url2);
}

void RaceHistoryScreen::geriDon() {
    scene().load("yaris");
}

// The scores.

void RaceScoresScreen::onStart() {
    geri.onClick(*this, &RaceScoresScreen::geriDon);
    gelenDegisken = userId(*this);
    run(kodKontrol());
}

Sequence RaceScoresScreen::kodKontrol() {
    const Reply reply =
        co_await request(*this, Server::Second, "t1a2/yarisskorlari.php").with("id", gelenDegisken).send();
    if (!reply.ok()) co_return;
    const Fields fields = reply.strippedList();
    // The order matches fields 0 to 8 of the reply: name and score of the first three, then the
    // other names, their scores and the player's points.
    const ui::Widget labels[]{birinci,    birinciSkor, ikinci,  ikinciSkor, ucuncu,
                              ucuncuSkor, nickler,     skorlar, seninpuan};
    for (int i = 0; i < 9; ++i) labels[i].setText(fields[i]);
    // Reads the label back, so it has to follow the loop that fills it.
    nobodyElse.show(nickler.text().empty());
}

// Returns to "skorlar", where the prediction, claim and history pages return to "yaris".
void RaceScoresScreen::geriDon() {
    scene().load("skorlar");
}

// The calendar.

void EventCalendarScreen::onStart() {
    geri.onClick(*this, &EventCalendarScreen::geriDon);
    run(kontrolEt());
}

Sequence EventCalendarScreen::kontrolEt() {
    if (!online(*this)) co_return;
    const Reply reply = co_await request(*this, Server::Second, "t1a2/takvim.php").send();
    // A failed request replaces the loading text from buildEventCalendar with an error, so the
    // page does not seem to be loading still.
    if (!reply.ok()) {
        icerik.setText(designText(*this, "Bir hata oluştu..."));
        co_return;
    }
    icerik.setText(reply.strippedList()[0]);
}

void EventCalendarScreen::geriDon() {
    scene().load("AnaProfil");
}

}  // namespace tembarol::rewards
