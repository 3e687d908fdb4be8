// What the main menu shows, and which handler each of its controls runs. The behaviour is in main_menu.cpp.

#include "shell/menu/main_menu_layout.h"

#include <fmt/format.h>

#include "look/look.h"
#include "shell/decoration.h"
#include "shell/game_registry.h"
#include "shell/menu/covers.h"
#include "shell/menu/game_list.h"
#include "shell/menu/main_menu.h"

namespace tembarol {
namespace {

using namespace look;

// Height of the top card in layout units. The main panel starts below it at 32 + 640 + 24 = 696,
// so changing this moves both together. Inside the card the points well ends at 384 + 220 = 604,
// which leaves the same 36 below it as at its sides.
constexpr float topCardHeight = 640;
constexpr Color cardTop = Color::hex(0x7B5CFF), cardBottom = Color::hex(0x4B2FD8);

/// A control and the handler it runs, bound once the menu exists.
struct Binding {
    // A copy of the widget handle, kept until build() connects it to the finished menu.
    ui::Widget control;
    // Must name a handler the menu has, which bind() checks. The click closure copies the view and
    // not the characters, so the text has to outlive the scene's controls, as a string literal
    // does.
    std::string_view handler;
};

/// One illustrated tile of the main panel.
struct MenuTile {
    // The name becomes the tile's object name. The caption is the text shown until the language
    // file supplies its line.
    std::string_view name, caption;
    Picture picture;
    Color color;
    std::string_view handler;
    std::optional<Line> line = {};  ///< The caption's line in the language file.
};

// The main panel's actions, the big ones first.
const MenuTile mainTiles[] = {
    {"online", "Online Düello", "look/duel", palette::sky, "online", line::onlineDuel},
    {"yenioyun", "Bilgi Arenası", "covers/BilgiArenasi", palette::orange, "yenioyun", line::arenaName},
    {"ciftlikBtn", "Köyüm", "look/farm", palette::green, "ciftlik", line::farm},
    {"odulBtn", "Ödül Çarkı", "look/wheel", palette::pink, "odul", line::prizeWheel},
    {"gorevBtn", "Görevler", "look/tasks", palette::violet, "gorev", line::tasks},
    {"skorBtn", "Liderler", "look/podium", palette::gold, "skor", line::leaders},
    {"para", "Hediye Atölyesi", "look/gift", palette::red, "HediyeAtolyesii", line::giftWorkshop},
    {"define", "Gizemli Define", "look/chest", palette::orange, "define", line::mysteryChest},
    {"defineAra", "Define Haritası", Picture::emoji("🗺️"), palette::sky, "defineAra", line::treasureMap},
    {"yarisBtn", "Yarış Tahmini", Picture::emoji("🏁"), palette::green, "yaris", line::racePredictions},
    {"takvim", "Takvim", Picture::emoji("📅"), palette::violet, "takvimAc", line::calendar},
    {"etkinlikler", "Etkinlikler", Picture::emoji("🎉"), palette::pink, "EventTakvimi", line::events},
};

// The smaller tiles below them.
const MenuTile moreTiles[] = {
    {"arkadaslarBtn", "Arkadaşlar", Picture::emoji("👫"), palette::sky, "Friends", line::friends},
    {"davetlerim", "Arkadaş Bul", Picture::emoji("🤝"), palette::green, "arkadaslar", line::findFriends},
    {"referanslarBtn", "Davetlerim", Picture::emoji("🔗"), palette::violet, "referanslar", line::myInvites},
    {"mesajlar", "Sohbet", Picture::emoji("💬"), palette::pink, "Mesajlar", line::chat},
    {"haberlerBtn", "Gündem", Picture::emoji("📰"), palette::orange, "haberler", line::news},
    {"burclarBtn", "Burçlar", Picture::emoji("🔮"), palette::violet, "burclar", line::horoscope},
    {"iletisim", "Destek", Picture::emoji("🎧"), palette::sky, "iletisimB", line::support},
    {"ayarBtn", "Ayarlar", Picture::emoji("⚙️"), palette::muted, "ayarlar", line::settings},
    {"reklamAyarlari", "Reklam Ayarları", Picture::emoji("📺"), palette::red, "AdsSettings", line::advertSettings},
    {"yardim", "Yardım", Picture::emoji("❓"), palette::gold, "yardimGoster", line::help},
    {"kayitBtn", "Kayıt Ol", Picture::emoji("📝"), palette::green, "YeniKayit", line::signUp},
    {"cikisBtn", "Çıkış", Picture::emoji("🚪"), palette::red, "oyundanCik", line::exit},
};

/// A round button of the top card, placed from the right edge.
struct RoundButton {
    std::string_view name;
    std::string_view icon;
    Color color;
    // Distance of the button's right edge from the card's. Buttons are 100 wide with gaps of 16,
    // so the places are 36, then 36 + 116 = 152, then 268. Two entries with the same value lie on
    // top of each other.
    float right;
    std::string_view handler;
};

// topCard() looks up five of these by name after making them, so a renamed entry needs the same
// change there.
const RoundButton topButtons[] = {
    {"ses", "sound", palette::sky, 36, "sesiac"},
    {"seskapat", "sound_off", palette::muted, 36, "sesikapat"},  // Covers the sound button while sound is off.
    {"normalzil", "bell", palette::violet, 152, "bildirimac"},
    {"zil", "bell", palette::orange, 152, "bildirimac"},     // With the number of unread notices.
    {"girisBtn", "login", palette::green, 268, "girisAc"},   // For a guest.
    {"kapatBtn", "power", palette::red, 268, "cikisUyari"},  // For an account.
};

// Builds the screen in one pass. The building steps put the widgets the menu must reach into w_
// and the pairs of control and handler into bindings_; build() then hands w_ to a new anamenu and
// connects the pairs to it. Use an instance once, because build() moves w_ away.
class Layout {
public:
    explicit Layout(Scene& scene) : scene_(scene) {}

    // The order matters: canvas_ has to exist before the card and the panels are added to it, and
    // every step that fills w_ or bindings_ has to run before the menu is attached. The dialogs
    // are added after the content they open over.
    void build() {
        backgrounds();
        // No backdrop is asked for here because backgrounds() has already made three of its own on
        // a separate canvas.
        canvas_ = menuCanvas(scene_, Backdrop::None);
        topCard();
        mainPanel();
        // Two games panels that differ only in the handler behind the 2048 cover.
        w_.oyunPanel = gamesPanel("oyunPanel", "o2048");
        w_.oyunPanel2 = gamesPanel("oyunPanel2", "yirmi");
        bannerSlot(canvas_);
        panels();

        // Moves w_ into the menu, so a widget stored in w_ after this line would never reach it.
        auto& menu = scene_.add("anamenu").attach<anamenu>(std::move(w_));
        // Clicks are connected only now because each closure needs the menu, and the menu is
        // created from the complete set of widgets. The handler is copied out of the binding,
        // since bindings_ is gone once the layout is finished.
        for (const Binding& binding : bindings_)
            binding.control.onClick(menu, [&menu, handler = binding.handler] { menu.handle(handler); });
    }

private:
    // Notes a control for build() to connect and returns it, so the call can wrap a widget while
    // it is being made. Several controls may share one handler, as the two login buttons do with
    // girisAc.
    ui::Widget bind(ui::Widget control, std::string_view handler) {
        // Checking here makes a misspelt handler fail as soon as the scene is built, where
        // handle() would throw only when somebody clicks.
        if (!anamenu::hasHandler(handler)) throw std::logic_error("no main-menu handler " + std::string(handler));
        bindings_.push_back({control, handler});
        return control;
    }
    // Queues the label for the language file. Without a line nothing is queued and the label keeps
    // the text it was made with.
    void translate(ui::Widget label, std::optional<Line> line) {
        if (line) w_.texts.push_back({label, *line});
    }

    void backgrounds() {
        const ui::Widget ground = ui::canvas(scene_, "Backdrop", -1);
        const auto picture = [&](std::string name, Backdrop backdrop) {
            const ui::Widget image = ground.image(std::move(name), pictureOf(backdrop)).passThrough();
            // Cover fills the whole screen at any aspect ratio and crops what is left over, so no
            // empty strips appear at the edges.
            image.as<Sprite>().fit = Sprite::Fit::Cover;
            return image;
        };
        // All three pictures are made in the same place, and the menu picks between them by the
        // clock.
        w_.gunduz = picture("gunduz", Backdrop::Day);
        w_.gunbatimi = picture("gunbatimi", Backdrop::Sunset);
        w_.gece = picture("gece", Backdrop::Night);

        // A cloud that drifts across, and a shooting star that falls from the top right; the menu's pauses are longer.
        auto& motion = ground.object().attach<BackgroundEffectsAnimator>();
        motion.shortestPause = 1.5f;
        motion.longestPause = 6;
        motion.cikisX2 = motion.cikisY2 = -1400;
        // Starts out of sight: 420 wide at left -440, its right edge lies 20 units outside the
        // screen.
        motion.efekt1 = ground.image("efekt1", "fx/cloud").setColor(palette::white.withAlpha(0.8f)).size(420, 220);
        motion.efekt1.left(-440).top(560).passThrough();
        // Also starts outside: 90 wide and 100 beyond the right and top edges, it clears the
        // corner by 10 units each way.
        motion.efekt2 = ground.image("efekt2", "fx/star").setColor(palette::gold).size(90).right(-100).top(-100);
        motion.efekt2.passThrough();
    }

    void topCard() {
        const ui::Widget card =
            canvas_.panel("UstPanel", {.color = cardTop, .bottom = cardBottom, .radius = 56, .shadow = 30});
        card.sides(32).top(32).height(topCardHeight);
        w_.ustPanel = card;

        w_.avatarResim = bind(avatar(card, "avatarResim", "avatar/1", 200).left(36).top(40), "avatarDegis");
        // Only a picture of a button: it is not bound and lets the click through, so a tap on the
        // pencil also runs the avatar's handler. The negative offsets hang it 6 units over the
        // corner.
        iconButton(w_.avatarResim, "edit", "edit", palette::gold)
            .floating()
            .size(64)
            .right(-6)
            .bottom(-6)
            .passThrough();
        // Centred above the avatar: 81 + 110 / 2 = 136, the same as 36 + 200 / 2. Move or resize
        // one and the other has to follow.
        w_.vipResim = card.image("vipResim", "look/crown").size(110).left(81).top(-30);

        // The right margin of 380 keeps a long name clear of the round buttons, the innermost of
        // which reaches 268 + 100 = 368 from the card's edge.
        w_.kullaniciAdiText = card.label("kullaniciAdiText", "", type::lightTitle.sized(56).left().oneLine())
                                  .left(264)
                                  .right(380)
                                  .top(48)
                                  .height(76);
        const ui::Widget rank = bind(card.panel("rank", surface::flat(palette::night.withAlpha(0.35f))), "rank");
        rank.left(264).top(136).size(340, 84);
        // The five pictures lie on the same spot, for one to be shown at a time. Index 0 holds
        // level 1: the object is named r1 and uses look/rank1.
        for (int level = 0; level < 5; ++level)
            w_.r[level] =
                rank.image("r" + std::to_string(level + 1), "look/rank" + std::to_string(level + 1)).left(10).size(68);
        // Left out of w_.texts because the menu itself writes the level name, once both the user
        // record and the language file are in.
        w_.seviyeyazi =
            rank.label("seviye", "Çaylak", type::lightHeading.sized(40).left().oneLine()).left(90).right(24);

        // The round buttons in the top right. Each pair shares a place; the menu shows one of the two.
        for (const RoundButton& entry : topButtons)
            bind(
                iconButton(card, std::string(entry.name), entry.icon, entry.color).right(entry.right).top(40).size(100),
                entry.handler);
        // The loop does not keep the widgets, so those that the menu switches are fetched by the
        // names in topButtons. The plain sound button is not among them, as it is simply covered
        // while sound is off.
        w_.seskapat = card.find("seskapat");
        w_.normalzil = card.find("normalzil");
        w_.zil = card.find("zil");
        w_.girisBtn = card.find("girisBtn");
        w_.kapatBtn = card.find("kapatBtn");
        // A child of the orange bell, so it appears and disappears with it. The kept widget is the
        // red disc; the number stands in its child label "Text".
        w_.bildirimsayisi = w_.zil.panel("sayi", surface::flat(palette::red)).floating().size(52).right(-8).top(-8);
        w_.bildirimsayisi.passThrough().label("Text", "",
                                              type::lightCaption.sized(30).colored(palette::white).oneLine());

        // Balance, tokens, and the earnings and invitation buttons.
        w_.bakiyeText = pill(card, "bakiye", "look/wallet", "0").left(36).top(262).size(320, 100);
        // The sign is a widget apart from the figure, so the menu can switch it without touching
        // the balance text.
        w_.dolarResmi =
            card.label("dolar", "$", type::lightHeading.colored(palette::gold)).left(320).top(262).size(40, 100);
        w_.jeton = pill(card, "jeton", "look/token", "0").left(376).top(262).size(260, 100);
        bind(iconButton(card, "kazanc", "chart", palette::gold).left(656).top(256).size(108), "kazancac");
        bind(iconButton(card, "arkadas", "user_add", palette::pink).left(780).top(256).size(108), "davetac");

        pointsWell(card);
    }

    /// Pending points with their ten-step bar, and the daily bonus tiers.
    void pointsWell(ui::Widget card) {
        const ui::Widget well = card.panel("Puanlar", surface::flat(palette::night.withAlpha(0.38f), 40));
        // Positions below are measured from this well and no longer from the card.
        well.sides(36).top(384).height(220);

        well.image("Icon", "look/coin").left(24).top(18).size(52);
        translate(
            well.label("Caption", "Bekleyen Puan", type::lightCaption.left()).left(88).top(18).height(52).right(400),
            line::pendingPoints);
        w_.kacjeton = well.label("kac-jeton", "0/1000", type::lightHeading.sized(42).right().oneLine())
                          .right(130)
                          .top(14)
                          .width(280)
                          .height(60);
        bind(iconButton(well, "puan5", "info", palette::sky).right(20).top(14).size(88), "puanaciklama");

        const ui::Widget track =
            well.panel("Track", surface::flat(palette::night.withAlpha(0.5f))).sides(24).top(90).height(34);
        // Nine segments are enough for the ten steps up to 1000, because the first hundred lights
        // none. With 350 pending points the marks at 100, 200 and 300 are passed, so three of the
        // nine show; above 900 the bar is full.
        for (int segment = 0; segment < 9; ++segment) {
            // Each slot takes a ninth of the track as a fraction, so the bar fits whatever width
            // the card gets. Segment index 2, for example, spans 2/9 to 3/9.
            const float from = static_cast<float>(segment) / 9, to = static_cast<float>(segment + 1) / 9;
            // The inset separates neighbouring segments and leaves a rim of the dark track around
            // them.
            const ui::Widget slot = track.group("Slot" + std::to_string(segment + 1)).across(from, to).inset(3, 4);
            w_.bar[segment] =
                slot.panel("bar" + std::to_string(segment + 1),
                           {.color = palette::gold.lighter(0.2f), .bottom = palette::orange, .radius = 1000});
        }

        const ui::Widget bonus = well.group("Bonus").sides(24).top(140).height(64);
        const ui::Widget title =
            bonus.label("Title", "Günlük Bonus", type::lightBody.sized(36).left().oneLine()).left(0).width(250);
        translate(title, line::dailyBonus);
        // The stars stand at 260, 330, 400 and 470. The last ends at 528, just before the daily
        // figure at 545, so a fifth tier would need that figure moved.
        for (int tier = 0; tier < 4; ++tier) {
            const float left = 260 + 70.f * tier;
            // The dark star is not kept in w_ and stays in place. Hiding the bright star made over
            // it below leaves this one visible as the tier not yet reached.
            bonus.image("Empty" + std::to_string(tier + 1), "look/star")
                .setColor(palette::night.withAlpha(0.5f))
                .left(left)
                .size(58);
            w_.baro[tier] = bonus.image("baro" + std::to_string(tier + 1), "look/star").left(left).size(58);
        }
        w_.gunlukbespuan = bonus.label("gunlukbespuan", "0", type::lightBody.sized(36).oneLine()).left(545).width(170);
        w_.arti = bonus.image("arti", "icons/plus").setColor(palette::gold).right(150).size(44);
        // The three amounts share the place at the right edge, so the menu must leave only one of
        // them visible.
        w_.bes5 = bonusBadge(bonus, "bes5", "+5", palette::green);
        w_.on10 = bonusBadge(bonus, "on10", "+10", palette::orange);
        w_.onbes15 = bonusBadge(bonus, "onbes15", "+15", palette::pink);
    }

    static ui::Widget bonusBadge(ui::Widget parent, std::string name, std::string text, Color color) {
        const ui::Widget badge = parent.panel(std::move(name), surface::flat(color)).right(0).size(132, 58);
        badge.label("Text", std::move(text), type::lightHeading.sized(38).oneLine());
        return badge;
    }

    /// A small note on a tile's corner, for the day's event.
    static ui::Widget eventBadge(ui::Widget tile, std::string name) {
        // Clicks pass through the badge to the tile, which would otherwise have a dead corner.
        const ui::Widget badge = tile.panel(std::move(name), surface::flat(palette::red)).floating();
        badge.right(10).top(10).size(250, 56).passThrough();
        // Empty until the menu writes the day's event into it.
        badge.label("Text", "", type::lightCaption.sized(28).colored(palette::white).oneLine()).sides(10);
        return pulses(badge);
    }

    // Makes the tile, binds its handler and queues its caption. The caption is found as the child
    // "Text", so that name must still be in place when this runs.
    ui::Widget addTile(ui::Widget parent, const MenuTile& entry) {
        const ui::Widget face =
            bind(tile(parent, std::string(entry.name), std::string(entry.caption), entry.picture, entry.color),
                 entry.handler);
        translate(face.find("Text"), entry.line);
        return face;
    }

    void mainPanel() {
        // Starts 24 units below the top card and stops 16 above the banner slot, so the scrolling
        // list never runs under either.
        const ui::Widget panel =
            canvas_.group("anamenuPanel").sides(32).top(32 + topCardHeight + 24).bottom(BannerSlot::height + 16);
        w_.anamenuPanel = popsIn(panel);
        const ui::Widget list = panel.scrollView("Liste").content().column(28).padding(0, 8);

        // The way into the games stands first and largest.
        const ui::Widget games = bind(
            list.panel("oyunlar", surface::raised(palette::pink, 48)).setInteractable(true).height(250), "oyunlar");
        games.image("Picture", "look/gamepad").left(30).size(200);
        const ui::Widget caption =
            games.label("Text", "Oyunlar", type::lightTitle.sized(76).left()).left(260).right(150).top(36).height(100);
        translate(caption, line::games);
        // Counts every registered game, including those without a menu handler that gamesPanel()
        // skips. The trailing space separates the number from the words.
        const std::string count = std::to_string(allGames().size()) + " ";
        const ui::Widget note = games.label("Note", count + "oyun seni bekliyor", type::lightBody.sized(36).left())
                                    .left(260)
                                    .right(150)
                                    .top(140)
                                    .height(60);
        // The count goes in ahead of the language line, so the translated note keeps its number:
        // with 20 games it reads "20 " followed by the line.
        w_.texts.push_back({note, count, line::gamesWaiting});
        icon(games, "Go", "forward").right(50).size(72);
        pulses(games);

        const ui::Widget grid = list.group("Eylemler").grid(3, 24, 300).fitHeight();
        for (const MenuTile& entry : mainTiles) {
            const ui::Widget face = addTile(grid, entry);
            // The badges are attached by handler, not by tile name. If a handler changes in
            // mainTiles but not here, the badge is not made and the menu passes over it without an
            // error.
            if (entry.handler == "ciftlik") w_.ciftliketkinlik = eventBadge(face, "ciftliketkinlik");
            if (entry.handler == "odul") {
                // Has to come after addTile(), which finds the caption as "Text". The queued
                // translation holds the widget itself and is not affected by the new name.
                face.find("Text").object().name = "paketText";
                w_.onjeton = eventBadge(face, "onjeton");
            }
            if (entry.handler == "skor") w_.aylikpuan = eventBadge(face, "aylikpuan");
        }

        translate(list.label("Daha", "Daha Fazlası", type::display.sized(56).left()).height(80), line::more);
        const ui::Widget more = list.group("Diger").grid(4, 20, 230).fitHeight();
        for (const MenuTile& entry : moreTiles) {
            const ui::Widget face = addTile(more, entry);
            // Four tiles to a row are narrower than the three above, so their captions get a
            // smaller size.
            face.find("Text").as<Label>().style.size = 30;
        }
    }

    /// The games as the main menu opens them, with the ways to the full list and the arcade launcher.
    ui::Widget gamesPanel(std::string name, std::string_view handlerOf2048) {
        // Everything below is made anew on each call, so the two panels share no widgets, and each
        // adds its own bindings and label texts.
        const ui::Widget panel = popsIn(canvas_.group(std::move(name)));
        bind(backButton(panel, "anamenuDon"), "anamenuDon");
        const ui::Widget title =
            panel.label("Title", "Oyunlar", type::display.sized(72)).sides(170).top(36).height(112);
        translate(title, line::games);

        const ui::Widget body = panel.group("Body").sides(margin).top(topBarHeight).bottom(BannerSlot::height + 16);
        const ui::Widget shortcuts = body.group("Kisayollar").top(0).height(132).row(24);
        const ui::Widget all =
            bind(button(shortcuts, "MiniOyunlar", "Tüm Oyunlar", "grid", palette::green), "MiniOyunlar");
        translate(all.find("Text"), line::allGames);
        const ui::Widget launcher = button(shortcuts, "Atari", "Atari Salonu", "games", palette::orange);
        translate(launcher.find("Text"), line::arcadeHall);
        // The launcher is opened without the menu, so it needs no binding. The closure captures
        // the button and reaches the scene through it; capturing this would leave it with a layout
        // that no longer exists when the click comes.
        launcher.onClick([launcher] { launcher.object().scene().load(launcherScene); });

        const ui::Widget covers = coverGrid(body.group("Liste").top(160), "Kapaklar");
        for (const GameInfo& game : allGames()) {
            // A game without a menu handler gets no cover here, as there would be nothing to bind
            // to it.
            if (game.menuHandler.empty()) continue;
            // The handler for 2048 comes from the caller: oyunPanel passes o2048 and oyunPanel2
            // passes yirmi. Its own menuHandler is used only by the check above, where it must not
            // be empty or the cover disappears from both panels.
            const std::string_view handler = game.id == GameId::Game2048 ? handlerOf2048 : game.menuHandler;
            // The cover's object is named after its handler, so 2048 has a different object name
            // in each panel.
            const ui::Widget face = bind(coverTile(covers, std::string(handler), game.listScene, game.title), handler);
            translate(face.find("Text"), game.titleLine());
        }
        return panel;
    }

    // Each block makes one dialog, keeps its root in w_ for the menu to open and close, queues its
    // texts and binds its buttons. The blocks only limit the scope of the local names.
    void panels() {
        {
            const Dialog invite = dialog(canvas_, "Davet", "Arkadaşını Davet Et", "look/gift");
            translate(invite.title, line::inviteFriends);
            w_.davet = invite.root;
            // Kept as a widget and not queued for the language file, so this wording stays until
            // the menu replaces it.
            w_.aciklama = invite.addText("aciklama", "Davet bağlantını paylaş: arkadaşların oynadıkça sen de kazan!");
            bind(invite.addClose("cancel"), "davetkapat");
            const ui::Widget share =
                bind(button(invite.card, "paylas", "Paylaş", "share", palette::green), "ShareText");
            translate(share.find("Text"), line::share);
            const ui::Widget copy =
                bind(button(invite.card, "kopyala", "Bağlantıyı Kopyala", "copy", palette::sky), "CopyToClipboard");
            translate(copy.find("Text"), line::copyLink);
            // Part of the invitation's card, so it is hidden along with the dialog.
            w_.kopyalandi =
                invite.card.label("kopyalandi", "Kopyalandı!", type::heading.colored(palette::green)).height(60);
            translate(w_.kopyalandi, line::copied);
        }
        {
            const Dialog earnings = dialog(canvas_, "kazanctablosu", "Kazançlarım", "look/wallet");
            translate(earnings.title, line::earnings);
            w_.kazanctablosu = earnings.root;
            // The eight rows keep only their figures in w_; the captions are left to the language
            // file.
            w_.kendi = figureRow(earnings.card, "kendi", "Kendi Kazancın", line::ownEarnings);
            w_.referans = figureRow(earnings.card, "referans", "Davet Kazancın", line::referralEarnings);
            w_.toplam = figureRow(earnings.card, "toplam", "Toplam", line::totalEarnings);
            w_.referanskisi = figureRow(earnings.card, "kisi", "Davet Ettiklerin", line::referrals);
            w_.ciftlikKazanc = figureRow(earnings.card, "ciftlikKazanc", "Köy Kazancı", line::villageEarnings);
            w_.ciftlikbakiye = figureRow(earnings.card, "ciftlikbakiye", "Köy Kârı", line::villageProfit);
            w_.farmpuan = figureRow(earnings.card, "farmpuan", "Köy Puanı", line::villagePoints);
            w_.skorpuan = figureRow(earnings.card, "skorpuan", "Oyun Puanı", line::gamePoints);
            bind(earnings.addClose("cancel"), "kazanckapat");
        }
        {
            const Dialog prompt = dialog(canvas_, "kayitoluyari", "Hesabını Oluştur", Picture::emoji("📝"));
            translate(prompt.title, line::createYourAccount);
            w_.kayitoluyari = prompt.root;
            translate(prompt.addText("Text", "Bu özellik için bir hesap gerekiyor."), line::registerPrompt);
            translate(
                bind(button(prompt.card, "kayitol", "Kayıt Ol", "user_add", palette::green), "kayitAc").find("Text"),
                line::signUp);
            translate(bind(button(prompt.card, "giris", "Giriş Yap", "login", palette::sky), "girisAc").find("Text"),
                      line::logIn);
            bind(prompt.addClose("cancel"), "kayitkapat");
        }
        {
            const Dialog update = dialog(canvas_, "guncel", "Yeni Sürüm", Picture::emoji("🚀"));
            translate(update.title, line::newVersion);
            w_.guncel = update.root;
            translate(update.addText("Text", "Yeni sürüm hazır! Devam etmek için güncelle."), line::updatePrompt);
            const ui::Widget go =
                bind(button(update.card, "guncelle", "Güncelle", "download", palette::green), "guncelAc");
            translate(go.find("Text"), line::update);
            // Here "kapat" is just the button's object name and nothing is bound to it. The
            // handler of the same name belongs to the log-out button of the exit dialog below.
            update.addClose("kapat");
        }
        {
            const Dialog points = dialog(canvas_, "puan5uyari", "Günlük Bonus", "look/star");
            translate(points.title, line::dailyBonus);
            w_.puan5uyari = points.root;
            const ui::Widget text = points.addText(
                "Text",
                "Kazandığın oyunlar günlük puanını artırır.\n\n10.000 günlük puana ulaşınca bonus açılır:\nGeçiş "
                "reklamları gün boyu en az 5 puan fazla verir.");
            // The message is joined from three language lines with the breaks between them. The
            // built-in text above has the same three parts and breaks, so a change to one should
            // be made in the other.
            w_.texts.push_back(
                {text, line::dailyBonusEarning, "\n\n", line::dailyBonusGoal, "\n", line::dailyBonusReward});
            bind(points.addClose("cancel"), "puankapat");
        }
        {
            const Dialog exit = dialog(canvas_, "cikisuyari", "Çıkış", Picture::emoji("👋"));
            translate(exit.title, line::exit);
            w_.cikisuyari = exit.root;
            translate(exit.addText("Text", "Çıkmak istediğine emin misin?"), line::exitPrompt);
            // The handler "kapat" carries out the log-out, while the dialog's close button runs
            // cikisUyariKapat and leaves the player signed in.
            translate(bind(button(exit.card, "cikisYap", "Çıkış Yap", "logout", palette::red), "kapat").find("Text"),
                      line::logOut);
            bind(exit.addClose("cancel"), "cikisUyariKapat");
        }
        {
            const Dialog welcome = dialog(canvas_, "ilkoyun", "Tembarol'a Hoş Geldin!", "look/logo");
            translate(welcome.title, line::firstVisitTitle);
            w_.ilkoyun = welcome.root;
            const ui::Widget text = welcome.addText("Text",
                                                    "Oyun oyna, soruları bil, reklam izle ve puan topla.\n\nHer 1000 "
                                                    "puan hesabına işlenir. Jetonlarınla ödül "
                                                    "çarkını çevir!");
            // Two language lines with a blank line between them, matching the single break in the
            // built-in text.
            w_.texts.push_back({text, line::firstVisitPoints, "\n\n", line::firstVisitBundles});
            // The welcome dialog gets no close button, so this is the control that dismisses it.
            const ui::Widget ok = bind(button(welcome.card, "tamam", "Tamam", "check", palette::green), "yardimkapat");
            translate(ok.find("Text"), line::ok);
        }
    }

    /// A row of the earnings panel: a caption and its figure. Returns the figure.
    ui::Widget figureRow(ui::Widget card, std::string name, std::string caption, std::optional<Line> line = {}) {
        // The row's name is built from name before the label below moves it away, so these two
        // steps cannot be swapped. For "kendi" the row is "kendiSatir" and the figure is "kendi".
        const ui::Widget row = card.panel(name + "Satir", surface::well).height(96);
        translate(row.label("Caption", std::move(caption), type::body.left().oneLine()).left(32).right(300), line);
        // Shows "0" until the menu writes a value. The fixed width of 280 plus the margin of 32
        // comes to 312 from the right, about where the caption's space ends at 300.
        return row.label(std::move(name), "0", type::heading.sized(44).colored(palette::violet).right().oneLine())
            .right(32)
            .width(280);
    }

    Scene& scene_;
    // Set by build() after the backgrounds; the card, the panels and the dialogs are all added to
    // it.
    ui::Widget canvas_;
    MainMenuWidgets w_;
    // Filled by bind() while the widgets are made and read once, at the end of build().
    std::vector<Binding> bindings_;
};

}  // namespace

void buildMainMenu(Scene& scene) {
    // The layout is a temporary that ends with this statement. What remains is the scene's widgets
    // and the attached menu, so no callback may refer back to the layout.
    Layout(scene).build();
}

}  // namespace tembarol
