/*
 * Runs the password reset and the account settings, two forms whose message texts are loaded a
 * frame after they open. The reset compares the typed check code with the shown one on the device,
 * and only a match with an address leads to a request. The settings form sends the current and new
 * passwords together and displays the server's own answer. It is also the hub for deletion,
 * verification, advert and language scenes.
 */
#include "account/password_screens.h"

#include "account/form.h"
#include "look/look.h"
#include "shell/kept_objects.h"
#include "shell/net/request.h"
#include "shell/text/diller.h"

namespace tembarol::account {
namespace {

using namespace look;

// Applies to the failure text and the server's answer alike in guncelle.
constexpr float secondsShown = 4;

}  // namespace

void buildPasswordResetScene(Scene& scene) {
    const auto [frame, screen] = formScreen(scene, "Şifremi Unuttum", "geri", &PasswordResetScreen::geri);
    const ui::Widget card = frame.card;

    mark(card, "key", palette::orange, 140);
    screen.t4 = card.label("t4", "", type::caption).fitHeight();
    screen.t1 = caption(card, "t1", "E-posta Adresin");
    screen.email = inputField(card, "email", "ornek@eposta.com", "mail");
    // The row yields three widgets with separate uses: onStart draws the code into the shown one,
    // and gonderislem reads the typed one.
    const CheckCodeRow check = checkCodeRow(card, "t2", "Güvenlik Kodu");
    screen.t2 = check.caption;
    screen.kode = check.shown;
    screen.guvenlik = check.typed;
    screen.sonuc = message(card, "sonuc");
    screen.t3 = screen.gonder = button(card, "gonder", "Şifremi Sıfırla", "send", palette::green);
}

void PasswordResetScreen::onStart() {
    diller(*this, {{t1, line::resetEmail},
                   {t2, line::resetCheckCode},
                   {t3, line::resetSend},
                   {t4, line::resetHintEmail, "\n\n", line::resetHintCode}});
    run(loadTexts());
    gonder.onClick(*this, &PasswordResetScreen::gonderislem);
    geri.onClick(*this, &PasswordResetScreen::geriDon);
    // The field and the label are set by one call, because gonderislem compares the typed text
    // with this field while the player copies it from the label.
    yenikod = showNewCheckCode(*this, kode);
    DontDestroy& values = kept<DontDestroy>(*this);
    values.bannersayi = 1;
    values.bannerdurumu = "1";
}

// The back key takes the same path as the button, so the kept objects are ended either way.
void PasswordResetScreen::update() {
    if (backKeyHeld(*this)) geriDon();
}

Sequence PasswordResetScreen::loadTexts() {
    co_await nextFrame();
    const Fields& text = contentText(*this);
    bos = text.get(line::emptyField.number);
    guvenlikkodu = text.get(line::wrongCheckCode.number);
    bilgiler = text.get(line::resetSent.number);
    birhata = text.get(line::requestFailed.number);
}

// Checks the code first, then the address, and sends only when both pass. The code is compared as
// text, so a leading zero counts: "42" does not match "0042". A wrong code or a missing address
// leaves the shown code valid for another try.
Sequence PasswordResetScreen::gonderislem() {
    girilenkod = guvenlik.text();
    if (girilenkod != yenikod) {
        sonuc.setText(guvenlikkodu);
        co_return;
    }
    const std::string address = withBackticks(email.text());
    if (address.empty()) {
        sonuc.setText(bos);
        co_return;
    }
    const Reply reply = co_await request(*this, Server::Main, "password/index.php").with("email", address).send();
    // A request that never reached its end is no success; the code stays for another try.
    if (!reply.ok()) {
        sonuc.setText(birhata);
        co_return;
    }
    // The body of the reply is not read, so every completed request gives this same text.
    sonuc.setText(bilgiler);
    // A completed request uses the code up; sending again means typing the new one.
    yenikod = showNewCheckCode(*this, kode);
}

void PasswordResetScreen::geriDon() {
    // The app makes a fresh set of kept objects before the login is built.
    destroyKeptObjects(scene());
    scene().load("login");
}

void buildAccountSettingsScene(Scene& scene) {
    const auto [frame, screen] = formScreen(scene, "Hesap Ayarları", "geriDon", &AccountSettingsScreen::geriDonBtn);
    const ui::Widget card = frame.card;

    screen.t1 = card.label("t1", "Şifreyi Değiştir", type::heading.left()).height(70);
    screen.t2 = caption(card, "t2", "Mevcut Şifre");
    screen.eski = inputField(card, "eskisifreBox", "", "lock", {.masked = true});
    screen.t3 = caption(card, "t3", "Yeni Şifre");
    screen.yeni1 = inputField(card, "yenisifreBox", "", "key", {.masked = true});
    screen.t4 = caption(card, "t4", "Yeni Şifre");
    screen.yeni2 = inputField(card, "yenisifre2Box", "", "key", {.masked = true});
    // The message line is also t6, so the language file's progress text is already in it when the
    // first change shows it.
    screen.t6 = screen.sonuc = message(card, "sonuc").setText("Güncelleniyor...");
    screen.guestHint = whyOff(card, "GuestHint", "Şifreni değiştirmek ve hesabını silmek için giriş yapmalısın.");
    screen.offlineHint =
        whyOff(card, "OfflineHint", "Şifreni değiştirmek ve hesabını silmek için internet bağlantısı gerekiyor.");
    screen.t5 = screen.kaydet = button(card, "kaydet", "Şifreyi Değiştir", "check", palette::green);

    const ui::Widget more = card.group("More").height(132).row(24);
    screen.t8 = screen.dogrulaBtn = button(more, "dogrula", "Hesabımı Doğrula", "shield", palette::sky).weight(1);
    screen.t9 = screen.reklamBtn = button(more, "reklamAyari", "Reklam Ayarları", "video", palette::violet).weight(1);
    const ui::Widget last = card.group("Last").height(132).row(24);
    screen.dilBtn = button(last, "dil", "Dil / Language", "globe", palette::orange).weight(1);
    screen.t7 = screen.sil = button(last, "sil", "Hesabımı Sil", "trash", palette::red).weight(1);
}

void AccountSettingsScreen::onStart() {
    diller(*this, {{t1, line::changePassword},
                   {t2, line::currentPassword},
                   {t3, line::newPassword},
                   {t4, line::newPassword},
                   {t5, line::changePassword},
                   {t6, line::updating},
                   {t7, line::deleteAccount},
                   {t8, line::verifyAccount},
                   {t9, line::advertSettings}});
    run(loadTexts());
    gelenDegisken = userId(*this);
    sonuc.hide();
    // Both conditions can hold at once. An offline guest then sees the guest hint, since the id is
    // tested first when the hint is chosen. The remaining buttons stay usable in either case.
    if (!online(*this) || gelenDegisken == 0) {
        sil.setInteractable(false);
        kaydet.setInteractable(false);
        // Say why the two buttons are off: a guest has no password, and an offline device can't reach the account.
        (gelenDegisken == 0 ? guestHint : offlineHint).show();
    }
    kaydet.onClick(*this, &AccountSettingsScreen::guncelle);
    geriDonBtn.onClick(*this, [this] { scene().load("AnaProfil"); });
    sil.onClick(*this, [this] { scene().load("HesabimiSil"); });
    dogrulaBtn.onClick(*this, &AccountSettingsScreen::dogrula);
    reklamBtn.onClick(*this, &AccountSettingsScreen::reklamAyari);
    dilBtn.onClick(*this, [this] { scene().load("dil"); });
}

void AccountSettingsScreen::update() {
    if (backKeyHeld(*this)) scene().load("AnaProfil");
}

void AccountSettingsScreen::dogrula() {
    scene().load("dogrulama");
}

void AccountSettingsScreen::reklamAyari() {
    scene().load("AdsSettings");
}

// The progress text is kept as a string as well, because guncelle overwrites the label with the
// server's answer and needs the text to restore it.
Sequence AccountSettingsScreen::loadTexts() {
    co_await nextFrame();
    const Fields& text = contentText(*this);
    birhata = text.get(line::requestFailed.number);
    guncelleniyor = text.get(line::updating.number);
}

// The boxes are read after the one-second pause, so edits made during it are still sent. Both
// entries of the new password go to the server.
Sequence AccountSettingsScreen::guncelle() {
    sonuc.show();
    co_await seconds(1);
    eskis = eski.text();
    yeni1s = yeni1.text();
    yeni2s = yeni2.text();
    const Reply reply = co_await request(*this, Server::Main, "t1a2/kullaniciguncelle.php")
                            .with("id", gelenDegisken)
                            .with("eski", eskis)
                            .with("yeni1", yeni1s)
                            .with("yeni2", yeni2s)
                            .send();
    if (!reply.ok()) {
        // A failed request leaves the three boxes filled, so the player can try again without
        // retyping.
        sonuc.setText(birhata);
        co_await seconds(secondsShown);
        sonuc.hide();
        co_return;
    }
    // A completed reply may hold an acceptance or a refusal; the code doesn't tell them apart, and
    // the boxes are emptied after either.
    sonuc.setText(reply.strippedText());
    co_await seconds(secondsShown);
    sonuc.hide();
    // Restored while the line is hidden, so the next change opens with the progress text and not
    // with the previous answer.
    sonuc.setText(guncelleniyor);
    for (const ui::Widget& field : {eski, yeni1, yeni2}) field.setText("");
}

}  // namespace tembarol::account
