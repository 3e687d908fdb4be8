/*
 * Lays out and runs the screens that verify an account's phone number and e-mail address. The
 * status screen reads only the stored settings and leads to the other two, which ask the server.
 * The phone screen moves from its number page to its code page and, once the code is accepted, to
 * a closing scene. Each builder fills the widget members that the screen's `onStart` and sequences
 * use, so a new widget has to be set there first.
 */
#include "account/verification_screens.h"

#include "account/form.h"
#include "core/log.h"
#include "look/look.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/net/request.h"
#include "shell/text/design_texts.h"

namespace tembarol::account {
namespace {

using namespace look;

// Both states of a row are built, and the screen's `onStart` decides which one is seen. The
// builder passes these three handles on to the screen.
struct StatusRow {
    ui::Widget verified, unverified, button;
};

/// One of the two rows of the status screen: what is verified, its state in both looks, and the way to verify it.
StatusRow statusRow(ui::Widget card, std::string name, std::string_view iconName, std::string title,
                    std::string buttonName) {
    const ui::Widget row = card.panel(std::move(name), surface::well).fitHeight().column(20).padding(32, 28);
    const ui::Widget head = row.group("Head").height(90).row(24, Align::Start);
    icon(head, "Icon", iconName, palette::violet).size(64);
    head.label("Name", std::move(title), type::heading.left()).weight(1);
    StatusRow parts;
    parts.verified = head.group("Verified").size(300, 80).row(12, Align::End);
    icon(parts.verified, "Icon", "check", palette::green).size(48);
    parts.verified
        .label("Text", "Doğrulandı", type::body.colored(palette::green).with(&TextStyle::bold, true).oneLine())
        .size(230, 60);
    parts.unverified = head.group("Unverified").size(300, 80).row(12, Align::End);
    icon(parts.unverified, "Icon", "warning", palette::orange).size(48);
    parts.unverified
        .label("Text", "Doğrulanmadı", type::body.colored(palette::orange).with(&TextStyle::bold, true).oneLine())
        .size(240, 60);
    parts.button = button(row, std::move(buttonName), "Şimdi Doğrula", "shield", palette::sky);
    return parts;
}

}  // namespace

void buildVerificationStatusScene(Scene& scene) {
    const auto [frame, screen] =
        formScreen(scene, "Hesap Doğrulama", "geriDon", &AccountVerificationStatusScreen::geriBtn);
    frame.card
        .label("Note", "Ödeme talebi için telefon numaranın ve e-posta adresinin doğrulanmış olması gerekir.",
               type::caption)
        .fitHeight();
    const StatusRow phone = statusRow(frame.card, "Phone", "phone", "Telefon", "telBtn");
    const StatusRow email = statusRow(frame.card, "Email", "mail", "E-posta", "onayBtn");
    // `onStart` shows, hides and binds through these members, so the phone and e-mail parts must
    // not be swapped here.
    screen.tel1 = phone.verified, screen.tel2 = phone.unverified, screen.telBtn = phone.button;
    screen.email1 = email.verified, screen.email2 = email.unverified, screen.onayBtn = email.button;
}

void AccountVerificationStatusScreen::onStart() {
    // Only the exact text "1" counts as verified; any other value shows the unverified look and
    // the button. With "1" for the phone and "0" for the e-mail, `tel1`, `email2` and `onayBtn`
    // are shown and `telBtn` is hidden.
    const bool phone = settings().get(key::telefon) == "1";
    tel1.show(phone), tel2.show(!phone), telBtn.show(!phone);
    const bool email = settings().get(key::hesapOnayi) == "1";
    email1.show(email), email2.show(!email), onayBtn.show(!email);
    geriBtn.onClick(*this, &AccountVerificationStatusScreen::geriDon);
    telBtn.onClick(*this, &AccountVerificationStatusScreen::telefon);
    onayBtn.onClick(*this, &AccountVerificationStatusScreen::emailDogrula);
}

void AccountVerificationStatusScreen::geriDon() {
    scene().load("AnaProfil");
}

void AccountVerificationStatusScreen::emailDogrula() {
    scene().load("MailDogrulama");
}

void AccountVerificationStatusScreen::telefon() {
    scene().load("TelefonKontrol");
}

void buildEmailLinkScene(Scene& scene) {
    const auto [frame, screen] =
        formScreen(scene, "E-posta Doğrulama", "geriDon", &EmailVerificationLinkScreen::geriDonBtn);
    mark(frame.card, "mail", palette::sky, 160);
    // This text is what remains when the screen opens offline, since no request is then made;
    // otherwise the outcome replaces it.
    screen.sonuc =
        frame.card.label("acik", "Doğrulama bağlantısını göndermek için internet bağlantısı gerekiyor.", type::body)
            .fitHeight();
    frame.card.label("Note", "Bağlantıyı açtığında e-posta adresin doğrulanır.", type::caption).fitHeight();
}

void EmailVerificationLinkScreen::onStart() {
    geriDonBtn.onClick(*this, [this] { scene().load("AnaProfil"); });
    // Opening the scene is what asks for the link, so each visit while online sends another
    // request.
    if (online(*this)) run(kontrolEt());
}

void EmailVerificationLinkScreen::update() {
    // The key and the on-screen button lead to different scenes: the button loads "AnaProfil".
    if (backKeyHeld(*this)) scene().load("ayarlar");
}

Sequence EmailVerificationLinkScreen::kontrolEt() {
    gelenDegisken = userId(*this);
    // The field called "email" carries the user's id, not an address.
    const Reply reply =
        co_await request(*this, Server::Main, "test/dogrulamalinki.php").with("email", gelenDegisken).send();
    // A failed request and an empty body both become an empty answer, which ends in the `failed`
    // text below. Only "1" gives `sent`.
    const std::string answer = reply.ok() && !reply.body().empty() ? reply.strippedText() : "";
    log::info("Sonuç : {}", answer);
    sonuc.setText(designText(*this, answer == "1" ? sent : failed));
}

void buildPhoneVerificationScene(Scene& scene) {
    const auto [frame, screen] = formScreen(scene, "Telefon Doğrulama", "geri", &PhoneVerificationScreen::geriBtn);
    mark(frame.card, "phone", palette::green, 140);

    screen.ilksayfa = frame.card.group("ilksayfa").fitHeight().column(22);
    screen.ilksayfa.label("Text", "Numarana bir doğrulama kodu göndereceğiz.", type::body).fitHeight();
    caption(screen.ilksayfa, "Caption", "Telefon Numaran");
    // The hint's spaced form is 14 characters long and fits the limit of 16. Unlike the code
    // field, this one does not ask for digits only, so the spaces can be typed.
    screen.telefonText = inputField(screen.ilksayfa, "telefonText", "05xx xxx xx xx", "phone", {.maxLength = 16});
    screen.sonuc = message(screen.ilksayfa, "sonuc");
    screen.gonderBtn = button(screen.ilksayfa, "KoduGonder", "Kodu Gönder", "send", palette::green);

    // Both pages live in the same card. This one starts hidden, and `KoduGonder` swaps the two
    // once the server accepts the number.
    screen.ikincisayfa = frame.card.group("ikincisayfa").fitHeight().column(22).hide();
    screen.ikincisayfa.label("Text", "Telefonuna gelen kodu yaz.", type::body).fitHeight();
    caption(screen.ikincisayfa, "Caption", "Doğrulama Kodu");
    screen.kodText = inputField(screen.ikincisayfa, "kodText", "", "key", {.digitsOnly = true, .maxLength = 8});
    screen.sonuc2 = message(screen.ikincisayfa, "sonuc2");
    screen.onayBtn = button(screen.ikincisayfa, "OnayGonder", "Onayla", "check", palette::green);
}

void PhoneVerificationScreen::onStart() {
    gonderBtn.onClick(*this, &PhoneVerificationScreen::KoduGonder);
    onayBtn.onClick(*this, &PhoneVerificationScreen::OnayGonder);
    geriBtn.onClick(*this, [this] { scene().load("dogrulama"); });
}

Sequence PhoneVerificationScreen::KoduGonder() {
    telefon = telefonText.text();
    gelenDegisken = userId(*this);
    const Reply reply = co_await request(*this, Server::Main, "t1a2/telefon.php")
                            .with("telefon", telefon)
                            .with("id", gelenDegisken)
                            .send();
    // When the request fails, the page and its message stay as they are and the button can be
    // pressed again.
    if (!reply.ok()) co_return;
    const Fields fields = reply.strippedList();
    // The first field is both the message and the status. It is shown first, so any answer other
    // than the exact word below stays on the number's page as the explanation.
    sonuc.setText(fields[0]);
    if (fields[0] != "onaylandı") co_return;
    ilksayfa.hide();
    ikincisayfa.show();
    // Clears the status word, which would otherwise still stand on the hidden first page.
    sonuc.setText("");
    // A server that cannot send a text message says where the code is.
    sonuc2.setText(fields.get(1));
}

Sequence PhoneVerificationScreen::OnayGonder() {
    kod = kodText.text();
    gelenDegisken = userId(*this);
    // The code goes with the user's id; the phone number is not sent a second time.
    const Reply reply =
        co_await request(*this, Server::Main, "t1a2/telefononay.php").with("kod", kod).with("id", gelenDegisken).send();
    if (!reply.ok()) co_return;
    const Fields fields = reply.strippedList();
    sonuc2.setText(fields[0]);
    // Any other answer keeps the player on the code page with the server's message. The stored
    // `key::telefon` is not changed here, so the status screen does not follow from this step
    // alone.
    if (fields[0] == "başarılı") scene().load("TelefonOnayi");
}

void buildPhoneVerifiedScene(Scene& scene) {
    const FormScreen frame = formScreen(scene, "Telefon Doğrulandı", "geri");
    notice(frame.card, "check", palette::green, "Telefon numaran doğrulandı!",
           "Artık ödeme taleplerinde bu numara kullanılacak. Ana menüye dönünce durumun güncellenir.");
    const ui::Widget home = button(frame.card, "AnaMenu", "Ana Menüye Dön", "home", palette::violet);
    // This scene has no behaviour of its own, so the builder binds both buttons itself. The
    // handlers hold `scene` by reference, which therefore has to outlive them.
    for (const ui::Widget& way : {home, frame.back}) way.onClick([&scene] { scene.load("AnaProfil"); });
}

}  // namespace tembarol::account
