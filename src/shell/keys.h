#pragma once

#include "platform/settings.h"

/// The settings that the shell writes or reads. A game or screen declares its own keys beside its own code.
namespace tembarol::key {

// Written at every launch.
inline constexpr TextKey dil{"dil"};            ///< Language code; read it with `language()`.
inline constexpr TextKey platform{"platform"};  ///< "android"; the screens also know "ios" and "almanya".
inline constexpr IntKey surum{"surum"};         ///< Which field of the user record holds the required version.
inline constexpr IntKey versiyon{"versiyon"};   ///< The app's version.
inline constexpr TextKey link{"link"};          ///< The download page.
inline constexpr TextKey link2{"link2"};  ///< The download page outside Android and Turkey; the app never writes it.
inline constexpr IntKey bird{"bird"};
inline constexpr TextKey yardim{"yardim"};  ///< "1" once the first-visit help has been closed.

// The account.
inline constexpr TextKey uid{"uid"};                ///< The device's identifier.
inline constexpr TextKey token{"token"};            ///< The push token.
inline constexpr TextKey avatar{"avatar"};          ///< Avatar number.
inline constexpr TextKey hesapOnayi{"hesapOnayi"};  ///< Account state; "1" when the e-mail address is verified.
inline constexpr TextKey telefon{"telefon"};        ///< "1" when the phone number is verified.
inline constexpr IntKey vipOyuncu{"vipOyuncu"};     ///< 1 for a VIP.

// Points.
inline constexpr IntKey bespuan{"bespuan"};          ///< The daily bonus: 5, or 10 or 15 on event days.
inline constexpr IntKey extrapuan{"extrapuan"};      ///< Points of one rewarded advert.
inline constexpr IntKey gunlukGorev{"gunlukGorev"};  ///< Wins today.
inline constexpr IntKey reklamYedek{"reklamYedek"};  ///< Interstitials closed today.
inline constexpr IntKey jetonYedek{"jetonYedek"};    ///< Bundles that the advert manager reported today.

// The friends' best scores.
inline constexpr TextKey aktifoyun{"aktifoyun"};   ///< The overlay key of the game whose scores are wanted.
inline constexpr IntKey skorcek{"skorcek"};        ///< 1 asks for the fetch.
inline constexpr IntKey skorgoster{"skorgoster"};  ///< 1 while the overlay is open.

// Adverts.
inline constexpr IntKey ReklamSayisi{"ReklamSayisi"};    ///< Games per interstitial.
inline constexpr IntKey ciftlikReklam{"ciftlikReklam"};  ///< 1 while a game runs, which holds the interstitial back.
inline constexpr IntKey reklam{"reklam"};                ///< 1 while an advert is on screen.
inline constexpr IntKey casInit{"casInit"};              ///< 1 once the advert service is ready.
inline constexpr TextKey resim{"resim"};                 ///< File name of the own advert's picture.

// The chest, map and race rewards: the flow is running; 1 asks for its advert; 1 once its advert has loaded.
inline constexpr IntKey sandik{"sandik"};
inline constexpr IntKey harita{"harita"};
inline constexpr IntKey yaris{"yaris"};  ///< 1 for a prediction, 2 for a code.
inline constexpr IntKey sandikReklami{"sandikReklami"};
inline constexpr IntKey haritaReklami{"haritaReklami"};
inline constexpr IntKey tahminReklami{"tahminReklami"};
inline constexpr IntKey sandikReklamiHazir{"sandikReklamiHazir"};
inline constexpr IntKey haritaReklamiHazir{"haritaReklamiHazir"};
inline constexpr IntKey yarisTahminHazir{"yarisTahminHazir"};

// The farm.
inline constexpr TextKey ciftlik{"ciftlik"};         ///< "1" when the player owns a village.
inline constexpr FloatKey kar{"kar"};                ///< Profit.
inline constexpr FloatKey zarar{"zarar"};            ///< Loss.
inline constexpr IntKey toplamislem{"toplamislem"};  ///< Transfers made.

// The bot duel's opponent.
inline constexpr TextKey bot{"bot"};
inline constexpr TextKey botseviye{"botseviye"};

}  // namespace tembarol::key
