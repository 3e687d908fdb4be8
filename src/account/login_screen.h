#pragma once

#include "engine/ui/widget.h"
#include "shell/player_file.h"

namespace tembarol::account {

/// The login: a user name and a password are checked by the server, and on success the player file is rebuilt from
/// the old one and the reply, and the main menu opens. A guest may go on without any request.
class LoginScreen : public Behaviour {
public:
    ui::Widget girisBtn;        ///< Log in.
    ui::Widget nasil;           ///< About the app.
    ui::Widget KayitOl;         ///< Registration.
    ui::Widget cevrimdisiBtn;   ///< Go on offline, as a guest.
    ui::Widget sifremiunuttum;  ///< Password reset.
    ui::Widget whatsapp;        ///< The support page, in the browser.
    ui::Widget geri;            ///< Back to the main menu.
    ui::Widget sonuc;           ///< Status and result messages.
    ui::Widget goster;          ///< The number of the current automatic retry.
    ui::Widget userIDBox, passwordBox;
    ui::Widget t1, t2, t3, t4, t5, t6, t7;  ///< Captions, filled from the language file.

    void onStart() override;

    /// Opens the privacy page in the browser.
    void GizlilikAc();

private:
    struct Texts {
        std::string birhata, guncel, bos, yanlis, yavas, basarili, engel, bakimda, offline, kontrole, farkli;
    };

    Sequence loadTexts();
    /// The login button: shows that the check runs, and sends the request a second later.
    Sequence kontrol();
    Sequence girisKontrol();
    /// Acts on a status other than success.
    void answer(const std::string& status);
    /// The automatic retry after an empty status.
    Sequence retry();
    void failed();
    /// Empties the message four seconds from now.
    void textKapat();
    void cevrimdisi();

    Texts texts_;
    std::string KullaniciAdi, Sifre, udi;
    int a = 0;                 ///< Automatic retries so far.
    std::string veri23;        ///< The day the screen opened, "dd.MM.yyyy".
    int gonderilecekSayi = 0;  ///< The user id of the reply.
};

/// Lays out the scene "login", also called "giris".
void buildLoginScene(Scene& scene);

}  // namespace tembarol::account
