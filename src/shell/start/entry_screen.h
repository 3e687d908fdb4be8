#pragma once

#include "engine/ui/widget.h"

namespace tembarol {

/// The language the player picked in this run. The start-up that the picker sets off writes it in place of "tr";
/// a new launch begins without one, so it is "tr" again.
struct ChosenLanguage {
    std::string code;  ///< Empty: none picked.
};

/// The entry screen, where every launch begins: it writes the start-up defaults, registers for push messages and
/// signs the device in, or lets the player go on as a guest when there is no network. A device that belongs to no
/// account stays here, with the ways to register, to reset a password, to read about the app and to ask for help.
class anaekranScript : public Behaviour {
public:
    /// The guest's name while offline.
    static constexpr std::string_view offlineName = "Çevrimdışı";

    ui::Widget t1, t2, t3;  ///< Filled from the language file once the sign-in begins.
    ui::Widget signingIn;   ///< Shown while the sign-in is under way.
    ui::Widget noAccount;   ///< The offers for a device without an account.

    void onStart() override;

    // Buttons.
    void kayitSayfasi();  ///< Registration.
    void sifreislem();    ///< Password reset.
    void bilgigoster();   ///< About the app.
    void whatsappAC();    ///< The support page, in the browser.

private:
    void writeDefaults();
    /// Signs the device in, and on to the loading screen if it belongs to an account.
    Sequence uidkontrol();
    /// Takes today's date.
    void tarih2();
    /// Goes on as a guest.
    void cevrimdisi();
    void showNoAccount();

    std::string token_;  ///< The push token, once one has arrived in this run.
    std::string today_;  ///< "dd.MM.yyyy".
};

/// Lays out the scene "anaekran".
void buildEntryScene(Scene& scene);

}  // namespace tembarol
