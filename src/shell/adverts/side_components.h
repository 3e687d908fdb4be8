#pragma once

#include <array>

#include "engine/ui/widget.h"

namespace tembarol {

/// Tells the advert manager, through the setting `casInit`, that the advert service is ready.
class AdSdkInitFlag : public Behaviour {
public:
    void onStart() override;
    /// The service is ready: the app-open advert may load.
    void KontrolEt();
};

/// Shows the promotional picture of the player's language, fetched from the server, in its own picture.
class PromoBannerImageLoader : public Behaviour {
public:
    std::string resimURL;  ///< The picture's address.
    ui::Widget rawImage;   ///< Where it shows; the object's own widget unless set.

    void onStart() override;
};

/// Takes the banner state of the run for the screen that carries it.
class BannerAdStateHolder : public Behaviour {
public:
    std::string bannerkontrol;  ///< `DontDestroy::bannerdurumu` as it was when the screen started.

    void onStart() override;
};

/// The screen "AdsSettings", where the player chooses how many games pass between two interstitials.
class AdFrequencySettingScreen : public Behaviour {
public:
    /// The choices it offers.
    static constexpr std::array<int, 6> choices{2, 3, 4, 5, 6, 8};

    ui::Widget yazi;   ///< The current setting.
    ui::Widget sonuc;  ///< The confirmation of a choice.

    void onStart() override;
    /// Sets the number of games per interstitial.
    void reklamAta(int sayi);
    void geriDon();

private:
    friend void buildAdsSettingsScene(Scene& scene);
    /// Marks the button of the current choice.
    void markChoice(int sayi);
    std::vector<std::pair<int, ui::Widget>> buttons_;
};

/// Lays out the scene "AdsSettings".
void buildAdsSettingsScene(Scene& scene);

/// A card with the promotional picture that opens the app's own advert when tapped.
ui::Widget promoBanner(ui::Widget parent, std::string name = "Promo");

}  // namespace tembarol
