/*
 * Builds the entry scene and runs the sign-in that decides where the player goes next. onStart
 * writes the default settings first, because the sign-in request reads the platform, version and
 * language from them. Once a device id is known, the sequence ends in one of three ways: the
 * account's data goes to the kept objects, the settings and the player file and the next scene
 * loads; the no-account card appears; or an unreadable reply leads to the guest path.
 */
#include "shell/start/entry_screen.h"

#include "core/text.h"
#include "look/look.h"
#include "shell/decoration.h"
#include "shell/device_helper.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/net/request.h"
#include "shell/player_file.h"
#include "shell/start/notifications.h"
#include "shell/text/diller.h"

namespace tembarol {
namespace {

using namespace look;

constexpr int requiredVersionField = 18;
constexpr int appVersion = 5;
// The highest index read for an account is 8, the avatar, so a usable reply has at least nine
// fields.
constexpr int fieldsOfAnAccount = 9;

/// The sign-in reply's fields, or nothing when the reply cannot be read: then the device goes on as it would with no
/// reply at all, instead of waiting on the sign-in for ever.
std::optional<Fields> signInFields(const Reply& reply) {
    if (!reply.ok() || reply.body().empty()) return std::nullopt;
    Fields fields = reply.strippedList();
    const std::optional<int> status = text::toInt(fields.get(2));
    const bool account = fields.size() >= fieldsOfAnAccount && text::toInt(fields.get(3));
    // The user id and the status must be numbers in every reply, but the account fields matter
    // only when the status is not 0. With a numeric id, a reply of eight fields passes with status
    // 0 and is rejected with status 1.
    if (!text::toInt(fields.get(0)) || !status || (*status != 0 && !account)) return std::nullopt;
    return fields;
}

}  // namespace

// Hands the script the widgets it later fills, shows or hides. uidkontrol also looks some of them
// up by name, such as "Heading" or "Register/Text", so a widget renamed here must be renamed there
// too.
void buildEntryScene(Scene& scene) {
    const ui::Widget canvas = menuCanvas(scene, Backdrop::Royal);
    auto& screen = canvas.object().attach<anaekranScript>();
    canvas.object().attach<PushTokenLogger>();

    auto& drift = canvas.object().attach<BackgroundEffectsAnimator>();
    drift.efekt1 = canvas.image("efekt1", "fx/cloud").left(0).top(250).size(300, 180).at(-340, 0).opacity(0.5f);
    drift.efekt2 = canvas.image("efekt2", "fx/star").left(260).bottom(520).size(110).opacity(0.8f);

    const ui::Widget hero = canvas.group("Hero").sides(margin).top(300).height(760).column(24, Align::Centre);
    popsIn(hero.image("Logo", "look/logo").size(380));
    hero.label("Title", "Tembarol", type::display).height(140);
    screen.t1 = hero.label("t1", "Hoş geldin! Oyna, puan topla, kazan.", type::lightBody).sides(80).fitHeight();

    screen.signingIn = canvas.group("SigningIn").sides(margin).top(1180).height(260).column(30, Align::Centre);
    spinner(screen.signingIn, "Spinner", palette::gold);
    screen.signingIn.label("Text", "Giriş yapılıyor...", type::lightCaption).height(60);

    // Starts hidden; showNoAccount swaps it in for the sign-in spinner.
    screen.noAccount = card(canvas, "NoAccount").sides(70).top(1080).fitHeight().column(26).padding(56, 48).hide();
    screen.noAccount.label("Heading", "Bu cihaz bir hesaba bağlı değil", type::heading).fitHeight();
    screen.noAccount.label("Note", "Kayıt olarak puan toplamaya başla ya da şifreni yenile.", type::caption)
        .fitHeight();
    button(screen.noAccount, "Register", "Kayıt Ol", "user_add", palette::green)
        .onClick(screen, &anaekranScript::kayitSayfasi);
    button(screen.noAccount, "ResetPassword", "Şifremi Unuttum", "key", palette::sky)
        .onClick(screen, &anaekranScript::sifreislem);

    const ui::Widget links = canvas.group("Links").sides(margin).bottom(70).height(132).row(30);
    screen.t3 = button(links, "About", "Nasıl Oynanır?", "info", palette::violet).weight(1);
    screen.t3.onClick(screen, &anaekranScript::bilgigoster);
    screen.t2 = button(links, "Support", "Destek", "chat", palette::pink).weight(1);
    screen.t2.onClick(screen, &anaekranScript::whatsappAC);
}

void anaekranScript::onStart() {
    writeDefaults();
    if (online(*this)) {
        // The sequence uses today_ only after its replies have been awaited, so the date can be
        // taken just after the sequence is started.
        run(uidkontrol());
        tarih2();
    } else {
        cevrimdisi();
    }
}

void anaekranScript::writeDefaults() {
    Settings& store = settings();
    const std::string& chosen = engine().service<ChosenLanguage>().code;
    store.set(key::dil, chosen.empty() ? std::string("tr") : chosen);
    // The token arrives through a callback, possibly after the sign-in request has been sent. That
    // request takes token_, which is empty until then, while the statistics upload reads the
    // stored setting.
    bildirimFonk(*this, [this](const std::string& token) {
        token_ = token;
        settings().set(key::token, token);
    });
    store.set(key::platform, "android");
    store.set(key::surum, requiredVersionField);
    store.set(key::link, platform().addresses.download_page);
    store.set(key::versiyon, appVersion);
    // Cleared on each pass through this scene, so values left by an earlier visit do not carry
    // over.
    for (const IntKey& cleared : {key::bird, key::reklam, key::sandikReklamiHazir, key::haritaReklamiHazir,
                                  key::yarisTahminHazir, key::vipOyuncu})
        store.set(cleared, 0);
    // A stored "1" survives the start-up; anything else becomes "0".
    if (store.get(key::yardim) != "1") store.set(key::yardim, "0");
}

void anaekranScript::tarih2() {
    today_ = platform().clock.now().date();
}

Sequence anaekranScript::uidkontrol() {
    const std::string device = MobileDeviceHelper::Custom_ID(platform());
    if (device.empty()) co_return;
    // A registration started from here reads it, so it must be set before any reply can fail.
    kept<DontDestroy>(*this).uid = device;
    // The texts of the hidden card are requested here as well, before it is known whether the card
    // will be needed.
    diller(*this, {{t1, line::welcome},
                   {t2, line::support},
                   {t3, line::howToPlay},
                   {signingIn.find("Text"), line::signingIn},
                   {noAccount.find("Heading"), line::noAccount},
                   {noAccount.find("Note"), line::noAccountNote},
                   {noAccount.find("Register/Text"), line::signUp},
                   {noAccount.find("ResetPassword/Text"), line::forgotPassword}});

    const Reply signIn = co_await request(*this, Server::Main, "t1a2/giriskontrol.php")
                             .with("uid", device)
                             .with("platform", settings().get(key::platform))
                             .with("token", token_)
                             .with("v", settings().get(key::versiyon))
                             .with("lg", settings().get(key::dil))
                             .send();
    // Stored whatever the reply was, since the checks on it come afterwards.
    settings().set(key::uid, device);
    const std::optional<Fields> readable = signInFields(signIn);
    if (!readable) {
        cevrimdisi();
        co_return;
    }
    const Fields& reply = *readable;
    const int user = reply.integer(0);
    const int status = reply.integer(2);

    // The result is not examined, so a failed visit count does not stop the sign-in. It is sent
    // before the status is tested and therefore also covers devices without an account.
    co_await request(*this, Server::Main, "t1a2/istatistikguncelle.php")
        .with("id", user)
        .with("sayfa", "anasayfa")
        .send();
    if (status == 0) {
        showNoAccount();
        co_return;
    }

    kept<DontDestroy>(*this).sayi = user;
    // The farm data is optional: after a failed or empty reply the setting keeps its earlier value
    // and the sign-in carries on.
    const Reply farm = co_await request(*this, Server::Main, "t1a2/ciftlik.php").with("id", user).send();
    if (farm.ok() && !farm.body().empty()) settings().set(key::ciftlik, farm.strippedList()[0]);

    // The status is not 0 here, so signInFields has made sure that indices up to 8 exist. The
    // fields are 1 name, 3 tokens, 4 amount, 5 level, 6 referral earnings, 7 balance and 8 avatar;
    // the kept profile and the player file must take them from the same places.
    DontDestroy2& profile = kept<DontDestroy2>(*this);
    profile.oyuncuAdi = reply[1];
    profile.tutar = reply[4];
    profile.jetonsayisi = reply[3];
    profile.oyuncuSeviyesi = reply[5];
    profile.tarihverisi = today_;
    profile.bespuandurum = 0;
    settings().set(key::avatar, reply[8]);

    // Read only now: a screen may have written the file while the replies were awaited.
    PlayerFile(platform())
        .rebuild({.name = reply[1],
                  .level = reply[5],
                  .tokens = reply.integer(3),
                  .amount = reply[4],
                  .referralEarnings = reply[6],
                  .balance = reply[7],
                  .avatar = reply[8]});
    kept<DontDestroy3>(*this).setQuestionCounts();
    scene().load("AnaKontrol");
}

// Reached from onStart when there is no network and from uidkontrol when the sign-in reply cannot
// be read.
void anaekranScript::cevrimdisi() {
    // A guest who registers later needs it as much as a signed-in player does.
    kept<DontDestroy>(*this).uid = MobileDeviceHelper::Custom_ID(platform());
    if (signingIn)
        signingIn.find("Text").setText(languageLine(*this, line::continuingOffline, "Çevrimdışı devam ediliyor..."));
    becomeGuest(*this, std::string(offlineName));
    scene().load("AnaKontrol");
}

// Loads no scene, so the player stays here until one of the buttons leads on.
void anaekranScript::showNoAccount() {
    signingIn.hide();
    popsIn(noAccount.show());
}

void anaekranScript::kayitSayfasi() {
    scene().load("kayit");
}

void anaekranScript::sifreislem() {
    scene().load("ParolaUnuttum");
}

void anaekranScript::bilgigoster() {
    scene().load("bilgi2");
}

void anaekranScript::whatsappAC() {
    platform().device.openBrowser(platform().addresses.support_page);
}

}  // namespace tembarol
