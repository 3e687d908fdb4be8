#pragma once

#include "engine/ui/widget.h"

namespace tembarol::account {

/// A new account: a user name, a password and an e-mail address, which the server accepts or answers with a reason.
/// After a success the login opens seven seconds later.
class RegistrationScreen : public Behaviour {
public:
    ui::Widget kayitBtn;     ///< Sends the registration.
    ui::Widget geriTusu;     ///< Back to the login.
    ui::Widget goz;          ///< Shows or hides the password.
    ui::Widget kontrolText;  ///< Status and result messages.
    ui::Widget useridbox, passwordbox, emailbox;
    ui::Widget t1, t2, t3, t4, t5;  ///< Captions and the hints, filled from the language file.

    void onStart() override;
    /// Keeps what each field held in the last frame, which ending an edit puts back, and leaves on the back key.
    void update() override;

private:
    struct Texts {
        std::string kontrole, bos, baska, mail, basarisiz, basarili, gecersiz, gecersiz2, hata;
    };

    Sequence loadTexts();
    Sequence kontrol();
    /// The password toggle; the first press shows it in clear.
    void sifregoster();

    Texts texts_;
    std::string userID, password, email, uid;
    std::string oldEditText, oldEditText2, oldEditText3;
    bool suan = false;  ///< The password is shown in clear.
};

/// Lays out the scene "YeniKayit", also called "kayit".
void buildRegistrationScene(Scene& scene);

}  // namespace tembarol::account
