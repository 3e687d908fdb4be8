#include "shell/adverts/ad_caller.h"

#include <cmath>

#include "core/log.h"
#include "look/look.h"
#include "platform/platform.h"
#include "shell/adverts/side_components.h"
#include "shell/bundle.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/net/picture_download.h"
#include "shell/player_file.h"
#include "shell/text/content_text.h"
#include "shell/text/diller.h"

namespace tembarol {
namespace {

using namespace look;
using P = PlayerData;

constexpr int canvasOrder = 90;  // Under the platform's own adverts, over every screen.
constexpr float bundleOverlaySeconds = 5;
constexpr std::string_view bundleAccepted = " 1";

}  // namespace

/// One event of the banner, the general rewarded advert or the interstitial: the counter it raises in the player
/// file, and its handler's own step, if it has one.
struct aDCaller::Wiring {
    Kind kind;
    Event<> Advert::*event;
    Counter counter;
    void (aDCaller::*handler)() = nullptr;
};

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
            count(row.counter);
            if (row.handler) (this->*row.handler)();
        });
    }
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

void aDCaller::odulAcildi() {
    oduldurum = 0;
}

void aDCaller::odulYuklenirkenHata() {
    oduldurum = 0;
}

void aDCaller::odulKapatildi() {
    settings().set(key::reklam, 0);
}

void aDCaller::odulIzlendi() {
    settings().set(key::reklam, 1);
}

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

void aDCaller::wireReward(Advert& advert, const IntKey& ready, void (aDCaller::*granted)()) {
    advert.loaded.add(*this, [this, &ready] { settings().set(ready, 1); });  // yuklemeKontrol, 2 and 3
    advert.rewarded.add(*this, granted);
}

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
    canvas.object().keep();
    const ui::Widget marks = canvas.group("Marks").left(20).bottom(20).size(400, 60).row(10).hide();
    yesil2 = marks.panel("yesil2", surface::flat(palette::green)).size(40).hide();
    kirmizi2 = marks.panel("kirmizi2", surface::flat(palette::red)).size(40);
    yuklemesayisi = marks.label("yuklemesayisi", "0", type::lightCaption).width(120);
    reklambilgisi = marks.label("reklambilgisi", "", type::lightCaption).width(180);

    ozelreklam = canvas.panel("ozelreklam", {.color = palette::night, .bottom = palette::violet.darker(0.4f)});
    const ui::Widget poster =
        ozelreklam.panel("Poster", {.color = palette::violet.darker(0.25f), .radius = 48, .shadow = 30})
            .sides(70)
            .top(230)
            .bottom(420)
            .clip();
    rawImage = poster.image("rawImage", "look/gift").inset(0);
    rawImage.onClick(*this, &aDCaller::ozelTiklandi);
    ozelreklam.panel("Tag", surface::flat(palette::gold, 16))
        .left(margin)
        .top(70)
        .size(190, 64)
        .label("Text", "REKLAM", type::heading.sized(32));
    cancel =
        ozelreklam
            .panel("cancel",
                   {.color = palette::night.withAlpha(0.7f), .radius = 60, .border = 6, .borderColor = palette::gold})
            .right(margin)
            .top(50)
            .size(112);
    zamanText = cancel.label("zamanText", "5", type::lightHeading);
    // Until the countdown is over, the back key closes nothing, here or on the screen beneath.
    answersBackKey(cancel.onClick([] {}));
    kapat = answersBackKey(iconButton(ozelreklam, "kapat", "close", palette::red).right(margin).top(50));
    kapat.onClick(*this, &aDCaller::ozelKapatildi);
    button(ozelreklam, "Open", "Hemen İncele", "forward", palette::green)
        .sides(150)
        .bottom(230)
        .onClick(*this, &aDCaller::ozelTiklandi);

    bekle = waitOverlay(canvas, "bekle", "Puanların hesabına aktarılıyor...");

    run(puancek());
    kirmizi2.hide();
    if (settings().get(key::ReklamSayisi) == 0) settings().set(key::ReklamSayisi, 4);
    reklammiktari = settings().get(key::ReklamSayisi);
    bekle.hide();
    run(fetchOwnAdvert());
    ozelreklam.hide();

    scene().building.add(*this, [this](Scene& loaded) {
        if (loaded.index() == 0) run(restoreOffers());
    });
}

void aDCaller::onDestroy() {
    if (canvas_) canvas_.object().destroy();
}

void aDCaller::update() {
    Settings& store = settings();
    if (store.get(key::casInit) == 1 && appOpen == 0) {
        reklambilgisi.setText(fmt::format("Durum:{}\n", store.get(key::casInit)));
        appOpen = 1;
        appAds->load();
    }
    if (reklamsayisi >= reklammiktari && store.get(key::ciftlikReklam) == 0 && gecisdurum == 1) {
        reklamsayisi = 0;
        gecisdurum = 0;
        interOBJ->present();
    }
    yesil2.show(gecisdurum == 1);
    if (odulgoster == 1) {
        odulgoster = 0;
        RewOBJ->present();
    }
    for (const auto& [flag, advert] : {std::pair{&key::sandikReklami, sandikReward.get()},
                                       {&key::haritaReklami, haritaReward.get()},
                                       {&key::tahminReklami, yarisReward.get()}}) {
        if (store.get(*flag) != 1) continue;
        store.set(*flag, 0);
        advert->present();
    }
    reklammiktari = store.get(key::ReklamSayisi);
}

void aDCaller::reklamGoster() {
    reklamsayisi = 4;
    settings().set(key::ciftlikReklam, 0);
}

// Credits --------------------------------------------------------------------------------------------------------

Sequence aDCaller::puancek() {
    const Reply reply = co_await request(*this, Server::Main, "t1a2/puanlar.php").send();
    if (!reply.ok()) co_return;
    const Fields table = reply.strippedList();
    std::array<int, 10> points{};
    for (int field = 0; field < 10; ++field) points[field] = table.integer(field);
    std::copy_n(points.begin(), 5, a.begin());
    std::copy_n(points.begin() + 5, 5, i.begin());
}

void aDCaller::gecisReklamPuani() {
    credit(0, true);
}

void aDCaller::puanver() {
    if (settings().get(key::sandik) != 0) return;
    if (kept<DontDestroy>(*this).oyunaktif == 1 || !online(*this)) return;
    odulVerildi();
    credit(settings().get(key::extrapuan), false);
}

void aDCaller::odulVerildi() {
    PlayerFile(platform()).changeOnline([](PlayerData& player) { player.count(&PlayerData::odulverildi); });
}

void aDCaller::credit(int points, bool withLevelAndBonus) {
    const PlayerFile file(platform());
    std::optional<PlayerData> player = file.read();
    if (!player || !online(*this)) return;
    int total = saturatingSum(player->jpuan, points);
    if (withLevelAndBonus) {
        const std::string system = settings().get(key::platform);
        const int level = player->os;
        const bool known = level >= 1 && level <= 5;
        const int levelPoints = !known ? 0 : system == "android" ? a[level - 1] : system == "ios" ? i[level - 1] : 0;
        total = saturatingSum(saturatingSum(total, levelPoints), dailyBonus(settings(), *player));
    }
    kept<DontDestroy2>(*this).puani = total;
    if (total >= bundlePoints) {
        fillLabels(contentText(*this), {{bekle.find("Text"), line::bankingPoints}});
        bekle.show();
        run(puanona());
        return;
    }
    player->jpuan = total;
    file.write(*player);
}

Sequence aDCaller::puanona() {
    const Reply reply = co_await bankBundle(*this, Bundle::Advert);
    veri3 = reply.body().empty() ? "" : reply.strippedText();
    log::info("{}", veri3);
    // A refused or failed report has nothing more to wait for.
    if (!reply.ok() || veri3 != bundleAccepted) {
        bekle.hide();
        co_return;
    }
    co_await realSeconds(bundleOverlaySeconds);
    bekle.hide();
}

// Follow-up scenes -----------------------------------------------------------------------------------------------

void aDCaller::kodSayfasi() {
    if (settings().get(key::sandik) == 1) scene().load("SandikKodu");
}

void aDCaller::haritaSayfasi() {
    if (settings().get(key::harita) == 1) scene().load("AR");
}

void aDCaller::tahminSayfasi() {
    const int race = settings().get(key::yaris);
    if (race == 1) scene().load("yarisTahmin");
    if (race == 2) scene().load("yarisKodu");
}

Sequence aDCaller::restoreOffers() {
    // The entry screen writes 0 when it starts; an advert that is still loaded is ready all the same.
    co_await nextFrame();
    co_await nextFrame();
    for (const auto& [flag, advert] : {std::pair{&key::sandikReklamiHazir, sandikReward.get()},
                                       {&key::haritaReklamiHazir, haritaReward.get()},
                                       {&key::yarisTahminHazir, yarisReward.get()}})
        if (advert->ready()) settings().set(*flag, 1);
}

// The own advert -------------------------------------------------------------------------------------------------

Sequence aDCaller::fetchOwnAdvert() {
    const std::string folder = language(settings());
    const Reply reply = co_await request(*this, Server::Alternate, "reklam").segment(folder).segment("link.php").send();
    if (reply.ok() && !reply.body().empty()) {
        const Fields link = reply.strippedList();
        reklamSonLink = link[0];
        settings().set(key::resim, link[1]);
    }
    const std::string picture = settings().get(key::resim);
    if (picture.empty()) co_return;
    co_await downloadPicture(request(*this, Server::Alternate, "reklam").segment(folder).segment(picture), rawImage);
}

void aDCaller::ozelAcildi() {
    if (!online(*this)) return;
    kalanSure = geriSayimSuresi;
    zamanText.setText(fmt::format("{}", std::ceil(kalanSure)));
    fillLabels(contentText(*this),
               {{ozelreklam.find("Tag/Text"), line::advertTag}, {ozelreklam.find("Open/Text"), line::seeNow}});
    popsIn(ozelreklam.show());
    kapat.hide();
    cancel.show();
    zamanText.show();
    settings().set(key::reklam, 1);
    count(&P::ozelacildi);
    countdown_.stop();
    backup_.stop();
    countdown_ = run(countDown());
    backup_ = run(backupTimer());
}

Sequence aDCaller::countDown() {
    while (kalanSure > 0) {
        co_await realSeconds(1);
        kalanSure -= 1;
        zamanText.setText(fmt::format("{}", std::max(0.f, std::ceil(kalanSure))));
    }
    allowClosing();
}

Sequence aDCaller::backupTimer() {
    // Ticks once a second from one second after the opening; the sixth tick opens the way out in any case.
    co_await realSeconds(1);
    for (int tick = 1; tick < 6; ++tick) co_await realSeconds(1);
    allowClosing();
}

void aDCaller::allowClosing() {
    cancel.hide();
    zamanText.hide();
    kapat.show();
}

void aDCaller::ozelKapatildi() {
    countdown_.stop();
    backup_.stop();
    ozelreklam.hide();
    settings().set(key::reklam, 0);
    count(&P::ozelkapatildi);
    run(fetchOwnAdvert());
}

void aDCaller::ozelTiklandi() {
    count(&P::ozeltiklandi);
    platform().device.openBrowser(reklamSonLink);
}

}  // namespace tembarol
