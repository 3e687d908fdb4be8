#pragma once

#include <array>
#include <memory>

#include "engine/ui/widget.h"
#include "platform/adverts.h"
#include "platform/settings.h"
#include "shell/net/request.h"
#include "shell/player_data.h"

namespace tembarol {

/// The advert manager, one of the kept objects, which lives as long as the app. Every frame it presents the
/// interstitial once enough games have been played and none is being played, and the rewarded adverts that screens
/// ask for. It counts every advert event in the player file, credits the points of watched adverts and banks them in
/// bundles, and shows the app's own full-screen advert.
///
/// Other screens never call it: they read and write these three fields.
class aDCaller : public Behaviour {
public:
    int reklamsayisi = 0;  ///< The interstitial counter; raise it with `pushInterstitial`.
    int odulgoster = 0;    ///< Set it to 1 to have the rewarded advert presented.
    int oduldurum = 0;     ///< 1 while a rewarded advert is loaded and can be offered.

    /// The interstitial's threshold: the setting `ReklamSayisi`, copied at the end of every frame.
    int reklammiktari = 1;
    int gecisdurum = 0;  ///< 1 while an interstitial is loaded.
    int appOpen = 0;     ///< 1 once the app-open advert has been asked to load.

    // Points of one closed interstitial by level 1 to 5, on Android and on iOS; 0 until the table has arrived.
    std::array<int, 5> a{}, i{};

    std::string reklamSonLink;  ///< Where the own advert leads.
    std::string veri3;          ///< The last bundle reply, stripped.
    float geriSayimSuresi = 5;  ///< Seconds before the own advert can be closed.
    float kalanSure = 0;        ///< Seconds left of that.

    // On the manager's own canvas, over every screen.
    ui::Widget ozelreklam;  ///< The own advert.
    ui::Widget rawImage;    ///< Its picture.
    ui::Widget kapat;       ///< Its close button, once the countdown is over.
    ui::Widget cancel;      ///< The countdown ring, while it runs.
    ui::Widget zamanText;   ///< Seconds left.
    ui::Widget bekle;       ///< Shown while a bundle is reported.
    /// Marks of the advert state, in a strip that stays hidden.
    ui::Widget yesil2, kirmizi2, yuklemesayisi, reklambilgisi;

    /// Opens the own advert; offline it does nothing.
    void ozelAcildi();
    void ozelKapatildi();
    /// Counts the click and opens the advert's page.
    void ozelTiklandi();
    /// Lets the next frame present a loaded interstitial.
    void reklamGoster();

    void onCreate() override;
    void update() override;
    /// Takes its canvas along, so that a new manager starts with a clean screen.
    void onDestroy() override;

private:
    enum class Kind { Banner, Odullu, Gecis };  ///< Banner, general rewarded, interstitial.
    struct Wiring;

    /// Counts every event of the advert in the player file and runs its handler.
    void wire(Advert& advert, Kind kind);
    void wireReward(Advert& advert, const IntKey& ready, void (aDCaller::*granted)());
    /// Raises an advert counter, online only.
    void count(Counter counter);

    // Handlers of the advert events that do more than count.
    void bannerYuklendi();  ///< Shows the banner.
    void odulYuklendi();
    void odulAcildi();
    void odulYuklenirkenHata();
    void odulKapatildi();
    void odulIzlendi();
    void gecisYuklendi();
    void gecisAcildi();
    void gecisYuklenirkenHata();
    void gecisKapatildi();  ///< Credits the interstitial's points.
    void gecisIzlendi();
    void appReklam();  ///< Shows the app-open advert once it has loaded.
    void appReklamHata();

    // Credits.
    Sequence puancek();
    void gecisReklamPuani();
    void puanver();
    void odulVerildi();
    /// Adds `points` to the pending points, and banks a bundle when they reach it.
    void credit(int points, bool withLevelAndBonus);
    Sequence puanona();

    // Follow-up scenes of the chest, map and race rewards.
    void kodSayfasi();
    void haritaSayfasi();
    void tahminSayfasi();
    /// Marks the chest, map and race offers again once the entry screen has cleared them.
    Sequence restoreOffers();

    // The own advert.
    void buildOwnAdvert(ui::Widget canvas);
    Sequence fetchOwnAdvert();
    Sequence countDown();
    Sequence backupTimer();
    void allowClosing();

    std::unique_ptr<Advert> bunnerOBJ, interOBJ, RewOBJ, sandikReward, haritaReward, yarisReward, appAds;
    ui::Widget canvas_;
    int loads_ = 0;  ///< Interstitials loaded in this run.
    Job countdown_, backup_;
};

}  // namespace tembarol
