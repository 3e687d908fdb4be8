/*
 * Logs the player in through the server and turns the reply into local state. girisKontrol is the
 * centre: status 2 or 3 updates the kept objects and rebuilds the player file, other statuses go
 * to answer, and a failed request or malformed success goes to failed. An empty status makes
 * answer start retry, which leads back to girisKontrol until the counter passes its limit.
 * cevrimdisi reaches the same menu as a guest, without that check.
 */
#include "account/login_screen.h"

#include "account/form.h"
#include "core/log.h"
#include "look/look.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/net/request.h"
#include "shell/text/diller.h"

namespace tembarol::account {
namespace {

using namespace look;

// The highest index read from a success is 9, the avatar, so ten fields are needed.
constexpr int fieldsOfSuccess = 10;
constexpr int triesBeforeGivingUp = 3;

// Accepts an optional minus and one to nine digits, which keeps the value within a 32-bit int.
// "-42" and "999999999" pass; "-", "+5" and the ten digits of "1234567890" do not.
bool wholeNumber(const std::string& text) {
    if (text.empty()) return false;
    std::size_t start = text[0] == '-' ? 1 : 0;
    return start < text.size() && text.find_first_not_of("0123456789", start) == std::string::npos &&
           text.size() - start < 10;
}

std::string withoutLineFeeds(std::string text) {
    std::erase(text, '\n');
    return text;
}

}  // namespace

void buildLoginScene(Scene& scene) {
    // The login keeps the player on the screen until a choice is made: the back key does nothing here.
    const auto [frame, screen] = formScreen(scene, "Giriş Yap", "geriTusu", &LoginScreen::geri);
    const ui::Widget card = frame.card;

    const ui::Widget brand = card.group("Brand").height(200).row(28);
    popsIn(brand.image("Logo", "look/logo").size(180));
    brand.label("Name", "Tembarol", type::title.left()).size(400, 120);

    screen.t1 = caption(card, "t1", "Kullanıcı Adı");
    screen.userIDBox = inputField(card, "userIDBox", "", "user");
    screen.t2 = caption(card, "t2", "Şifre");
    screen.passwordBox = inputField(card, "passwordBox", "", "lock", {.masked = true});
    screen.sonuc = message(card, "sonuc");
    // Caption and button are one widget here, so the language file's text for t3 becomes the
    // button's label. The other paired assignments below work the same way.
    screen.t3 = screen.girisBtn = button(card, "girisBtn", "Giriş Yap", "login", palette::green);
    screen.goster = card.label("goster", "", type::caption).height(40);

    const ui::Widget more = card.group("More").height(132).row(24);
    screen.t4 = screen.KayitOl = button(more, "KayitOl", "Kayıt Ol", "user_add", palette::sky).weight(1);
    screen.t5 = screen.sifremiunuttum =
        button(more, "SifremiUnuttum", "Şifremi Unuttum", "key", palette::orange).weight(1);
    screen.cevrimdisiBtn = button(card, "cevrimdisi", "Çevrimdışı Devam Et", "play", palette::violet);

    const ui::Widget links = frame.canvas.group("Links").sides(margin).bottom(70).height(132).row(30);
    screen.t7 = screen.nasil = button(links, "nasil", "Nasıl Oynanır?", "info", palette::violet).weight(1);
    screen.t6 = screen.whatsapp = button(links, "whatsapp", "Destek", "chat", palette::pink).weight(1);
    iconButton(links, "gizlilik", "shield", palette::night.lighter(0.2f)).onClick(screen, &LoginScreen::GizlilikAc);
}

void LoginScreen::onStart() {
    diller(*this, {{t1, line::userName},
                   {t2, line::password},
                   {t3, line::logIn},
                   {t4, line::signUp},
                   {t5, line::forgotPassword},
                   {t6, line::support},
                   {t7, line::howToPlay}});
    run(loadTexts());
    girisBtn.onClick(*this, &LoginScreen::kontrol);
    KayitOl.onClick(*this, [this] { scene().load("YeniKayit"); });
    nasil.onClick(*this, [this] { scene().load("bilgi2"); });
    sifremiunuttum.onClick(*this, [this] { scene().load("ParolaUnuttum"); });
    whatsapp.onClick(*this, [this] { platform().device.openBrowser(platform().addresses.support_page); });
    geri.onClick(*this, [this] { scene().load("AnaProfil"); });
    cevrimdisiBtn.onClick(*this, &LoginScreen::cevrimdisi);
    veri23 = platform().clock.now().date();
}

Sequence LoginScreen::loadTexts() {
    co_await nextFrame();
    const Fields& text = contentText(*this);
    const auto at = [&](Line line) { return text.get(line.number); };
    // The values fill Texts by position, so their order must match the struct's declaration. As
    // the members are all strings, a swapped pair would still compile and show the wrong message.
    texts_ = {at(line::requestFailed), at(line::updateRequired), at(line::emptyField),     at(line::wrongLogin),
              at(line::serverSlow),    at(line::loggedIn),       at(line::accountBlocked), at(line::maintenance),
              at(line::offlineName),   at(line::checking),       at(line::otherDevice)};
}

void LoginScreen::GizlilikAc() {
    platform().device.openBrowser(platform().addresses.privacy_page);
}

// The button goes off before the first wait, so a second press can't start a parallel check.
// failed and the recognised refusals in answer turn it on again; it stays off between automatic
// retries.
Sequence LoginScreen::kontrol() {
    sonuc.setText(texts_.kontrole);
    girisBtn.setInteractable(false);
    co_await seconds(1);
    co_await girisKontrol();
}

// Reads both boxes afresh on each run, so an automatic retry sends what they hold at that moment,
// not what they held at the press.
Sequence LoginScreen::girisKontrol() {
    KullaniciAdi = userIDBox.text();
    Sifre = passwordBox.text();
    udi = kept<DontDestroy>(*this).uid;
    const Reply reply = co_await request(*this, Server::Main, "t1a2/loginislem.php")
                            .with("id", KullaniciAdi)
                            .with("sifre", Sifre)
                            .with("v", settings().get(key::versiyon))
                            .with("uid", udi)
                            .with("platform", settings().get(key::platform))
                            .with("lg", settings().get(key::dil))
                            .send();
    // An entirely empty body is a failure, whereas a body whose first field is empty passes here
    // and ends in an automatic retry.
    if (!reply.ok() || reply.body().empty()) co_return failed();
    const Fields fields = reply.strippedList();
    const std::string status = fields[0];

    // Filled only for a success, so after the next wait it also tells success from refusal.
    std::optional<ServerProfile> profile;
    if (status == "2" || status == "3") {
        // This check comes before the kept objects are touched: a "2" with only nine fields, or
        // with "abc" as its id, leaves the user id and name there as they were.
        if (fields.size() < fieldsOfSuccess || !wholeNumber(fields[1]) || !wholeNumber(fields[4])) co_return failed();
        // The field numbers don't follow the members' order: referral earnings are field 8 and the
        // balance is field 7.
        profile = ServerProfile{.name = fields[2],
                                .level = fields[6],
                                .tokens = fields.integer(4),
                                .amount = fields[5],
                                .referralEarnings = fields[8],
                                .balance = fields[7],
                                .avatar = withoutLineFeeds(fields[9])};
        gonderilecekSayi = fields.integer(1);
        kept<DontDestroy>(*this).sayi = gonderilecekSayi;
        kept<DontDestroy2>(*this).oyuncuAdi = KullaniciAdi;
    }

    // Sent for refusals and empty statuses too, so each automatic retry repeats it.
    co_await request(*this, Server::Main, "t1a2/sorusayisi.php").send();
    kept<DontDestroy3>(*this).setQuestionCounts();

    if (!profile) co_return answer(status);
    sonuc.setText(texts_.basarili);
    // Read only now, after the last wait: a screen kept alive meanwhile may have written the file.
    const PlayerFile file(platform());
    // The old file is examined only to choose the log line. The rebuild below runs whether it was
    // readable, unreadable or absent.
    const bool existed = file.exists();
    const std::optional<std::string> old = existed ? platform().files.readData(PlayerFile::name) : std::nullopt;
    const bool readable = old && PlayerData::parse(*old);
    log::info("Login: {}", readable  ? "the player file was read"
                           : existed ? "the player file was unreadable"
                                     : "there was no player file");
    // The arcade games' settings are left alone: the login writes nothing to the settings store.
    file.rebuild(*profile, PlayerFile::ArcadeCounters::Keep);
    co_await seconds(2);
    scene().load("AnaProfil");
}

void LoginScreen::answer(const std::string& status) {
    const std::pair<std::string_view, const std::string*> messages[] = {
        {"0", &texts_.bos}, {"1", &texts_.yanlis}, {"4", &texts_.engel}, {"7", &texts_.bakimda}, {"8", &texts_.farkli},
    };
    // These refusals share one course: show the text, allow another press, and clear the message
    // later.
    for (const auto& [code, text] : messages)
        if (status == code) {
            sonuc.setText(*text);
            girisBtn.setInteractable(true);
            return textKapat();
        }
    // The update notice gets two seconds on screen before the browser opens, and it is not cleared
    // afterwards.
    if (status == "5") {
        sonuc.setText(texts_.guncel);
        girisBtn.setInteractable(true);
        after(2, [this] { platform().device.openBrowser(settings().get(key::link)); });
        return;
    }
    if (!status.empty()) return;  // An unknown status: the check stays where it is.
    // The counter starts at 0 and is tested before it is raised, so empty statuses lead to retries
    // at 0, 1, 2 and 3. The next one finds 4 and shows the slow-server text instead.
    if (a > triesBeforeGivingUp) {
        sonuc.setText(texts_.yavas);
        return;
    }
    goster.setText(std::to_string(a));
    ++a;
    run(retry());
}

// Goes to girisKontrol and not kontrol, so neither the checking text nor the one-second pause is
// repeated.
Sequence LoginScreen::retry() {
    co_await seconds(5);
    co_await girisKontrol();
}

void LoginScreen::failed() {
    sonuc.setText(texts_.birhata);
    girisBtn.setInteractable(true);
    textKapat();
}

void LoginScreen::textKapat() {
    after(4, [this] { sonuc.setText(""); });
}

// The guest state and question counts are set before the load, so they are in place when the menu
// opens.
void LoginScreen::cevrimdisi() {
    becomeGuest(*this, texts_.offline);
    kept<DontDestroy3>(*this).setQuestionCounts();
    kept<DontDestroy>(*this).bannerdurumu = "1";
    sonuc.setText(texts_.basarili);
    scene().load("AnaProfil");
}

}  // namespace tembarol::account
