#pragma once

#include "engine/ui/widget.h"

namespace tembarol::account {

/// The help text of the player's language, and five links to outside pages.
class SupportLinksScreen : public Behaviour {
public:
    ui::Widget t1;  ///< The help text.
    ui::Widget geri;
    ui::Widget whatsappBtn, instagramBtn, websitesiBtn, telegramgrupBtn, telegramkanalBtn;

    void onStart() override;

    void geriDon();
    void whatsappAC();
    void instagram();
    void websitesi();
    void telegramgrup();
    void telegramkanal();

private:
    Sequence diller();
};

/// One message to the support team per visit, sent once the check code on the page has been typed back.
class ContactMessageForm : public Behaviour {
public:
    ui::Widget konu, mesaj;  ///< Subject and message.
    ui::Widget guvenlik;     ///< Where the check code is typed.
    ui::Widget kod;          ///< Shows the check code.
    ui::Widget sonuc, gonder, geri, whatsapp, instagram, canliDestekBtn;
    ui::Widget guestHint, offlineHint;  ///< Why the send button is off.
    ui::Widget t1, t2, t3, t4, t5, t6, t7;

    void onStart() override;
    void update() override;

    const std::string& checkCode() const { return yenikod; }

    void gonderartik();
    void geriDon();
    void whatsappAC();
    void instagramAC();
    void CanliDestek();
    void EndEdit();
    void EndEdit2();

private:
    Sequence diller();
    Sequence gonderislem();

    std::string yenikod, oldEditText, oldEditText2;
    std::string bos, basari, guven, birhata;
    int gelenDegisken = 0;
    int yeter = 0;  ///< 1 once a message has gone on this visit.
};

/// The page about the app that the entry screen and the login lead to.
class AboutScreen : public Behaviour {
public:
    ui::Widget geri, girisBtn;

    void onStart() override;
};

/// The support page of the login: a button opens a chat with the support line in a messaging app.
class LoginSupportContactScreen : public Behaviour {
public:
    ui::Widget geri, whatsapp;

    void onStart() override;
    void update() override;
};

/// Lay out the scenes "BilgiSayfasi", "destek", "bilgi2" and "CanliDestek".
void buildHelpScene(Scene& scene);
void buildContactScene(Scene& scene);
void buildAboutScene(Scene& scene);
void buildSupportScene(Scene& scene);

}  // namespace tembarol::account
