/*
 * Runs the main menu: it turns control names into actions and fills the screen from the settings,
 * the player file and the language file. `handle` resolves a name through three tables: the menu's
 * own methods, panels to show or hide, and scenes to load. `onCreate` puts the widgets into their
 * starting state; `onStart` then launches the requests and reads the player file, which is read
 * again if the server check reports a new day. Widgets may be absent from a layout, so access to
 * them is guarded. The sound switch and the daily bonus state live in kept objects, where other
 * screens find them.
 */
#include "shell/menu/main_menu.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/log.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "shell/game_registry.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/player_file.h"
#include "shell/sound_switch.h"
#include "shell/statistics_upload.h"
#include "shell/text/content_text.h"

namespace tembarol {
namespace {

// Screens that the menu opens; the games' own handlers come from the game registry.
constexpr SceneHandler screenHandlers[] = {
    {"skor", "liderler"},
    {"ayarlar", "ayarlar"},
    {"yardimGoster", "BilgiSayfasi"},
    {"gorev", "gorevler"},
    {"HediyeAtolyesii", "hediyeatolyesi"},
    {"rank", "rutbe"},
    {"girisAc", "login"},
    {"kayitAc", "kayit"},
    {"YeniKayit", "YeniKayit"},
    {"define", "GizemliDefine"},
    {"defineAra", "ARGiris"},
    {"sandik", "sandik"},
    {"kazioyun", "kazikazan"},
    {"cekilisGir", "cekilis"},
    {"kazanan", "kazananlar"},
    {"magaza", "magaza"},
    {"elFali", "elKontrol"},
    {"Soccer", "Soccer"},
    {"burclar", "astronomi"},
    {"haberler", "gundem"},
    {"Friends", "Friends"},
    {"arkadaslar", "arkadasSayfasi"},
    {"referanslar", "Referanslarim"},
    {"bildirimac", "bildirimler"},
    {"Mesajlar", "Mesajlar"},
    {"iletisimB", "destek"},
    {"avatarDegis", "ProfilResmi"},
    {"kapat", "outPage"},
    {"takvimAc", "takvim"},
    {"EventTakvimi", "EventTakvimi"},
    {"yaris", "yaris"},
    {"ciftlik", "ciftlik"},
    {"MiniOyunlar", "MiniOyunlar"},
    {"yirmi", "2048"},  // The second handler of 2048, besides its own `o2048`.
    {"AdsSettings", "AdsSettings"},
};

using Handler = void (anamenu::*)();
// Searched before the other two tables, so a name listed here wins over a panel or scene entry of
// the same name.
constexpr std::pair<std::string_view, Handler> ownHandlers[] = {
    {"oyundanCik", &anamenu::oyundanCik}, {"odul", &anamenu::odul},
    {"guncelAc", &anamenu::guncelAc},     {"oyunlar", &anamenu::oyunlar},
    {"anamenuDon", &anamenu::anamenuDon}, {"sesiac", &anamenu::sesiac},
    {"sesikapat", &anamenu::sesikapat},   {"yardimkapat", &anamenu::yardimkapat},
    {"ShareText", &anamenu::ShareText},   {"CopyToClipboard", &anamenu::CopyToClipboard},
};

/// A handler that only opens or closes one of the menu's panels.
struct PanelHandler {
    std::string_view handler;
    // A pointer to member, applied to the menu's own `w` when the handler runs; this lets the
    // table be a compile-time constant although the widgets are made later.
    ui::Widget MainMenuWidgets::*panel;
    bool shown;
};
constexpr PanelHandler panelHandlers[] = {
    {"davetac", &MainMenuWidgets::davet, true},
    {"davetkapat", &MainMenuWidgets::davet, false},
    {"kazancac", &MainMenuWidgets::kazanctablosu, true},
    {"kazanckapat", &MainMenuWidgets::kazanctablosu, false},
    {"kayitkapat", &MainMenuWidgets::kayitoluyari, false},
    {"puanaciklama", &MainMenuWidgets::puan5uyari, true},
    {"puankapat", &MainMenuWidgets::puan5uyari, false},
    {"cikisUyari", &MainMenuWidgets::cikisuyari, true},
    {"cikisUyariKapat", &MainMenuWidgets::cikisuyari, false},
};

// A bar segment needs more than its multiple of this, while a bonus mark in `bonusTiers` needs
// only to reach its number.
constexpr int pointsPerSegment = 100;
constexpr std::array bonusTiers{2500, 5000, 7500, 10000};

// Built once, on first use, and then shared by every lookup. The screens come before the games, so
// a screen's entry is found first if both use a name. Games with no menu handler are left out.
const std::vector<SceneHandler>& allSceneHandlers() {
    static const std::vector<SceneHandler> all = [] {
        std::vector<SceneHandler> list(std::begin(screenHandlers), std::end(screenHandlers));
        for (const GameInfo& game : allGames())
            if (!game.menuHandler.empty()) list.push_back({game.menuHandler, game.menuScene});
        return list;
    }();
    return all;
}

/// The new day, on the record that the profile refresh holds: the file's counters begin again, dated today, and so
/// do the settings that count the day.
void beginDay(const Behaviour& menu, PlayerData& player) {
    // Runs inside the caller's `change` of the player file, so it edits the record that is already
    // open instead of opening the file again.
    player.beginDay(menu.platform().clock.now().date());
    Settings& settings = menu.settings();
    resetArcadeCounters(settings);
    for (IntKey day : {key::gunlukGorev, key::reklamYedek, key::jetonYedek}) settings.set(day, 0);
}

/// Two decimals with a point, whatever the device's separator; "0" for nothing.
std::string farmBalanceText(float profit) {
    // 12.5 gives "12.50". A tiny loss such as -0.004 rounds to "-0.00", which is why that spelling
    // is tested as well.
    std::string text = fmt::format("{:.2f}", profit);
    std::ranges::replace(text, ',', '.');
    return text == "0.00" || text == "-0.00" ? "0" : text;
}

}  // namespace

void showIfMade(ui::Widget widget, bool shown) {
    if (widget) widget.show(shown);
}

void setTextIfMade(ui::Widget widget, std::string text) {
    if (widget) widget.setText(std::move(text));
}

std::span<const SceneHandler> sceneHandlers() {
    return allSceneHandlers();
}

// Looks in the same three tables as `handle`. A table added to one must be added to the other, or
// a name accepted here would throw there.
bool anamenu::hasHandler(std::string_view handler) {
    return std::ranges::find(allSceneHandlers(), handler, &SceneHandler::handler) != allSceneHandlers().end() ||
           std::ranges::find(ownHandlers, handler, &std::pair<std::string_view, Handler>::first) !=
               std::end(ownHandlers) ||
           std::ranges::find(panelHandlers, handler, &PanelHandler::handler) != std::end(panelHandlers);
}

// Tries own methods, then panels, then scenes, and stops at the first match. A name found nowhere
// throws, so a control wired to a misspelt handler fails loudly instead of doing nothing.
void anamenu::handle(std::string_view handler) {
    if (const auto own = std::ranges::find(ownHandlers, handler, &std::pair<std::string_view, Handler>::first);
        own != std::end(ownHandlers))
        return (this->*own->second)();
    if (const auto toggle = std::ranges::find(panelHandlers, handler, &PanelHandler::handler);
        toggle != std::end(panelHandlers))
        return showIfMade(w.*toggle->panel, toggle->shown);
    const auto load = std::ranges::find(allSceneHandlers(), handler, &SceneHandler::handler);
    if (load == allSceneHandlers().end())
        throw std::logic_error("the main menu has no handler " + std::string(handler));
    scene().load(load->scene);
}

void anamenu::onCreate() {
    Settings& store = settings();
    // Every visit to the menu ends whatever reward flow was still marked as running.
    for (IntKey flow : {key::sandik, key::harita, key::yaris, key::bird}) store.set(flow, 0);
    store.set(key::bespuan, 5);
    versiyon = store.get(key::versiyon);
    // Coming back from a game lifts its hold on the interstitial.
    store.set(key::ciftlikReklam, 0);
    dil = language(store);

    for (ui::Widget hidden : {w.dolarResmi, w.on10, w.onbes15, w.arti}) showIfMade(hidden, false);
    // The help stays due on each visit until `yardimkapat` stores "1".
    showIfMade(w.ilkoyun, store.get(key::yardim) != "1");
    for (ui::Widget hidden :
         {w.zil, w.kopyalandi, w.davet, w.kazanctablosu, w.kayitoluyari, w.guncel, w.puan5uyari, w.cikisuyari,
          w.vipResim, w.ciftliketkinlik, w.onjeton, w.aylikpuan, w.oyunPanel, w.oyunPanel2})
        showIfMade(hidden, false);
    for (ui::Widget segment : w.bar) showIfMade(segment, false);
    for (ui::Widget rank : w.r) showIfMade(rank, false);
    for (ui::Widget mark : w.baro) showIfMade(mark, false);
    // The two share one place; until the player file says otherwise, the player is a guest who may log in.
    showIfMade(w.kapatBtn, false);
}

// The player file is read at once, so the card is filled without waiting for the server. The
// language file, the server check and the event check run as sequences beside it, so no step here
// may count on their results.
void anamenu::onStart() {
    run(diller());
    run(DegiskeniGonder());
    run(etkinlikKontrol());
    showBackgroundByClock();
    showFarmBalance();
    DosyaIceriginiDegistir2();
    run(guncelleCheck(*this, {.newDay =
                                  [this] {
                                      // Must be set before the call, since
                                      // `DosyaIceriginiDegistir2` begins a new day only when it
                                      // finds 1 here. It clears the flag at its end, so one report
                                      // begins one day.
                                      check = 1;
                                      DosyaIceriginiDegistir2();
                                  },
                              .failed =
                                  [this] {
                                      setTextIfMade(w.kullaniciAdiText, languageLine(*this, line::somethingWentWrong,
                                                                                     "Bir hata oluştu..."));
                                  }}));

    // The listener is added before subscribing, so a token that arrives at once is not missed.
    platform().push.tokenReceived.add(*this, &anamenu::OnTokenReceived);
    platform().push.subscribe(dil);
}

// Opens at most one waiting prompt a frame, in the order they were offered, and only when none of
// the prompts is showing.
void anamenu::update() {
    if (waitingPrompts_.empty() || promptOpen()) return;
    waitingPrompts_.front().show();
    waitingPrompts_.erase(waitingPrompts_.begin());
}

// Shows a prompt now, or queues it behind the one that is open. A missing, visible or already
// queued prompt is ignored, so offering `guncel` twice while `ilkoyun` is open queues it once.
void anamenu::offerPrompt(ui::Widget prompt) {
    if (!prompt || prompt.shown() || std::ranges::find(waitingPrompts_, prompt) != waitingPrompts_.end()) return;
    if (promptOpen())
        waitingPrompts_.push_back(prompt);
    else
        prompt.show();
}

// Only these three count as prompts. Another panel given to `offerPrompt` would wait its turn, but
// once open it would not hold back the next one; add it here as well.
bool anamenu::promptOpen() const {
    return std::ranges::any_of(std::array{w.ilkoyun, w.guncel, w.kayitoluyari},
                               [](ui::Widget prompt) { return prompt && prompt.shown(); });
}

Sequence anamenu::diller() {
    showIfMade(w.dolarResmi, dil != "tr");
    // The qualified name is needed because this method hides the free function of the same name.
    co_await tembarol::diller(*this, w.texts);
    const Fields& lines = contentText(*this);
    // The five level names must stay on consecutive lines of the language file, starting at
    // `level1`.
    for (int level = 0; level < 5; ++level) oyuncuseviyesi[level] = lines.get(line::level1.number + level);
    if (gelenDegisken != 0 && lines.has(line::inviteNote.number))
        setTextIfMade(w.aciklama, lines[line::inviteNote.number]);
    // Repeated here because the rank can be shown before the names are read, and then its caption
    // is still the layout's.
    showRank();
}

void anamenu::showBackgroundByClock() {
    const DateTime now = platform().clock.now();
    // Minutes become a fraction, so 14:45 is 14.75 and still day. Sunset runs from 15:00 up to
    // 17:00, and night from 17:00 up to 6:00. The three ranges meet without overlapping, so
    // exactly one background is on.
    const float hour = static_cast<float>(now.hour) + static_cast<float>(now.minute) / 60;
    showIfMade(w.gunduz, hour >= 6 && hour < 15);
    showIfMade(w.gunbatimi, hour >= 15 && hour < 17);
    showIfMade(w.gece, hour < 6 || hour >= 17);
}

void anamenu::showFarmBalance() {
    setTextIfMade(w.ciftlikbakiye, dil.empty() ? "0" : farmBalanceText(settings().get(key::kar)));
}

// Fills the top card from the player file and, when `check` is 1, begins the new day in the same
// change. `change` returns false when there was no file to read, in which case none of the card
// was filled.
void anamenu::DosyaIceriginiDegistir2() {
    const bool read = PlayerFile(platform()).change([this](PlayerData& player) {
        setTextIfMade(w.kullaniciAdiText, player.oyuncuAdi);
        setTextIfMade(w.kacjeton, fmt::format("{}/1000", player.jpuan));
        increase(player.anasayfa);

        // A guest is recognised by the name alone, so the names given to guests must contain this
        // word.
        const bool guest = player.oyuncuAdi.find("Misafir") != std::string::npos;
        showIfMade(guest ? w.kapatBtn : w.girisBtn, false);
        showIfMade(guest ? w.girisBtn : w.kapatBtn);
        yeniveri = static_cast<float>(player.jpuan);
        beskontrol = player.bespuanSkor;
        if (w.avatarResim) w.avatarResim.setPicture("avatar/" + player.avatar);
        // The starting value for `showPoints`, which moves it to 0 or 1 only from the first tier
        // on; below 2500 it stays 2.
        kept<DontDestroy2>(*this).bespuandurum = 2;

        // Comes before `showPoints`, so that the bar and the bonus are drawn from the record as
        // the new day leaves it.
        if (check == 1) beginDay(*this, player);
        showPoints(player.jpuan, player.bespuanSkor);
    });
    // With no file to name the player, the top card still names someone.
    if (!read && w.kullaniciAdiText && w.kullaniciAdiText.text().empty())
        w.kullaniciAdiText.setText(languageLine(*this, line::player, "Oyuncu"));
    check = 0;
}

// With 350 pending points the first three segments light up; exactly 100 lights none. A daily
// score of 7600 passes three tiers, shows three marks and sets the state to 0. At 10000 the state
// becomes 1, and `arti` takes the place of the number.
void anamenu::showPoints(int pending, int daily) {
    // Only ever shows: a second refresh in the same visit leaves what the first one showed.
    for (int segment = 0; segment < static_cast<int>(w.bar.size()); ++segment)
        if (pending > pointsPerSegment * (segment + 1)) showIfMade(w.bar[segment]);

    int& state = kept<DontDestroy2>(*this).bespuandurum;
    setTextIfMade(w.gunlukbespuan, std::to_string(daily));
    if (daily < bonusTiers[0]) return;
    state = 0;
    for (std::size_t tier = 0; tier < bonusTiers.size(); ++tier)
        if (daily >= bonusTiers[tier]) showIfMade(w.baro[tier]);
    if (daily >= bonusTiers.back()) {
        setTextIfMade(w.gunlukbespuan, "");
        state = 1;
        showIfMade(w.arti);
    }
}

void anamenu::rutbeDegis(int level) {
    PlayerFile(platform()).change([level](PlayerData& player) { player.os = level; });
}

void anamenu::showRank() {
    // Accepts a single digit from 1 to 5, so an empty level, before one is known, changes nothing.
    // "3" becomes index 2.
    if (level_.size() != 1 || level_[0] < '1' || level_[0] > '5') return;
    const int level = level_[0] - '1';
    showIfMade(w.r[level]);
    // Until the language file is read, the layout's own name of the level stands.
    if (!oyuncuseviyesi[level].empty()) setTextIfMade(w.seviyeyazi, oyuncuseviyesi[level]);
}

void anamenu::oyundanCik() {
    scene().load("login");
}

// Outside Turkish the platform plays no part. In Turkish it picks the scene, and a platform value
// other than these three loads nothing.
void anamenu::odul() {
    if (dil != "tr") return scene().load("paket2");
    const std::string where = settings().get(key::platform);
    if (where == "android") scene().load("carkAndroid");
    if (where == "ios") scene().load("carkIOS");
    if (where == "almanya") scene().load("paket4");
}

void anamenu::guncelAc() {
    const bool android = settings().get(key::platform) == "android";
    // The second link is used only when the platform is not Android and the language is not
    // Turkish, for example "ios" with "en".
    platform().device.openBrowser(settings().get(android || dil == "tr" ? key::link : key::link2));
}

void anamenu::oyunlar() {
    showIfMade(w.ustPanel, false);
    showIfMade(w.anamenuPanel, false);
    showIfMade(dil == "tr" ? w.oyunPanel : w.oyunPanel2);
}

// Hides both game panels, so it need not know which one `oyunlar` opened.
void anamenu::anamenuDon() {
    showIfMade(w.ustPanel);
    showIfMade(w.anamenuPanel);
    showIfMade(w.oyunPanel, false);
    showIfMade(w.oyunPanel2, false);
}

// Turns the sound off, whatever the name suggests: `seskontrol` becomes 0 and `seskapat` appears.
// `sesikapat` does the opposite. In both, the kept value has to change before `copySoundSwitch`
// reads it.
void anamenu::sesiac() {
    showIfMade(w.seskapat);
    kept<DontDestroy>(*this).seskontrol = 0;
    sesdeger = copySoundSwitch(*this);
}

void anamenu::sesikapat() {
    showIfMade(w.seskapat, false);
    kept<DontDestroy>(*this).seskontrol = 1;
    sesdeger = copySoundSwitch(*this);
}

void anamenu::yardimkapat() {
    showIfMade(w.ilkoyun, false);
    settings().set(key::yardim, "1");
}

void anamenu::ShareText() {
    // Ignores a second press while the share call is still running; the flag falls as soon as that
    // call returns.
    if (!isProcessing) ShareTextInAnroid();
}

void anamenu::ShareTextInAnroid() {
    isProcessing = true;
    platform().device.share({.text = "Tembarol oyununu çok eğlenceli! Hadi sende gel birlikte oynayalım. Oyunu linke "
                                     "tıklayıp indirebilirsin.\n" +
                                     link_,
                             .subject = "Tembarol",
                             .chooserTitle = "Share your high score"});
    isProcessing = false;
}

void anamenu::CopyToClipboard() {
    platform().device.setClipboard(link_);
    showIfMade(w.kopyalandi);
}

void anamenu::OnTokenReceived(const std::string&) {
    log::debug("The push token has arrived.");
}

}  // namespace tembarol
