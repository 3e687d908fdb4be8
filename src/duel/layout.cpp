/*
 * Builds the widget trees of the duel's screens: the question area with its score table, the
 * lobbies, the entrance, the referee's screen and a bare message screen. Each builder makes its
 * widgets in one pass and leaves filling, showing and wiring them to code that finds them by path,
 * so names and nesting count as much as positions. Siblings are stacked in the order they are
 * made, which is why backgrounds come first and covers last. Widgets for a later moment are built
 * at once but hidden. The file-local helpers make the parts that repeat, such as option rows,
 * player columns and heroes.
 */
#include "duel/layout.h"

#include <array>

#include "duel/records.h"
#include "shell/text/design_texts.h"

namespace tembarol::duel {
namespace {

using namespace look;

// The letter becomes the start of the row's widget names, and its place here sets the row's place
// on the screen. The tap cover in buildDuelLayout reckons with four rows, so its height has to
// change together with this list.
constexpr std::array<std::string_view, 4> letters{"A", "B", "C", "D"};
// Matched by index with rankBadges. The loop in playerSide runs over rankBadges, so this array
// needs an entry for every badge named there, or the loop would read past its end.
constexpr std::array<std::string_view, 5> badgeEmoji{"🌱", "⚔️", "🎓", "💎", "👑"};

// The question area, from the top of the screen.
constexpr float counterTop = 48, barTop = 196, questionTop = 300, questionHeight = 520;
// Rows start 190 + 34 = 224 units apart: at 870, 1094, 1318 and 1542. The last one ends at 1732.
constexpr float optionsTop = 870, optionHeight = 190, optionGap = 34;

// Text made here lets taps through to what lies under it. On an option's face this matters,
// because the face is the button and its text covers a large part of it.
ui::Widget text(ui::Widget parent, std::string name, std::string words, TextStyle style) {
    return parent.label(std::move(name), std::move(words), style).passThrough();
}

/// One option: the green (right) layer under the red (wrong) one under the normal one, each a button with its text.
void option(ui::Widget canvas, std::string_view letter, float top) {
    // For "A" the group is "Asecenegi", its faces are "AsecenegiYesil", "AsecenegiKirmizi" and
    // "AsecenegiBtn", and each face holds its own "AsecenegiText". The words exist three times, so
    // an option's text has to be written to every face that may be shown.
    const std::string name = std::string(letter) + "secenegi";
    const ui::Widget group = canvas.group(name).sides(margin).top(top).height(optionHeight);
    const struct {
        std::string_view layer;
        Color color;
    } layers[]{{"Yesil", palette::green}, {"Kirmizi", palette::red}, {"Btn", palette::paper}};
    // The order of `layers` is the stacking order. "Btn" is made last and hides the other two;
    // hiding it uncovers red, and hiding red as well uncovers green.
    for (const auto& [layer, color] : layers) {
        const ui::Widget face =
            group.panel(name + std::string(layer), surface::raised(color)).setInteractable(true).inset(0);
        // The letter's square spans 24 to 144 from the left, so the option's text starts at 170 to
        // stay clear of it. Its violet on the normal face gives way to a darker shade of the
        // face's own colour on the two result faces.
        face.panel("Harf", surface::flat(layer == "Btn" ? palette::violet : color.darker(0.2f)))
            .left(24)
            .size(120)
            .passThrough()
            .label("Text", std::string(letter), type::lightTitle);
        text(face, name + "Text", "", type::heading.sized(48).colored(readableOn(color)).left()).left(170).right(30);
    }
    // An invisible cover for this one option. It is made after the faces and, unlike the letter
    // and text, does not let taps through, so showing it stops taps on the option without changing
    // its look.
    group.panel("Block", surface::flat(Color::hex(0xFFFFFF, 0.0f), 38)).inset(0).hide();
}

/// A player's side of the score table: picture, name, score, rank badge and the answer panel.
void playerSide(ui::Widget table, int player, float left) {
    // The number ends most names of this side: "Taraf1", "avatar1", "oyuncu1", "puan1". The trophy
    // and the answer panel have names of their own.
    const std::string n = std::to_string(player);
    // The column is 460 wide, so a picture of 220 placed at 120 is centred: 120 + 110 = 230, half
    // the width. A change to one of these numbers needs the others adjusted.
    table.group("Taraf" + n).left(left + 120).top(450).size(220).passThrough();
    avatar(table.find("Taraf" + n), "avatar" + n, Picture::emoji("👤"), 220).passThrough();
    // The badge sits on the picture's lower corner.
    const ui::Widget badges = table.group("rutbeler" + n).left(left + 300).top(590).size(90).passThrough();
    // The badges fill one square and none is hidden here, so the last one covers the others until
    // the unwanted ones are hidden.
    for (std::size_t i = 0; i < rankBadges.size(); ++i)
        badges.image(std::string(rankBadges[i]), Picture::emoji(badgeEmoji[i])).inset(0).passThrough();
    text(table, "oyuncu" + n, "", type::lightHeading.oneLine()).left(left).width(460).top(690).height(70);
    text(table, "puan" + n, "0", type::score.colored(palette::gold)).left(left).width(460).top(760).height(150);
    // The trophies stand at the outer edges of the table: 10 units in from the left for player 1,
    // and for player 2 at 350 + 100 = 450 of 460, which is 10 units in from the right.
    table.image(player == 1 ? "birinci" : "ikinci", Picture::emoji("🏆"))
        .left(player == 1 ? left + 10 : left + 350)
        .top(420)
        .size(100)
        .passThrough();

    // The answer panel: blue (not answered) over red (wrong) over green (right).
    const ui::Widget panel = table.panel(player == 1 ? "Skor12" : "Skor11", surface::well)
                                 .left(left + 30)
                                 .width(400)
                                 .top(930)
                                 .height(110)
                                 .passThrough();
    // Starts at 110 because the coloured squares made below span 24 to 94. Here player 1's panel
    // is "Skor12" and player 2's is "Skor11", so the last digit does not give the player's number.
    text(panel, "SkorText", "", type::heading.sized(38).oneLine().left()).left(110).right(24);
    for (const auto& [name, color] :
         {std::pair{"yesil", palette::green}, {"kirmizi", palette::red}, {"mavi", palette::sky}})
        panel.panel(name, surface::flat(color)).left(24).size(70).passThrough();
}

/// The picture in rays at the top of a duel screen. Heights are canvas units from under the top bar.
struct Hero {
    float top, height;
    Color rays;
    std::string name;
    std::string_view emoji;
    float size;
    // Read by lobbyHero alone, as the top of the searching line; heroPicture ignores it.
    float searchingTop = 640;
};

// Returns the picture, not the group around it. An animation put on the result therefore moves the
// picture and leaves the rays still.
ui::Widget heroPicture(ui::Widget canvas, const Hero& look) {
    const ui::Widget hero = canvas.group("Hero").sides(margin).top(topBarHeight + look.top).height(look.height);
    rays(hero, "Isik", look.height, look.rays).inset(0);
    return hero.image(look.name, Picture::emoji(look.emoji)).size(look.size);
}

/// The hero of a lobby that looks for an opponent, and the brain and the searching line that take its place while it
/// looks.
void lobbyHero(Scene& scene, ui::Widget canvas, const Hero& look) {
    // The brain's middle is 160 + 320 / 2 = 320 below the top bar, the same as the middle of
    // either lobby's hero group: 40 + 560 / 2 and 60 + 520 / 2. Moving a hero means moving the
    // brain too.
    heroPicture(canvas, look);
    canvas.image("beyin", Picture::emoji("🧠")).top(topBarHeight + 160).size(320).hide();
    text(canvas, "araniyor", designText(scene, "Rakip aranıyor..."), type::lightTitle)
        .sides(margin)
        .top(topBarHeight + look.searchingTop)
        .height(110)
        .hide();
}

}  // namespace

// Uses three canvases: the question area, the score table above it and the network notice above
// both. Each can be shown or hidden as a whole without touching the widgets of the others.
void buildDuelLayout(Scene& scene, bool tableTakesTaps) {
    const ui::Widget canvas = gameCanvas(scene, Backdrop::Night);
    backButton(canvas, "geriTusu");

    canvas.panel("SayacZemin", surface::glass).top(counterTop).width(280).height(100).passThrough();
    text(canvas, "kacinciSoru", "0/10", type::hud).top(counterTop).width(280).height(100);

    // The right inset leaves room for the seconds badge: the badge takes 124 units from the margin
    // and the bar ends at 130, a gap of 6. The green panel is built at full width over the pale
    // one, so narrowing it uncovers the track.
    const ui::Widget bar = canvas.group("sayac").left(margin + 60).right(margin + 130).top(barTop).height(44);
    bar.panel("beyaz", surface::flat(palette::white.withAlpha(0.25f))).inset(0).passThrough();
    bar.panel("yesil", surface::flat(palette::green)).inset(0).passThrough();
    // Centred on the bar: 156 + 124 / 2 = 218 and 196 + 44 / 2 = 218. The digits made next sit 4
    // units higher than the badge.
    canvas.panel("SureZemin", surface::raised(palette::gold, 1000))
        .right(margin)
        .top(barTop - 40)
        .size(124)
        .passThrough();
    text(canvas, "sure", "", type::hud.sized(60)).right(margin).top(barTop - 44).size(124);

    card(canvas, "SoruKart").sides(margin).top(questionTop).height(questionHeight).passThrough();
    text(canvas, "soruText", "", type::title.sized(58))
        .sides(margin + 50)
        .top(questionTop + 40)
        .height(questionHeight - 80);

    for (std::size_t i = 0; i < letters.size(); ++i)
        option(canvas, letters[i], optionsTop + i * (optionHeight + optionGap));
    // One invisible cover over the four options and the gaps between them: 4 * 190 + 3 * 34 = 862,
    // from 870 to 1732. While shown it takes every tap meant for an option; the cover inside each
    // option does this for a single row.
    canvas.panel("block", surface::flat(Color::hex(0xFFFFFF, 0.0f), 0))
        .sides(0)
        .top(optionsTop)
        .height(4 * optionHeight + 3 * optionGap)
        .hide();

    // Spans 760 to 1020 and so overlaps the question card and the first option. It has to be made
    // after them to lie on top.
    const ui::Widget warning = card(canvas, "uyari2").sides(120).top(760).height(260).hide();
    text(warning, "Text", designText(scene, "Rakibin odadan ayrıldı.\nAna menüye dönebilirsin."), type::heading)
        .inset(30);
    waitOverlay(canvas, "beklet");

    // The score table, over the question area.
    const ui::Widget table = ui::canvas(scene, "SkorTablosu", 1);
    constexpr BoxStyle board{
        .color = palette::night.withAlpha(0.96f), .radius = 48, .border = 4, .borderColor = palette::violet};
    // The background alone decides whether the table blocks the options. The texts, pictures and
    // panels on it let taps through in either case, so with `tableTakesTaps` false just the two
    // buttons still catch them.
    table.panel("Zemin", board).sides(margin).top(260).bottom(180).passThrough(!tableTakesTaps);
    text(table, "oyunbaslat", designText(scene, "Düello başlıyor!"), type::lightTitle).sides(80).top(290).height(90);
    // Shares its place with "oyunbaslat" and starts hidden, so the two lines are meant to be
    // swapped, not shown together.
    text(table, "baslangic", designText(scene, "Hazır ol!"), type::lightHeading).sides(80).top(290).height(90).hide();
    text(table, "oyunbasliyor", "", type::lightHeading.colored(palette::gold)).sides(80).top(370).height(80);
    playerSide(table, 1, 60);
    playerSide(table, 2, 560);
    text(table, "VS", "VS", type::display.sized(90).colored(palette::pink)).left(440).width(200).top(480).height(160);
    text(table, "sure2", "", type::display.sized(150)).sides(80).top(1070).height(170);
    // Lies within the height of "sure2" (1070 to 1240). Both start empty; text in both at once
    // would overlap.
    text(table, "SkorBaslik", "", type::lightTitle.colored(palette::gold)).sides(80).top(1090).height(110);
    for (const auto& [back, top] : {std::pair{"butonarkasi1", 1250.f}, {"butonarkasi2", 1420.f}})
        table.panel(back, surface::flat(palette::white.withAlpha(0.12f), 60))
            .sides(100)
            .top(top - 12)
            .height(156)
            .passThrough();
    // The buttons come after their pale backings so that they lie in front. A backing starts 12
    // units further out than its button, 100 against 112 at the sides and 1238 against 1250 at the
    // top.
    button(table, "yenioyun", designText(scene, "Yeni Oyun"), "replay", palette::green).sides(112).top(1250);
    button(table, "anamenu", designText(scene, "Ana Menü"), "home", palette::violet).sides(112).top(1420);

    // Below the last option and the score table's buttons, so that it covers no control.
    const ui::Widget offline = ui::canvas(scene, "internet", 2);
    // Starts 40 units below the last option, which ends at 1732.
    const ui::Widget strip =
        offline.panel("Serit", surface::flat(palette::red, 36)).sides(160).top(1772).height(104).passThrough();
    text(strip, "Text", designText(scene, "İnternet bağlantısı yok"), type::lightHeading);
}

void buildLobbyLayout(Scene& scene, LobbyKind kind) {
    const Screen frame = screen(scene, designText(scene, "Arkadaş Odası"), Backdrop::Royal);
    const ui::Widget canvas = frame.canvas;
    const ui::Widget room = card(canvas, "OdaKart").sides(margin).top(topBarHeight + 40).height(200);
    // The host has no number yet when the screen is built, so "..." stands in until a free room
    // has been drawn. The other kinds read theirs from the settings and replace this text as soon
    // as they start.
    text(room, "odano",
         kind == LobbyKind::Host ? designText(scene, "Oda numarası : {}", "...")
                                 : designText(scene, "Arkadaşının odasındasın"),
         type::title.colored(palette::violet))
        .inset(30);

    const ui::Widget players = canvas.group("Oyuncular").sides(margin).top(topBarHeight + 300).height(620);
    for (int seat = 1; seat <= 2; ++seat) {
        const std::string n = std::to_string(seat);
        // Both cards stretch over the full 620 of the group and differ in the side they hold on
        // to. Names that repeat, such as "Rol", are told apart by the card above them.
        const ui::Widget seatCard = card(players, "Kart" + n).top(0).bottom(0).width(440);
        seat == 1 ? seatCard.left(0) : seatCard.right(0);
        avatar(seatCard, "avatar" + n, Picture::emoji("👤"), 260).top(60);
        text(seatCard, "oyuncu" + n + "text",
             seat == 1 ? designText(scene, "Oda sahibi") : designText(scene, "Arkadaş bekleniyor"),
             type::heading.oneLine())
            .sides(20)
            .top(360)
            .height(80);
        text(seatCard, "Rol", seat == 1 ? designText(scene, "1. Oyuncu") : designText(scene, "2. Oyuncu"),
             type::caption)
            .sides(20)
            .top(450)
            .height(60);
    }
    text(players, "VS", "VS", type::display.sized(80).colored(palette::pink)).left(420).right(420).top(220).height(160);

    const ui::Widget status = canvas.group("Durum").sides(margin).top(topBarHeight + 960).height(110);
    spinner(status, "Donen").left(40).size(80);
    text(status, "araniyor", designText(scene, "Arkadaşın bekleniyor..."), type::lightHeading).left(140).right(20);

    // FriendRoomLobby::onStart looks up "katil" and "iptal" under the same condition, so the two
    // checks have to stay alike.
    if (kind != LobbyKind::Guest) {
        button(canvas, "katil", designText(scene, "Oyunu Başlat"), "play", palette::green)
            .sides(margin + 40)
            .top(1380)
            .height(150);
        button(canvas, "iptal", designText(scene, "Odayı Kapat"), "close", palette::red).sides(margin + 40).top(1570);
    } else {
        text(canvas, "Bilgi", designText(scene, "Oda sahibi oyunu başlatınca düello açılır."), type::lightBody)
            .sides(margin)
            .top(1400)
            .height(120);
    }
}

void buildEntryLayout(Scene& scene) {
    const Screen frame = screen(scene, designText(scene, "Online Düello"), Backdrop::Royal);
    const ui::Widget canvas = frame.canvas;
    lobbyHero(scene, canvas,
              {.top = 40, .height = 560, .rays = palette::gold, .name = "Kupa", .emoji = "⚔️", .size = 300});
    text(canvas, "arkadas", designText(scene, "On soruluk bilgi düellosu: rakip bul ya da arkadaşınla bir oda kur."),
         type::lightBody)
        .sides(margin + 20)
        .top(topBarHeight + 640)
        .height(140);

    // "Vazgeç" takes the place of "Oda Kur" while an opponent is looked for.
    const struct {
        // `top` counts from the top of the canvas, not from under the top bar as a Hero's does.
        // `shown` is the state at opening: "iptal" has the same place and size as "odakur", so one
        // of them has to be hidden.
        std::string_view name, text, icon;
        Color color;
        float top, height;
        bool shown;
    } buttons[]{
        {"katil", "Rakip Bul", "play", palette::green, 1040, 160, true},
        {"odakur", "Oda Kur", "home", palette::violet, 1240, 150, true},
        {"odayagir", "Odaya Katıl", "login", palette::sky, 1430, 150, true},
        {"iptal", "Vazgeç", "close", palette::red, 1240, 150, false},
    };
    for (const auto& each : buttons)
        button(canvas, std::string(each.name), designText(scene, each.text), each.icon, each.color)
            .sides(margin + 40)
            .top(each.top)
            .height(each.height)
            .show(each.shown);

    // The dialog's parts hang under its card, which gives paths such as
    // "Canvas/odasayfasi/Card/odaNo".
    const Dialog page = dialog(canvas, "odasayfasi", designText(scene, "Odaya Katıl"), Picture::emoji("🔑"));
    page.addText("Aciklama", designText(scene, "Arkadaşının sana verdiği oda numarasını yaz."));
    // The field accepts letters as well, so what was typed is checked later, in
    // OnlineQuizEntryLobby::girisKontrol.
    inputField(page.card, "odaNo", designText(scene, "Oda numarası"), "edit", {.digitsOnly = false, .maxLength = 12});
    page.card.label("girisuyari", "", type::heading.colored(palette::red)).height(70).hide();
    button(page.card, "gir", designText(scene, "Odaya Gir"), "check", palette::green);
    page.addClose("kapat");
}

void buildMatchLobbyLayout(Scene& scene) {
    const Screen frame = screen(scene, designText(scene, "Eşleşme"), Backdrop::Royal);
    const ui::Widget canvas = frame.canvas;
    lobbyHero(scene, canvas,
              {.top = 60,
               .height = 520,
               .rays = palette::sky,
               .name = "Hedef",
               .emoji = "🎯",
               .size = 260,
               .searchingTop = 560});
    text(canvas, "Bilgi", designText(scene, "Sıraya gir; hakem seni bekleyen bir oyuncuyla eşleştirsin."),
         type::lightBody)
        .sides(margin + 20)
        .top(topBarHeight + 600)
        .height(120);
    text(canvas, "aciklama", designText(scene, "Eşleşmeye katılmak için hesabında en az 50 puan olmalı."),
         type::lightBody)
        .sides(margin + 20)
        .top(topBarHeight + 720)
        .height(160)
        .hide();
    button(canvas, "katil", designText(scene, "Sıraya Gir"), "play", palette::green)
        .sides(margin + 40)
        .top(1240)
        .height(160);
    // Has a free place of its own, since "katil" ends at 1240 + 160 = 1400. Unlike at the
    // entrance, showing it does not require another button to go.
    button(canvas, "iptal", designText(scene, "Sıradan Çık"), "close", palette::red)
        .sides(margin + 40)
        .top(1440)
        .height(150)
        .hide();
}

// Of the four texts "calis" alone starts visible. The name is compared as a string_view because
// two plain character pointers would be compared by address, not by their letters.
void buildRefereeLayout(Scene& scene) {
    const Screen frame = screen(scene, designText(scene, "Hakem"), Backdrop::Night);
    heroPicture(frame.canvas,
                {.top = 60, .height = 520, .rays = palette::sky, .name = "Terazi", .emoji = "⚖️", .size = 260});
    const ui::Widget sheet =
        card(frame.canvas, "Kart").sides(margin).top(topBarHeight + 640).fitHeight().column(20).padding(48);
    spinner(sheet, "Donen", palette::violet).height(90);
    // The referee keeps these four texts and writes only the first; the others wait hidden.
    for (const char* name : {"calis", "puan1", "puan2", "kazanan"})
        sheet.label(name, "", type::heading.colored(palette::violet))
            .fitHeight()
            .show(name == std::string_view("calis"));
    sheet
        .label("Aciklama",
               designText(scene, "Sıradaki oyuncuları ikişer ikişer odalara oturtur ve odaların saatini işletir."),
               type::body.colored(palette::muted))
        .fitHeight();
}

// Both strings are taken by value and moved into the widgets, so a caller can hand over
// temporaries. The picture pops in while its rays stay still, as heroPicture returns the picture
// alone.
void buildBareLayout(Scene& scene, std::string title, std::string words) {
    const Screen frame = screen(scene, std::move(title), Backdrop::Royal);
    popsIn(
        heroPicture(frame.canvas,
                    {.top = 60, .height = 520, .rays = palette::gold, .name = "Resim", .emoji = "🤝", .size = 260}));
    // From label() on, the chain speaks of the new label and no longer of the card, so the last
    // fitHeight() sizes the text and the first one the card.
    card(frame.canvas, "Kart")
        .sides(margin)
        .top(topBarHeight + 640)
        .fitHeight()
        .padding(56)
        .column(24)
        .label("Bilgi", std::move(words), type::heading)
        .fitHeight();
}

}  // namespace tembarol::duel
