/*
 * Shows texts fetched from the network on three pages: news, notifications and horoscopes. The
 * builders create the layout and hand the widgets to the controllers, whose coroutines send a
 * request and put either the answer or an error text into a label. News loads once when the page
 * starts, and the horoscope loads each time a sign is picked. Notifications run two coroutines
 * side by side, one for the language and one for the server, which meet in fromServer_. The news
 * and horoscope pages also call pushInterstitial repeatedly while they are open.
 */
#include "account/info_pages.h"

#include "account/form.h"
#include "account/horoscope_text.h"
#include "look/look.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/net/request.h"
#include "shell/text/content_text.h"
#include "shell/text/design_texts.h"

namespace tembarol::account {
namespace {

using namespace look;

constexpr float pushPeriod = 10;
// For these language codes the notifications page shows its label t3 instead of t2.
constexpr std::string_view plainFontCodes[] = {"in", "cn", "ja", "kr", "th"};

// `name` is the panel's name, the key that sec searches for and the end of the picture name, as in
// "sign_koc". `title` is the Turkish text on the button, which sec passes through designText for
// the heading.
struct Sign {
    std::string_view name, title;
    Color color;
};
// The order matters: sec uses a sign's position here as its index into the platform's horoscope
// addresses. "koc" takes entry 0 and "balik" entry 11, so a sign moved or added here needs the
// same change there.
constexpr Sign signs[] = {
    {"koc", "Koç", palette::red},          {"boga", "Boğa", palette::green},
    {"ikizler", "İkizler", palette::gold}, {"yengec", "Yengeç", palette::sky},
    {"aslan", "Aslan", palette::orange},   {"basak", "Başak", palette::green},
    {"terazi", "Terazi", palette::pink},   {"akrep", "Akrep", palette::violet},
    {"yay", "Yay", palette::orange},       {"oglak", "Oğlak", palette::night.lighter(0.3f)},
    {"kova", "Kova", palette::sky},        {"balik", "Balık", palette::violet},
};

/// A card under the title, headed by its mark, whose text scrolls.
ui::Widget textCard(ui::Widget canvas, std::string_view markIcon, Color markColor, std::string name, std::string text,
                    const TextStyle& style) {
    const ui::Widget frame = card(canvas, "Panel").sides(margin).top(topBarHeight).bottom(margin + 30).padding(48);
    mark(frame, markIcon, markColor, 120).top(0);
    // The scroll area starts at 150, which clears the mark of 120 at the top by 30 units.
    return frame.scrollView("Scroll")
        .top(150)
        .content()
        .column()
        .label(std::move(name), std::move(text), style)
        .fitHeight();
}

}  // namespace

void buildNewsScene(Scene& scene) {
    const Screen frame = accountScreen(scene, "Gündem");
    auto& news = frame.canvas.object().attach<NewsBoardScreen>();
    news.geri = frame.back;
    news.sonuc = textCard(frame.canvas, "news", palette::sky, "sonuc", "Yükleniyor...", type::body.left());
}

void NewsBoardScreen::onStart() {
    geri.onClick(*this, [this] { scene().load("AnaProfil"); });
    KontrolEt();
    every(0, pushPeriod, [this] { KontrolEt(); });
    run(guncelle());
}

void NewsBoardScreen::KontrolEt() {
    pushInterstitial(*this);
}

Sequence NewsBoardScreen::guncelle() {
    co_await seconds(1);
    const Reply reply = co_await request(*this, Server::Second, "t1a2/habercek.php").send();
    // The label shows its loading text from the builder until this point; then either the error or
    // the news replaces it.
    if (!reply.ok()) {
        sonuc.setText(designText(*this, pageFailed));
        co_return;
    }
    sonuc.setText(reply.strippedText());
}

void buildNotificationsScene(Scene& scene) {
    const auto [frame, page] = formScreen(scene, "Bildirimler", "geriDon", &NotificationsScreen::geriDonBtn);
    page.t1 = frame.title;
    mark(frame.card, "bell", palette::gold, 120);
    page.toplamoynananText = frame.card.label("toplamoynanan", "", type::caption).height(50);
    const ui::Widget list = frame.card.scrollView("Scroll").height(1200).content().column();
    // Both show the server's text as it is: a player's name in it is never read as markup.
    page.t2 = list.label("t2", "", type::body.left()).fitHeight();
    page.t3 = list.label("t3", "", type::body.left()).fitHeight();
}

void NotificationsScreen::onStart() {
    run(diller());
    // Must be set before kontrolEt starts, as the request there sends it.
    gelenDegisken = userId(*this);
    geriDonBtn.onClick(*this, [this] { scene().load("AnaProfil"); });
    if (online(*this)) run(kontrolEt());
}

void NotificationsScreen::update() {
    if (backKeyHeld(*this)) scene().load("AnaProfil");
}

Sequence NotificationsScreen::diller() {
    co_await seconds(0);
    dil = language(settings());
    const Fields& text = contentText(*this);
    t1.setText(text.get(line::notifications.number));
    // The server's answer may come before or after this runs. If it is already here it wins over
    // the "no notifications" text; otherwise kontrolEt overwrites that text later.
    const std::string empty = fromServer_.value_or(text.get(line::noNotifications.number));
    t2.setText(empty);
    t3.setText(empty);
    // With the language "ja" the count is 1, so t3 shows and t2 hides; with "tr" it is 0 and t2
    // shows.
    const bool plain = std::ranges::count(plainFontCodes, dil) > 0;
    t2.show(!plain);
    t3.show(plain);
}

Sequence NotificationsScreen::kontrolEt() {
    const Reply reply =
        co_await request(*this, Server::Second, "t1a2/bildirimler.php").with("id", gelenDegisken).send();
    if (!reply.ok()) {
        // The error goes to the caption above the list, and fromServer_ stays empty, so diller
        // still fills the list with its own text.
        toplamoynananText.setText(designText(*this, "Bir hata oluştu..."));
        co_return;
    }
    // Kept as well as shown, so that diller, should it get its turn later, does not put the "no
    // notifications" text over it.
    fromServer_ = reply.strippedList()[0];
    t2.setText(*fromServer_);
    t3.setText(*fromServer_);
}

void buildHoroscopeScene(Scene& scene) {
    const Screen frame = accountScreen(scene, "Burçlar");
    auto& page = frame.canvas.object().attach<HoroscopeScreen>();
    page.geri = frame.back;
    const ui::Widget grid = frame.body().group("Burclar").grid(3, 24, 300).top(20).fitHeight();
    for (const Sign& sign : signs) {
        const ui::Widget face =
            grid.panel(std::string(sign.name), surface::raised(sign.color, 40)).setInteractable(true);
        icon(face, "Icon", "sign_" + std::string(sign.name)).size(110).top(50);
        face.label("Text", std::string(sign.title), type::lightHeading.oneLine()).sides(12).bottom(40).height(70);
        // The handler keeps its own string, because sec needs the name on every later tap. It
        // holds `page` by reference, which names the attached controller and not a local copy.
        face.onClick(page, [&page, name = std::string(sign.name)] { page.sec(name); });
    }

    // Covers the grid once a sign is picked. It is built here a single time and reused for all
    // signs: sec sets the heading and picture, guncelle the text.
    page.yorum = frame.canvas.panel("yorum", surface::scrim).hide();
    // As tall as a day's comment needs, which is a paragraph; a longer one scrolls.
    const ui::Widget sheet = card(page.yorum, "Card").sides(70).top(400).fitHeight().column(24).padding(56);
    page.signMark = mark(sheet, "star", palette::gold, 120);
    page.baslik = sheet.label("baslik", "", type::title).height(90);
    page.sonuc = sheet.scrollView("Scroll")
                     .height(560)
                     .content()
                     .column()
                     .label("sonuc", "Yükleniyor...", type::body)
                     .fitHeight();
    page.kapatBtn = answersBackKey(button(sheet, "kapat", "Kapat", "close", palette::violet));
}

void HoroscopeScreen::onStart() {
    every(0, pushPeriod, [this] { KontrolEt(); });
    yorum.hide();
    geri.onClick(*this, [this] { scene().load("AnaProfil"); });
    kapatBtn.onClick(*this, &HoroscopeScreen::kapat);
}

void HoroscopeScreen::KontrolEt() {
    pushInterstitial(*this);
}

// Finds the sign by name and prepares everything that depends on it. The address has to be in
// `link` before guncelle starts, since the coroutine takes no argument and reads it from there.
void HoroscopeScreen::sec(const std::string& name) {
    for (std::size_t i = 0; i < std::size(signs); ++i)
        if (signs[i].name == name) {
            link = platform().addresses.horoscopes[i];
            baslik.setText(designText(*this, signs[i].title));
            signMark.setPicture(Picture("icons/sign_" + std::string(name))).setColor(signs[i].color);
        }
    run(guncelle());
}

// Opens the sheet before anything is fetched, so the tap gets an answer at once and the loading
// text stands there during the wait.
Sequence HoroscopeScreen::guncelle() {
    popsIn(yorum.show());
    co_await seconds(1);
    const Reply reply = co_await request(*this, link).header("User-Agent", "Mozilla/5.0").send();
    if (!reply.ok()) {
        sonuc.setText(designText(*this, pageFailed));
        co_return;
    }
    // A page that arrived but holds no comment in the expected place shows notFound; pageFailed is
    // for a request that did not succeed.
    sonuc.setText(horoscopeComment(reply.body()).value_or(designText(*this, notFound)));
}

void HoroscopeScreen::kapat() {
    // Puts the loading text back, so that the next sign does not open with the comment of this one
    // while its own page loads.
    sonuc.setText(designText(*this, "Yükleniyor..."));
    yorum.hide();
}

}  // namespace tembarol::account
