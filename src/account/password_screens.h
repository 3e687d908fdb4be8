#pragma once

#include "engine/ui/widget.h"

namespace tembarol::account {

/// Starts a password reset for an e-mail address, once the four-digit check code on the screen has been typed back.
/// Its way back ends the objects kept across screens, so that the login begins with a fresh set.
class PasswordResetScreen : public Behaviour {
public:
    ui::Widget email;     ///< The e-mail address.
    ui::Widget guvenlik;  ///< Where the check code is typed.
    ui::Widget kode;      ///< Shows the check code.
    ui::Widget gonder;    ///< Send.
    ui::Widget geri;      ///< Back.
    ui::Widget sonuc;     ///< Messages.
    ui::Widget t1, t2, t3, t4;

    void onStart() override;
    void update() override;

    const std::string& checkCode() const { return yenikod; }

private:
    Sequence loadTexts();
    /// Draws a new check code and shows it.
    Sequence gonderislem();
    void geriDon();

    std::string yenikod, girilenkod;
    std::string bos, guvenlikkodu, bilgiler, birhata;
};

/// The account settings: the password change, and the ways to deletion, verification, the advert frequency and the
/// language.
class AccountSettingsScreen : public Behaviour {
public:
    ui::Widget sonuc;               ///< Progress and result of a change; hidden between changes.
    ui::Widget kaydet;              ///< Change the password.
    ui::Widget eski, yeni1, yeni2;  ///< The current password, the new one and the new one again.
    ui::Widget geriDonBtn, sil;
    ui::Widget dogrulaBtn, reklamBtn, dilBtn;
    ui::Widget guestHint, offlineHint;  ///< Why the password change and the deletion are off.
    ui::Widget t1, t2, t3, t4, t5, t6, t7, t8, t9;

    void onStart() override;
    void update() override;

    void dogrula();      ///< The verification status.
    void reklamAyari();  ///< The advert frequency.

private:
    Sequence loadTexts();
    Sequence guncelle();

    int gelenDegisken = 0;  ///< The user id.
    std::string eskis, yeni1s, yeni2s;
    std::string birhata, guncelleniyor;
};

/// Lays out the scene "ParolaUnuttum".
void buildPasswordResetScene(Scene& scene);
/// Lays out the scene "ayarlar".
void buildAccountSettingsScene(Scene& scene);

}  // namespace tembarol::account
