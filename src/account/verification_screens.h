#pragma once

#include "engine/ui/widget.h"

namespace tembarol::account {

/// Whether the phone number and the e-mail address are verified, as the main menu last stored it, with a way to
/// verify each that is not.
class AccountVerificationStatusScreen : public Behaviour {
public:
    ui::Widget tel1, tel2, telBtn;       ///< The phone row verified, unverified, and its button.
    ui::Widget email1, email2, onayBtn;  ///< The same for the e-mail address.
    ui::Widget geriBtn;

    void onStart() override;

    void geriDon();
    void emailDogrula();
    void telefon();
};

/// Asks the server, as it opens, to send the verification link to the account's e-mail address.
class EmailVerificationLinkScreen : public Behaviour {
public:
    // In Turkish; the dictionary holds what other languages show.
    static constexpr std::string_view sent = "E-mail doğrulama linki başarıyla gönderilmiştir.";
    static constexpr std::string_view failed =
        "Bir hata oluştu daha sonra tekrar deneyebilirsiniz veya destek için whatsapp hattımızdan bize yazabilirsiniz.";

    ui::Widget geriDonBtn;
    ui::Widget sonuc;

    void onStart() override;
    /// The back key returns to the account settings.
    void update() override;

private:
    Sequence kontrolEt();

    int gelenDegisken = 0;
};

/// Two pages: the phone number goes to the server, which sends a code; the code typed back verifies the number.
class PhoneVerificationScreen : public Behaviour {
public:
    ui::Widget ilksayfa, ikincisayfa;  ///< The number's page and the code's page.
    ui::Widget telefonText, kodText;
    ui::Widget sonuc, sonuc2;  ///< The message of each page.
    ui::Widget gonderBtn, onayBtn, geriBtn;

    void onStart() override;

    Sequence KoduGonder();
    Sequence OnayGonder();

private:
    std::string telefon, kod;
    int gelenDegisken = 0;
};

/// Lays out the scene "dogrulama", also called "HesapDogrulama".
void buildVerificationStatusScene(Scene& scene);
/// Lays out the scene "MailDogrulama".
void buildEmailLinkScene(Scene& scene);
/// Lays out the scene "TelefonKontrol".
void buildPhoneVerificationScene(Scene& scene);
/// Lays out the scene "TelefonOnayi": the number is verified.
void buildPhoneVerifiedScene(Scene& scene);

}  // namespace tembarol::account
