/*
 * Builds and runs four information and support pages. Each builder creates the layout, attaches a
 * controller and stores the widgets in its fields; the controller's onStart then connects the
 * buttons to scene changes or to pages opened in the browser, whose addresses come from the
 * platform. The help and contact pages fill in their translated texts in a coroutine named diller,
 * which runs beside the rest of onStart. The contact form holds the most state: a check code,
 * copies of both fields' texts, the result messages and a flag that ends sending after one
 * success.
 */
#include "account/help_pages.h"

#include "account/form.h"
#include "look/look.h"
#include "shell/kept_objects.h"
#include "shell/net/request.h"
#include "shell/text/diller.h"

namespace tembarol::account {
namespace {

using namespace look;

}  // namespace

void buildHelpScene(Scene& scene) {
    const Screen frame = accountScreen(scene, "Yardım");
    auto& help = frame.canvas.object().attach<SupportLinksScreen>();
    help.geri = frame.back;
    const ui::Widget panel = card(frame.canvas, "Panel").sides(margin).top(topBarHeight).bottom(560).padding(48);
    // Stays empty until diller has read the help text from its file. The text sits in a scroll
    // view and grows with its content, so its length does not matter to the layout.
    help.t1 = panel.scrollView("Scroll").content().column().label("t1", "", type::body.left()).fitHeight();

    const ui::Widget links = frame.canvas.group("Links").sides(margin).bottom(60).height(460).column(22);
    help.whatsappBtn = button(links, "whatsappAC", "Destek Hattı", "chat", palette::green);
    const ui::Widget row1 = links.group("Row1").height(132).row(22);
    help.instagramBtn = button(row1, "instagram", "Sosyal Medya", "heart", palette::pink).weight(1);
    help.websitesiBtn = button(row1, "websitesi", "Web Sitesi", "globe", palette::sky).weight(1);
    const ui::Widget row2 = links.group("Row2").height(132).row(22);
    help.telegramgrupBtn = button(row2, "telegramgrup", "Sohbet Grubu", "friends", palette::violet).weight(1);
    help.telegramkanalBtn = button(row2, "telegramkanal", "Duyurular", "news", palette::orange).weight(1);
}

void SupportLinksScreen::onStart() {
    // Starts the loading and goes on at once, so the buttons below are connected without waiting
    // for the text.
    run(diller());
    geri.onClick(*this, &SupportLinksScreen::geriDon);
    whatsappBtn.onClick(*this, &SupportLinksScreen::whatsappAC);
    instagramBtn.onClick(*this, &SupportLinksScreen::instagram);
    websitesiBtn.onClick(*this, &SupportLinksScreen::websitesi);
    telegramgrupBtn.onClick(*this, &SupportLinksScreen::telegramgrup);
    telegramkanalBtn.onClick(*this, &SupportLinksScreen::telegramkanal);
}

Sequence SupportLinksScreen::diller() {
    co_await seconds(0);
    const std::string path = textPath(TextFolder::Destek, language(settings()));
    // An empty path skips the read. That case and a file without readable content both end as an
    // empty label, so the page and its links work without the text.
    const auto text = path.empty() ? std::nullopt : platform().files.readContent(path);
    t1.setText(text.value_or(""));
}

void SupportLinksScreen::geriDon() {
    scene().load("AnaProfil");
}
void SupportLinksScreen::whatsappAC() {
    platform().device.openBrowser(platform().addresses.support_page);
}
void SupportLinksScreen::instagram() {
    platform().device.openBrowser(platform().addresses.social_page);
}
void SupportLinksScreen::websitesi() {
    platform().device.openBrowser(platform().addresses.web_site);
}
void SupportLinksScreen::telegramgrup() {
    platform().device.openBrowser(platform().addresses.group_page);
}
void SupportLinksScreen::telegramkanal() {
    platform().device.openBrowser(platform().addresses.channel_page);
}

void buildContactScene(Scene& scene) {
    // The member pointer tells formScreen which field takes the back button. `form` is a reference
    // to the attached controller, so the assignments below reach the real object although the
    // binding is const.
    const auto [frame, form] = formScreen(scene, "Bize Ulaş", "geri", &ContactMessageForm::geri);
    form.t1 = frame.title;
    const ui::Widget card = frame.card;

    form.t2 = caption(card, "t2", "Konu");
    form.konu = inputField(card, "konu", "", "edit", {.maxLength = 80});
    form.t3 = caption(card, "t3", "Mesajın");
    form.mesaj = inputField(card, "mesaj", "", "", {.multiLine = true, .maxLength = 1000});
    const CheckCodeRow check = checkCodeRow(card, "t4", "Güvenlik Kodu");
    form.t4 = check.caption;
    form.kod = check.shown;
    form.guvenlik = check.typed;
    form.sonuc = message(card, "sonuc");
    form.guestHint = whyOff(card, "GuestHint", "Mesaj göndermek için giriş yapmalısın.");
    form.offlineHint = whyOff(card, "OfflineHint", "Mesaj göndermek için internet bağlantısı gerekiyor.");
    // One button under two names: t5 is the one diller labels, gonder the one that gets clicked,
    // hidden and switched off. The pairs t6 with canliDestekBtn and t7 with whatsapp work the same
    // way.
    form.t5 = form.gonder = button(card, "gonder", "Gönder", "send", palette::green);

    const ui::Widget links = card.group("Links").height(132).row(20);
    form.t6 = form.canliDestekBtn = button(links, "CanliDestek", "Canlı Destek", "chat", palette::sky).weight(1);
    form.t7 = form.whatsapp = button(links, "whatsapp", "Destek", "phone", palette::violet).weight(1);
    form.instagram = iconButton(links, "instagram", "heart", palette::pink);
}

void ContactMessageForm::onStart() {
    run(diller());
    // The box shows the code and yenikod keeps it for the comparison in gonderislem. Whenever a
    // new code is drawn, both must change together.
    yenikod = showNewCheckCode(*this, kod);
    gonder.onClick(*this, &ContactMessageForm::gonderartik);
    geri.onClick(*this, &ContactMessageForm::geriDon);
    whatsapp.onClick(*this, &ContactMessageForm::whatsappAC);
    instagram.onClick(*this, &ContactMessageForm::instagramAC);
    canliDestekBtn.onClick(*this, &ContactMessageForm::CanliDestek);
    gelenDegisken = userId(*this);
    // The handlers ignore the text they are given and write back the copy that update took last.
    konu.as<ui::InputField>().editEnded.add(*this, [this](const std::string&) { EndEdit(); });
    mesaj.as<ui::InputField>().editEnded.add(*this, [this](const std::string&) { EndEdit2(); });
    // Id 0 stands for a guest. Just one hint appears, and the guest one wins: a guest without a
    // connection is told to log in, while a player with id 12 and no connection sees the offline
    // hint.
    if (!online(*this) || gelenDegisken == 0) {
        gonder.setInteractable(false);
        (gelenDegisken == 0 ? guestHint : offlineHint).show();
    }
}

// Takes a copy of both fields in each frame, for EndEdit and EndEdit2 to restore. Text that the
// program sets, such as the clearing after a send, enters the copies at the next update.
void ContactMessageForm::update() {
    oldEditText = konu.text();
    oldEditText2 = mesaj.text();
    if (backKeyHeld(*this)) geriDon();
}

Sequence ContactMessageForm::diller() {
    co_await seconds(0);
    const Fields& text = contentText(*this);
    fillLabels(text, {{t1, line::contactTitle},
                      {t2, line::subject},
                      {t3, line::message},
                      {t4, line::checkCode},
                      {t5, line::send},
                      {t6, line::liveSupport},
                      {t7, line::support}});
    // These four messages are kept as members because gonderislem needs them later, at the moment
    // a check fails or a reply arrives. Until this point has run they are empty.
    bos = text.get(line::contactIncomplete.number);
    basari = text.get(line::messageSent.number);
    guven = text.get(line::wrongCheckCode.number);
    birhata = text.get(line::requestFailed.number);
}

void ContactMessageForm::gonderartik() {
    // A click handler is a plain function, so this one starts the coroutine and returns while the
    // sending goes on.
    run(gonderislem());
}

// Checks in a fixed order: the code, then empty fields, then whether a message has already gone.
// The first failure ends it, so a wrong code together with an empty subject reports only the code.
// No check that fails changes the fields or the code, so the player can correct the entry and
// press again.
Sequence ContactMessageForm::gonderislem() {
    const std::string typed = guvenlik.text();
    gelenDegisken = userId(*this);
    // Compared as text, not as a number: for the code "4821" only exactly "4821" passes, and an
    // empty field counts as a wrong code.
    if (typed != yenikod) {
        sonuc.setText(guven);
        co_return;
    }
    // The conversion works on copies. After a failed send the fields still show what the player
    // wrote, with its own apostrophes.
    const std::string subject = withBackticks(konu.text()), text = withBackticks(mesaj.text());
    if (subject.empty() || text.empty()) {
        sonuc.setText(bos);
        co_return;
    }
    if (yeter == 1) co_return;
    // Hidden before the wait, so that a second tap cannot send the same message while the first is
    // under way. Each path that allows another try has to show the button again.
    gonder.hide();
    const Reply reply = co_await request(*this, Server::Main, "t1a2/mesaj.php")
                            .with("id", gelenDegisken)
                            .with("konu", subject)
                            .with("mesaj", text)
                            .send();
    // A message that did not arrive is no success: the texts stay, and so does the way to send them again.
    if (!reply.ok()) {
        sonuc.setText(birhata);
        gonder.show();
        co_return;
    }
    // After a success the button stays hidden and yeter blocks any further call, so this
    // controller sends one message at most. The new code also makes the one already typed invalid.
    sonuc.setText(basari);
    yenikod = showNewCheckCode(*this, kod);
    konu.setText("");
    mesaj.setText("");
    yeter = 1;
}

void ContactMessageForm::geriDon() {
    scene().load("AnaProfil");
}
void ContactMessageForm::whatsappAC() {
    platform().device.openBrowser(platform().addresses.support_page);
}
void ContactMessageForm::instagramAC() {
    platform().device.openBrowser(platform().addresses.social_page);
}
void ContactMessageForm::CanliDestek() {
    scene().load("CanliDestek");
}
// Puts back the subject as update last saw it, so the field keeps that text however the edit
// ended. It depends on update running while the player types.
void ContactMessageForm::EndEdit() {
    konu.setText(oldEditText);
}
void ContactMessageForm::EndEdit2() {
    mesaj.setText(oldEditText2);
}

void buildAboutScene(Scene& scene) {
    const auto [frame, about] = formScreen(scene, "Tembarol Nedir?", "geri", &AboutScreen::geri);
    popsIn(frame.card.image("Logo", "look/logo").height(200));
    constexpr Point points[] = {
        {"games", "Kırktan fazla mini oyun: bilgi yarışmaları, kelime oyunları, refleks ve bulmaca oyunları."},
        {"star", "Kazandıkça puan topla; her 1000 puan hesabına bir paket olarak işlenir."},
        {"wheel", "Jetonlarınla ödül çarkını çevir, görevleri tamamla, köyünde hasat yap."},
        {"friends", "Arkadaşlarını ekle, skorlarını karşılaştır, düelloda karşılaş."},
        {"wallet", "Bakiyen yeterli olunca telefonunu ve e-postanı doğrulayıp ödeme talebi oluştur."},
    };
    // The array may be local: pointList reads it during this call and makes a string of its own
    // from each text.
    pointList(frame.card, points, palette::violet);
    about.girisBtn = button(frame.card, "girisBtn", "Başlayalım", "play", palette::green);
}

void AboutScreen::onStart() {
    // Both buttons lead to the same place. The loop runs over copies of the widget handles, which
    // still refer to the buttons on the page.
    for (const ui::Widget& way : {geri, girisBtn}) way.onClick(*this, [this] { scene().load("login"); });
}

void buildSupportScene(Scene& scene) {
    const auto [frame, screen] = formScreen(scene, "Destek", "geri", &LoginSupportContactScreen::geri);
    const ui::Widget card = frame.card;
    // Adds the mark, heading and paragraph to the card's column, so the button and the note
    // created afterwards stand below them.
    notice(card, "chat", palette::pink, "Sana nasıl yardım edebiliriz?",
           "Destek ekibimiz her gün 09:00 ile 22:00 arasında yanında. Hesabın, puanların ya da ödemelerinle ilgili "
           "sorunu yaz; en kısa sürede dönelim.");
    screen.whatsapp = button(card, "whatsapp", "Destek Hattına Yaz", "send", palette::green);
    card.label("Note", "Yanıtlarımız mesajlaşma uygulamasından gelir.", type::caption).fitHeight();
}

void LoginSupportContactScreen::update() {
    // Leads to the same scene as the round back button set up in onStart; change the two together.
    if (backKeyHeld(*this)) scene().load("giris");
}

void LoginSupportContactScreen::onStart() {
    geri.onClick(*this, [this] { scene().load("giris"); });
    whatsapp.onClick(*this, [this] { platform().device.openBrowser(platform().addresses.support_chat); });
}

}  // namespace tembarol::account
