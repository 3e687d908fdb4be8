// The advert manager: its adverts and the counters of their events, the interstitial's pace and the scenes that
// follow a granted reward. Its credits and its own advert have files of their own.

#include "shell/adverts/ad_caller.h"

#include <fmt/format.h>

#include "look/look.h"
#include "platform/platform.h"
#include "shell/adverts/side_components.h"
#include "shell/keys.h"
#include "shell/player_file.h"

namespace tembarol {
namespace {

using namespace look;
using P = PlayerData;

constexpr int canvasOrder = 90;  // Under the platform's own adverts, over every screen.

}  // namespace

/// One event of the banner, the general rewarded advert or the interstitial: the counter it raises in the player
/// file, and its handler's own step, if it has one.
struct aDCaller::Wiring {
    Kind kind;
    // A pointer to a member, so that one table can name an event without having an advert at hand;
    // wire applies it to the advert it is given.
    Event<> Advert::*event;
    Counter counter;
    // Null for an event that is only counted.
    void (aDCaller::*handler)() = nullptr;
};

// Connects the rows of one kind to the given advert; Kind::Banner, for example, picks the seven
// banner rows out of 21. The table is static because the callbacks keep references to its rows
// long after this call has returned. A new event needs only a new row.
void aDCaller::wire(Advert& advert, Kind kind) {
    using A = Advert;
    using M = aDCaller;
    // clang-format off
    static const Wiring table[]{
        {Kind::Banner, &A::loaded,       &P::banneryuklendi,          &M::bannerYuklendi},
        {Kind::Banner, &A::opened,       &P::banneracildi},             // bannerAcildi
        {Kind::Banner, &A::closed,       &P::bannerkapatildi},          // bannerKapatildi
        {Kind::Banner, &A::failedToLoad, &P::banneryuklenirkenhata},    // bannerYuklenirkenHata
        {Kind::Banner, &A::failedToShow, &P::bannergosterilirkenhata},  // bannerGosterilirkenHata
        {Kind::Banner, &A::watched,      &P::bannerizlendi},            // bannerIzlendi
        {Kind::Banner, &A::clicked,      &P::bannertiklandi},           // bannerTikla
        {Kind::Odullu, &A::loaded,       &P::odulyuklendi,            &M::odulYuklendi},
        {Kind::Odullu, &A::opened,       &P::odulacildi,              &M::odulAcildi},
        {Kind::Odullu, &A::closed,       &P::odulkapatildi,           &M::odulKapatildi},
        {Kind::Odullu, &A::failedToLoad, &P::odulyuklenirkenhata,     &M::odulYuklenirkenHata},
        {Kind::Odullu, &A::failedToShow, &P::odulgosterilirkenhata},    // odulGosterilirkenHata
        {Kind::Odullu, &A::watched,      &P::odulizlendi,             &M::odulIzlendi},
        {Kind::Odullu, &A::clicked,      &P::odultiklandi},             // odulTikla
        {Kind::Gecis,  &A::loaded,       &P::gecisyuklendi,           &M::gecisYuklendi},
        {Kind::Gecis,  &A::opened,       &P::gecisacildi,             &M::gecisAcildi},
        {Kind::Gecis,  &A::closed,       &P::geciskapatildi,          &M::gecisKapatildi},
        {Kind::Gecis,  &A::failedToLoad, &P::gecisyuklenirkenhata,    &M::gecisYuklenirkenHata},
        {Kind::Gecis,  &A::failedToShow, &P::gecisgosterilirkenhata},   // gecisGosterilirkenHata
        {Kind::Gecis,  &A::watched,      &P::gecisizlendi,            &M::gecisIzlendi},
        {Kind::Gecis,  &A::clicked,      &P::gecistiklandi},            // gecisTikla
    };
    // clang-format on
    for (const Wiring& row : table) {
        if (row.kind != kind) continue;
        (advert.*row.event).add(*this, [this, &row] {
            // Counts first, then runs the handler, so the counter is raised whatever the handler
            // does.
            count(row.counter);
            if (row.handler) (this->*row.handler)();
        });
    }
    // The reward itself is not in the table, as it credits points and raises no counter here. The
    // chest, map and race adverts are rewarded too, but they go through wireReward and lead to a
    // scene.
    if (kind == Kind::Odullu) advert.rewarded.add(*this, &aDCaller::puanver);
}

void aDCaller::count(Counter counter) {
    // Before the sign-in and after a logout there is no player to count for.
    const PlayerFile file(platform());
    if (file.exists()) file.changeOnline([counter](PlayerData& player) { player.count(counter); });
}

void aDCaller::bannerYuklendi() {
    bunnerOBJ->present();
}

void aDCaller::odulYuklendi() {
    oduldurum = 1;
}

// An opened advert is used up, so the offer is withdrawn until the next one has loaded.
void aDCaller::odulAcildi() {
    oduldurum = 0;
}

void aDCaller::odulYuklenirkenHata() {
    oduldurum = 0;
}

// The setting is shared with the interstitial: watched sets it to 1 and closed sets it back to 0,
// so whichever event comes last decides its value.
void aDCaller::odulKapatildi() {
    settings().set(key::reklam, 0);
}

void aDCaller::odulIzlendi() {
    settings().set(key::reklam, 1);
}

// From here on update may present the interstitial, as soon as its other two conditions hold.
void aDCaller::gecisYuklendi() {
    gecisdurum = 1;
    yesil2.show();
    yuklemesayisi.setText(std::to_string(++loads_));
}

void aDCaller::gecisAcildi() {
    gecisdurum = 0;
    yesil2.hide();
}

void aDCaller::gecisYuklenirkenHata() {
    gecisdurum = 0;
}

// Closing is what credits an interstitial, whether or not the watched event came before it.
void aDCaller::gecisKapatildi() {
    settings().set(key::reklam, 0);
    gecisReklamPuani();
    settings().add(key::reklamYedek);
}

void aDCaller::gecisIzlendi() {
    settings().set(key::reklam, 1);
}

void aDCaller::appReklam() {
    appAds->present();
}

void aDCaller::appReklamHata() {
    yuklemesayisi.setText("hata");
}

// Loading raises the ready setting and the reward runs the follow-up. The key is captured by
// reference, so pass one that lives as long as the advert, such as the constants in key.
void aDCaller::wireReward(Advert& advert, const IntKey& ready, void (aDCaller::*granted)()) {
    advert.loaded.add(*this, [this, &ready] { settings().set(ready, 1); });  // yuklemeKontrol, 2 and 3
    advert.rewarded.add(*this, granted);
}

// Creates the adverts and hooks up their events before anything asks them to load or present, so
// that no event is missed. The canvas comes next, since the own advert, the overlay and the marks
// are built on it.
void aDCaller::onCreate() {
    object().attach<AdSdkInitFlag>();
    Adverts& adverts = platform().adverts;
    bunnerOBJ = adverts.create(AdvertKind::Banner);
    interOBJ = adverts.create(AdvertKind::Interstitial);
    RewOBJ = adverts.create(AdvertKind::Rewarded);
    sandikReward = adverts.create(AdvertKind::Rewarded);
    haritaReward = adverts.create(AdvertKind::Rewarded);
    yarisReward = adverts.create(AdvertKind::Rewarded);
    appAds = adverts.create(AdvertKind::AppOpen);
    wire(*bunnerOBJ, Kind::Banner);
    wire(*interOBJ, Kind::Gecis);
    wire(*RewOBJ, Kind::Odullu);
    wireReward(*sandikReward, key::sandikReklamiHazir, &aDCaller::kodSayfasi);
    wireReward(*haritaReward, key::haritaReklamiHazir, &aDCaller::haritaSayfasi);
    wireReward(*yarisReward, key::yarisTahminHazir, &aDCaller::tahminSayfasi);
    appAds->loaded.add(*this, &aDCaller::appReklam);
    appAds->opened.add(*this, [] {});  // appReklamAcildi
    appAds->failedToLoad.add(*this, &aDCaller::appReklamHata);

    // The manager's own canvas: the own advert and the bundle overlay over every screen, and the state marks.
    const ui::Widget canvas = canvas_ = ui::canvas(scene(), "AdvertCanvas", canvasOrder);
    // Keeps the canvas through scene changes. It therefore does not go away with a scene, and
    // onDestroy has to remove it.
    canvas.object().keep();
    const ui::Widget marks = canvas.group("Marks").left(20).bottom(20).size(400, 60).row(10).hide();
    yesil2 = marks.panel("yesil2", surface::flat(palette::green)).size(40).hide();
    kirmizi2 = marks.panel("kirmizi2", surface::flat(palette::red)).size(40);
    yuklemesayisi = marks.label("yuklemesayisi", "0", type::lightCaption).width(120);
    reklambilgisi = marks.label("reklambilgisi", "", type::lightCaption).width(180);

    buildOwnAdvert(canvas);

    bekle = waitOverlay(canvas, "bekle", "Puanların hesabına aktarılıyor...");

    run(puancek());
    kirmizi2.hide();
    // A threshold of 0 counts as not set and becomes 4. Left at 0, it would be met by a counter of
    // 0, and every loaded interstitial would be due at once.
    if (settings().get(key::ReklamSayisi) == 0) settings().set(key::ReklamSayisi, 4);
    reklammiktari = settings().get(key::ReklamSayisi);
    bekle.hide();
    run(fetchOwnAdvert());
    ozelreklam.hide();

    // The scene with index 0 clears the ready settings when it starts, so they are restored each
    // time it is built.
    scene().building.add(*this, [this](Scene& loaded) {
        if (loaded.index() == 0) run(restoreOffers());
    });
}

void aDCaller::onDestroy() {
    if (canvas_) canvas_.object().destroy();
}

// Screens ask for adverts through fields and settings, and this method turns those requests into
// calls once a frame. Each request is cleared before its advert is presented, so one request
// presents one advert.
void aDCaller::update() {
    Settings& store = settings();
    // appOpen works as a latch: casInit stays 1 after the start, and without the latch the advert
    // would be loaded again every frame.
    if (store.get(key::casInit) == 1 && appOpen == 0) {
        reklambilgisi.setText(fmt::format("Durum:{}\n", store.get(key::casInit)));
        appOpen = 1;
        appAds->load();
    }
    // With a threshold of 4, a counter of 4, ciftlikReklam at 0 and a loaded advert, the
    // interstitial is presented and the counter starts again at 0. If no advert is loaded the
    // counter is kept, so the interstitial follows in the first frame after loading.
    if (reklamsayisi >= reklammiktari && store.get(key::ciftlikReklam) == 0 && gecisdurum == 1) {
        reklamsayisi = 0;
        // Cleared here and not only in gecisAcildi, so that the state is already right if the
        // opened event arrives some frames later.
        gecisdurum = 0;
        interOBJ->present();
    }
    yesil2.show(gecisdurum == 1);
    // The loaded state is not checked here; screens can read oduldurum before they set the
    // request.
    if (odulgoster == 1) {
        odulgoster = 0;
        RewOBJ->present();
    }
    // The same pattern for the chest, map and race adverts, whose requests come through settings.
    // The pairs hold plain pointers, and ownership stays with the manager.
    for (const auto& [flag, advert] : {std::pair{&key::sandikReklami, sandikReward.get()},
                                       {&key::haritaReklami, haritaReward.get()},
                                       {&key::tahminReklami, yarisReward.get()}}) {
        if (store.get(*flag) != 1) continue;
        store.set(*flag, 0);
        advert->present();
    }
    // Copied last, so a changed setting takes effect with the check in the next frame.
    reklammiktari = store.get(key::ReklamSayisi);
}

// Meets two of the conditions in update: 4 reaches the default threshold that onCreate stores, and
// ciftlikReklam at 0 says that no game is being played. The third, a loaded interstitial, is left
// to the advert's own events.
void aDCaller::reklamGoster() {
    reklamsayisi = 4;
    settings().set(key::ciftlikReklam, 0);
}

// Follow-up scenes -----------------------------------------------------------------------------------------------

void aDCaller::kodSayfasi() {
    // The setting tells whether the chest is waiting for this reward; with any other value the
    // player stays on the current scene.
    if (settings().get(key::sandik) == 1) scene().load("SandikKodu");
}

void aDCaller::haritaSayfasi() {
    if (settings().get(key::harita) == 1) scene().load("AR");
}

void aDCaller::tahminSayfasi() {
    // The race has two follow-ups: 1 leads to the prediction, 2 to the code, and any other value
    // leaves the scene as it is.
    const int race = settings().get(key::yaris);
    if (race == 1) scene().load("yarisTahmin");
    if (race == 2) scene().load("yarisKodu");
}

Sequence aDCaller::restoreOffers() {
    // The entry screen writes 0 when it starts; an advert that is still loaded is ready all the same.
    co_await nextFrame();
    // The scene is still being built when this sequence is started. Writing the settings too early
    // would let the entry screen's zeros overwrite them.
    co_await nextFrame();
    // Only raises settings: an advert that is not ready keeps the 0, and its loaded event sets the
    // 1 later.
    for (const auto& [flag, advert] : {std::pair{&key::sandikReklamiHazir, sandikReward.get()},
                                       {&key::haritaReklamiHazir, haritaReward.get()},
                                       {&key::yarisTahminHazir, yarisReward.get()}})
        if (advert->ready()) settings().set(*flag, 1);
}

}  // namespace tembarol
