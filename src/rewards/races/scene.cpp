// The race pages and the event calendar.

#include "engine/scene/scene.h"
#include "look/look.h"
#include "rewards/page_card.h"
#include "rewards/races/races.h"
#include "shell/text/design_texts.h"

namespace tembarol::rewards {
namespace {

using namespace look;

// One car on offer. `id` is what the server receives as the prediction, while the name is only
// shown, after translation.
struct Car {
    std::string id;
    std::string_view emoji;
    std::string_view name;
    Color color;
};
// The identifiers must differ, since they also name the tiles: "3" gives the tile "araba3".
const Car cars[]{
    {"1", "🏎️", "Kırmızı Şimşek", palette::red}, {"2", "🚗", "Mavi Roket", palette::sky},
    {"3", "🚙", "Yeşil Dev", palette::green},          {"4", "🚕", "Sarı Kasırga", palette::gold},
    {"5", "🚓", "Gece Kartalı", palette::violet},      {"6", "🚐", "Turuncu Tayfun", palette::orange},
};

}  // namespace

// Fills in the widgets that RacePredictionHubScreen::onStart hides and binds, so it must be done
// before onStart runs. The same holds for the other builders here and their screens.
void buildRaceHub(Scene& scene) {
    auto& hub = scene.add("RacePredictionHubScreen").attach<RacePredictionHubScreen>();
    const Screen frame = look::screen(scene, designText(scene, "Yarışlar"), Backdrop::City);
    hub.geri = frame.back;
    const ui::Widget sheet = pageCard(frame, 40, 28, 48);
    pulses(sheet.image("Resim", Picture::emoji("🏁")).height(220));
    // This invitation is what the player reads when the server answers "1"; otherwise bilgicek
    // writes the server's message over it.
    hub.cevap =
        sheet.label("cevap", designText(scene, "Bugünün yarışında kazananı tahmin et!"), type::heading).fitHeight();
    // The chain ends at the label, so the hub holds the label and not the panel round it. It
    // starts empty and grows with the text that bilgicek sets.
    hub.yarisbilgileri =
        sheet.panel("Bilgi", surface::well).fitHeight().padding(32).label("yarisbilgileri", "", type::body).fitHeight();
    hub.reklam1 = button(sheet, "reklam1", designText(scene, "Tahmin Yap"), "video", palette::green);
    hub.reklam2 = button(sheet, "reklam2", designText(scene, "Ödülünü Al"), "gift", palette::gold);
    hub.gecmisBtn = button(sheet, "gecmis", designText(scene, "Geçmiş Yarışlar"), "clock", palette::sky);

    // Hangs on the canvas instead of the card, so it is no part of the card's column. The hub
    // keeps its root, because hiding that takes the whole dialog away.
    const Dialog warning = dialog(frame.canvas, "uyari", designText(scene, "Reklam hazır değil"), Picture::emoji("⏳"));
    hub.uyari = warning.root;
    warning.addText(
        "Yazi", designText(scene, "Tahmin ve ödül için önce kısa bir reklam izlemelisin. Biraz sonra tekrar dene."));
    hub.kapat = warning.addClose("kapat");
}

void buildCarPrediction(Scene& scene) {
    auto& page = scene.add("RaceCarPredictionScreen").attach<RaceCarPredictionScreen>();
    const Screen frame = look::screen(scene, designText(scene, "Arabanı Seç"), Backdrop::City);
    page.geri = frame.back;
    const ui::Widget body = frame.body().column(28);
    body.label("Aciklama", designText(scene, "Bugünkü yarışı hangi araba kazanır? Seçimin kesindir."), type::lightBody)
        .height(120);
    const ui::Widget grid = body.group("Arabalar").grid(2, 28, 380).fitHeight();
    // Adds the tile and its identifier in the same pass, which keeps both lists in step: the third
    // car puts its tile at index 2 and "3" at `carIds[2]`.
    for (const Car& car : cars) {
        page.cars.push_back(
            tile(grid, "araba" + car.id, designText(scene, car.name), Picture::emoji(car.emoji), car.color));
        page.carIds.push_back(car.id);
    }
    // Covers the whole canvas, not just the body, and is added after the grid so that it lies over
    // the tiles.
    page.blok = frame.canvas.panel("blok", surface::scrim).hide();
    // The notice is a child of the blocker and cannot be seen while that is hidden, so arabaSec
    // shows both.
    page.uyari = card(page.blok, "uyari").size(800, 360).column(24, Align::Centre).padding(40);
    spinner(page.uyari, "Donen", palette::violet);
    page.uyari.label("Yazi", designText(scene, "Tahminin gönderiliyor..."), type::heading).height(80);
}

void buildPrizeClaim(Scene& scene) {
    auto& page = scene.add("RacePrizeClaimScreen").attach<RacePrizeClaimScreen>();
    const Screen frame = look::screen(scene, designText(scene, "Ödülünü Al"), Backdrop::City);
    page.geri = frame.back;
    const ui::Widget sheet = pageCard(frame, 40, 28, 48);
    sheet
        .label("Aciklama", designText(scene, "Doğru tahminin ödül kodunu ve yarış numarasını yaz, hediyeni seç."),
               type::body.colored(palette::muted))
        .fitHeight();
    // The prize code takes free text, while the race number below takes digits only, eight at
    // most.
    page.input = inputField(sheet, "input", designText(scene, "Ödül kodu"), "key");
    page.input2 =
        inputField(sheet, "input2", designText(scene, "Yarış numarası"), "flag", {.digitsOnly = true, .maxLength = 8});
    const ui::Widget gifts = sheet.group("Hediyeler").height(300).row(28);
    // Makes a gift tile with a green tick on its corner. The tile is returned for binding, and the
    // tick goes out through `mark`, straight into the screen's own member, so that hediyeSec can
    // show and hide it apart from the tile.
    const auto gift = [&](std::string name, std::string caption, Picture picture, Color color, ui::Widget& mark) {
        const ui::Widget button = tile(gifts, std::move(name), std::move(caption), std::move(picture), color);
        // Floating keeps the tick out of the tile's layout, so showing it does not shift the
        // picture or the caption.
        mark = button.panel("onay", surface::flat(palette::green)).floating().size(84).top(-16).right(-16);
        icon(mark, "Simge", "check").size(52);
        return button;
    };
    page.jetonBtn = gift("jeton", designText(scene, "5 Jeton"), "look/token", palette::pink, page.onay1);
    page.anahtarBtn = gift("anahtar", designText(scene, "Sandık Anahtarı"), "look/key", palette::violet, page.onay2);
    // The lambda names both ticks "onay"; renaming them here gives each object a name of its own
    // that matches its member.
    page.onay1.object().name = "onay1";
    page.onay2.object().name = "onay2";
    // Starts empty and serves two messages: kodCheck's reminder to choose a gift and the server's
    // answer to the claim.
    page.sonuc = sheet.label("sonuc", "", type::heading.colored(palette::violet)).fitHeight();
    page.gonder = button(sheet, "kodCheck", designText(scene, "Ödülü Al"), "send", palette::green);
}

void buildRaceHistory(Scene& scene) {
    auto& page = scene.add("RaceHistoryScreen").attach<RaceHistoryScreen>();
    const Screen frame = look::screen(scene, designText(scene, "Geçmiş Yarışlar"), Backdrop::City);
    page.geri = frame.back;
    const ui::Widget body = frame.body().column(24);
    const ui::Widget mine = card(body, "Tahminlerim").fitHeight().column(12).padding(40);
    mine.label("Baslik", designText(scene, "Tahminlerin"), type::heading.left()).height(64);
    page.tahminler = mine.label("tahminler", "", type::body.left()).fitHeight();

    const ui::Widget last = card(body, "SonBes").fitHeight().column(16).padding(40);
    last.label("Baslik", designText(scene, "Son beş yarış"), type::heading.left()).height(64);
    const ui::Widget rows = last.group("Satirlar").fitHeight().row(24);
    // One line of the list beside each button.
    page.besyaris =
        rows.label("besyaris", "", type::body.left().top().with(&TextStyle::lineHeight, 2.7f)).weight(1).fitHeight();
    // Each button is 96 high with a gap of 12, so a new one starts every 108 units and the five
    // take 5 × 96 + 4 × 12 = 528. The line height of `besyaris` has to give the same step; change
    // the size, the gap and the line height together.
    const ui::Widget watch = rows.group("Izle").width(130).fitHeight().column(12);
    for (int i = 0; i < 5; ++i)
        page.races[i] = iconButton(watch, "yaris" + std::to_string(i + 1), "play", palette::sky).size(96);

    const ui::Widget search = card(body, "Arama").fitHeight().column(16).padding(40);
    page.input = inputField(search, "input", designText(scene, "Yarış numarası"), "search",
                            {.digitsOnly = true, .maxLength = 8});
    page.ara = button(search, "yarisSorgu", designText(scene, "Ara"), "search", palette::violet);
    // Built visible but hidden by onStart; it pops in once a search is made with a number in the
    // field.
    page.izle = button(search, "izle", designText(scene, "Yarışı İzle"), "video", palette::green);
    page.sonuc = search.label("sonuc", "", type::body).fitHeight();
}

void buildRaceScores(Scene& scene) {
    auto& page = scene.add("RaceScoresScreen").attach<RaceScoresScreen>();
    const Screen frame = look::screen(scene, designText(scene, "Yarış Skorları"), Backdrop::City);
    page.geri = frame.back;
    const ui::Widget body = frame.body().column(24);
    const ui::Widget podium = body.group("Kursu").height(460).row(20, Align::Centre);
    // Builds one step of the podium: medal, name and a block with the score. The two references
    // are the screen's members, so kodKontrol can fill them later. A number other than "1" or "2"
    // is treated as third place.
    const auto place = [&](std::string number, float height, ui::Widget& name, ui::Widget& score) {
        const ui::Widget step = podium.group("Sira" + number).width(300).column(8, Align::End);
        step.image("Madalya", Picture::emoji(number == "1" ? "🥇" : number == "2" ? "🥈" : "🥉")).size(110);
        name = step.label(number == "1"   ? "birinci"
                          : number == "2" ? "ikinci"
                                          : "ucuncu",
                          "-", type::lightBody.oneLine())
                   .height(56);
        // The height shows the rank. The tallest step needs 110 + 8 + 56 + 8 + 220 = 402 units,
        // which fits the podium's 460.
        const ui::Widget block = step.panel("Blok", surface::raised(palette::gold, 30)).height(height);
        score = block.label("Skor", "-", type::hud.sized(60).oneLine());
    };
    // Called in the order 2, 1, 3 because the row lays its steps out as they are added, which puts
    // the winner in the middle. Three steps of 300 with two gaps of 20 take 940 units.
    place("2", 160, page.ikinci, page.ikinciSkor);
    place("1", 220, page.birinci, page.birinciSkor);
    place("3", 120, page.ucuncu, page.ucuncuSkor);
    // The three score labels were all made as "Skor"; now each is named after its member.
    page.birinciSkor.object().name = "birinciSkor";
    page.ikinciSkor.object().name = "ikinciSkor";
    page.ucuncuSkor.object().name = "ucuncuSkor";

    const ui::Widget others = card(body, "Digerleri").fitHeight().column(12).padding(40);
    others.label("Baslik", designText(scene, "Diğer yarışçılar"), type::heading.left()).height(64);
    const ui::Widget rest = others.group("Liste").fitHeight().row(24);
    // Names and scores are two separate labels side by side, so they line up only while both have
    // the same text size and one line per player.
    page.nickler = rest.label("nickler", "", type::body.left().top()).weight(1).fitHeight();
    page.skorlar = rest.label("skorlar", "", type::body.right().top()).width(200).fitHeight();
    // Has its own label because kodKontrol shows or hides it by whether `nickler` is empty.
    page.nobodyElse =
        others.label("Bos", designText(scene, "Henüz başka yarışçı yok."), type::body.colored(palette::muted))
            .fitHeight();
    const ui::Widget own = body.panel("Senin", surface::glass).height(130).row(20).padding(40, 0);
    own.label("Baslik", designText(scene, "Senin puanın"), type::lightHeading.left()).weight(1);
    page.seninpuan = own.label("seninpuan", "-", type::hud.sized(64).right().oneLine()).width(240);
}

void buildEventCalendar(Scene& scene) {
    auto& page = scene.add("EventCalendarScreen").attach<EventCalendarScreen>();
    const Screen frame = look::screen(scene, designText(scene, "Etkinlik Takvimi"), Backdrop::Candy);
    page.geri = frame.back;
    // Unlike pageCard this card does not fit its height to its content, which leaves the scroll
    // view's weight some height to fill under the picture.
    const ui::Widget sheet = card(frame.body(), "Kart").column(20).padding(48);
    sheet.image("Resim", "look/star").height(160);
    const ui::Widget scroll = sheet.scrollView("Kaydir").weight(1);
    // Fits its height to the text, so a long calendar makes the content taller and scrolls. The
    // loading text stands until kontrolEt replaces it.
    page.icerik = scroll.content()
                      .label("icerik", designText(scene, "Takvim yükleniyor..."), type::body.left().top())
                      .fitHeight();
}

}  // namespace tembarol::rewards
