#pragma once

#include "engine/scene/scene.h"
#include "shell/adverts/ad_caller.h"

namespace tembarol {

/// Values of the current run. It also carries the friends' best-score overlay.
class DontDestroy : public Behaviour {
public:
    int sayi = 0;              ///< The user id; 0 for a guest.
    int seskontrol = 1;        ///< 1 while sound is on. Screens copy it through `copySoundSwitch`.
    std::string bannerdurumu;  ///< Banner state; "1" for a guest and on the registration screens.
    int bannersayi = 0;
    int kayitsayisi = 4;  ///< Menu visits since the registration prompt was last shown.
    std::string uid;      ///< The device's identifier.
    int oyunaktif = 0;    ///< 1 while the knowledge arena is being played.

    /// Every way back to the main menu or the first scene finds the normal time scale and frame rate.
    void onCreate() override;
};

/// The player's profile, as the server last sent it.
class DontDestroy2 : public Behaviour {
public:
    std::string oyuncuAdi;       ///< Name.
    std::string oyuncuSeviyesi;  ///< Level, "1" to "5".
    std::string tutar;           ///< Balance.
    std::string jetonsayisi;     ///< Tokens.
    int puani = 0;               ///< The last total that a points step computed.
    std::string cekimkontrol;    ///< "0" while withdrawals are closed.
    std::string tarihverisi;     ///< The day of the sign-in.
    int bespuandurum = 0;        ///< Daily bonus: 2 not begun, 0 under way, 1 earned.
};

/// The numbers of lines of the four question files, easiest first.
class DontDestroy3 : public Behaviour {
public:
    int ckolay1 = 0, kolay1 = 0, orta1 = 0, zor1 = 0;

    /// Sets the counts of the files that ship with the app; part of every way of signing in.
    void setQuestionCounts();
};

/// A second interstitial counter, which only the visual memory game keeps. It presents no advert.
class AdGecisRek : public Behaviour {
public:
    int reklamsayisi = 0;
    int reklammiktari = 4;  ///< Its threshold.
    bool reklamdurumu = false;
};

/// Makes whichever of the five kept objects are missing. The app calls it before every scene is built.
void ensureKeptObjects(Scene& scene);
/// Destroys the five, so that the next scene begins with a fresh set.
void destroyKeptObjects(Scene& scene);

/// One of the five: `kept<DontDestroy2>(*this).tutar`.
template <class T>
T& kept(const Behaviour& user) {
    return user.scene().require<T>();
}

/// `DontDestroy::sayi`, the `id` of nearly every request.
int userId(const Behaviour& user);

/// Adds `step` to the advert manager's `reklamsayisi` if that is below the quota `ReklamSayisi`. True when it did.
bool pushInterstitial(const Behaviour& user, int step = 1);

/// Sets the kept objects for playing without an account: user id 0, under that name.
void becomeGuest(const Behaviour& user, std::string name);

/// Leaves for the main menu.
void loadMainMenu(const Behaviour& user);

}  // namespace tembarol
