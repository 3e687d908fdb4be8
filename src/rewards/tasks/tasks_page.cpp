/*
 * Shows the daily tasks and the events of the day. buildTasksPage attaches the screen and hands it
 * its widgets; onStart then starts separate sequences that fill them: diller writes the names,
 * soruartir the marks from the player file, and duyuru, when online, the events from the server.
 * Names and marks are separate labels of many lines, so a name in tekliste meets its mark only
 * because both loops walk taskTable in the same order with the same line height.
 */
#include "rewards/tasks/tasks_page.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/scene/scene.h"
#include "look/look.h"
#include "rewards/farm/farm_state.h"
#include "shell/kept_objects.h"
#include "shell/net/request.h"
#include "shell/player_file.h"
#include "shell/text/content_text.h"
#include "shell/text/design_texts.h"

namespace tembarol::rewards {
namespace {

using P = PlayerData;
// Fields are named by pointers to members, so one loop can read a different pair of counters for
// each row. There are two chains, soru250 to soru1000 and adamasmaca30 to adamasmaca75, in which a
// later task waits for the done flag of the one before it. lastOfFirstGames refers to this table
// by index: row 16 is ninja25, and a row inserted above it shifts that index.
const Task taskTable[]{
    {&P::yedincisoru, &P::yedincisorudurum, 51, 15},
    {&P::x2jokeri, &P::x2jokeridurum, 52, 50},
    {&P::soru250, &P::soru250durum, 53},
    {&P::soru500, &P::soru500durum, 54, 0, &P::soru250durum},
    {&P::soru1000, &P::soru1000durum, 55, 0, &P::soru500durum},
    {&P::adamasamca30, &P::adamasmaca30durum, 56},
    {&P::adamasmaca75, &P::adamasmaca75durum, 57, 0, &P::adamasmaca30durum},
    {&P::kart25, &P::kart25durum, 58},
    {&P::topla25, &P::topla25durum, 59},
    {&P::bilbakalim30, &P::bilbakalim30durum, 60},
    {&P::bulbakalim25, &P::bulbakalim25durum, 61},
    {&P::bird25, &P::bird25durum, 62},
    {&P::kostebek25, &P::kostebek25durum, 63},
    {&P::dinozor25, &P::dinozor25durum, 64},
    {&P::kutu25, &P::kutu25durum, 65},
    {&P::o204825, &P::o204825durum, 66},
    {&P::ninja25, &P::ninja25durum, 67},
    {&P::giyotin40, &P::giyotin40durum, 307},
    {&P::kopru40, &P::kopru40durum, 308},
    {&P::gokdelen40, &P::gokdelen40durum, 309},
    {&P::kacis40, &P::kacis40durum, 310},
    {&P::cember40, &P::cember40durum, 311},
    {&P::firlat40, &P::firlat40durum, 312},
    {&P::renk40, &P::renk40durum, 321},
    {&P::hirsiz40, &P::hirsiz40durum, 322},
    {&P::duvar40, &P::duvar40durum, 330},
    {&P::kule40, &P::kule40durum, 331},
    {&P::dunya40, &P::dunya40durum, 332},
    {&P::yilan40, &P::yilan40durum, 333},
};
/// The plain list leaves a blank line after this row, where the later games begin.
constexpr std::size_t lastOfFirstGames = 16;

constexpr int rowHeight = 64;
// One line of text is 64 / 36, about 1.78 times the font size, which makes it exactly as high as
// one stripe. Wrapping is off because a name on two lines would push the names after it off their
// marks.
constexpr TextStyle rowText{.size = 36,
                            .color = look::palette::ink,
                            .align = Align::Start,
                            .vertical = Align::Start,
                            .wrap = false,
                            .shrink = 1,
                            .lineHeight = static_cast<float>(rowHeight) / 36};

}  // namespace

std::span<const Task> tasks() {
    return taskTable;
}

std::string progressMark(const Task& task, const PlayerData& player) {
    // The order of the tests matters: a done task shows its tick even if its predecessor's flag is
    // not set, and a locked one hides its count. With a count of 7, the first row gives (7/15) and
    // a row without a goal gives (7). unlockedBy is tested before it is used, since a row without
    // a predecessor leaves it null.
    if (player.*task.done == 1) return "<b>(<sprite=0>)</b><br>";
    if (task.unlockedBy && player.*task.unlockedBy != 1) return "<b>(<sprite=1>)</b><br>";
    if (task.goal > 0) return fmt::format("<b>({}/{})</b><br>", player.*task.count, task.goal);
    return fmt::format("<b>({})</b><br>", player.*task.count);
}

void TaskProgressAndEventsScreen::onStart() {
    run(diller());
    run(soruartir());
    if (online(*this))
        run(duyuru());
    else
        goster.setText(designText(*this, "Etkinlikleri görmek için internete bağlanmanız gerekir."));
    geriDonBtn.onClick(*this, &TaskProgressAndEventsScreen::geriDon);
    pushInterstitial(*this);
}

void TaskProgressAndEventsScreen::update() {
    if (input().held(KeyCode::Escape)) geriDon();
}

Sequence TaskProgressAndEventsScreen::diller() {
    co_await seconds(0);
    dil = settings().get(key::dil);
    const Fields& lines = contentText(*this);
    t1.setText(lines[line::tasksTitle.number]);
    std::string rich, plain;
    for (std::size_t row = 0; row < std::size(taskTable); ++row) {
        const std::string name = lines[taskTable[row].nameLine];
        rich += name + "\n";
        plain += name + (row == lastOfFirstGames ? "\n\n" : "\n");
    }
    // Both lists get their text, then exactly one of them is shown, depending on the language.
    tekliste.setText(rich);
    gorevlistesi.setText(plain);
    const bool plainFont = farm::plainFont(dil);
    gorevlistesi.show(plainFont);
    tekliste.show(!plainFont);
}

Sequence TaskProgressAndEventsScreen::soruartir() {
    // A player file that yields nothing is replaced by a default PlayerData, so the column still
    // gets one mark per task.
    const PlayerData player = PlayerFile(platform()).read().value_or(PlayerData{});
    std::string marks;
    for (const Task& task : taskTable) marks += progressMark(task, player);
    sonuclar.setText(marks);
    // Nothing follows this wait, but a function needs a co_await or co_return in its body to be a
    // coroutine and so to return a Sequence.
    co_await seconds(0);
}

Sequence TaskProgressAndEventsScreen::duyuru() {
    const Reply reply = co_await request(*this, Server::Main, "t1a2/etkinlikler.php")
                            .with("id", userId(*this))
                            .with("islem", "kontrol")
                            .send();
    // After a failed request the label keeps the empty text it was built with.
    if (!reply.ok()) co_return;
    goster.setText(reply.strippedList()[1]);
}

void TaskProgressAndEventsScreen::geriDon() {
    scene().load("AnaProfil");
}

void buildTasksPage(Scene& scene) {
    using namespace look;
    // onStart uses the widgets assigned below, so they must be in place before it runs.
    auto& page = scene.add("TaskProgressAndEventsScreen").attach<TaskProgressAndEventsScreen>();
    const Screen frame = look::screen(scene, designText(scene, "Günlük Görevler"), Backdrop::Royal);
    frame.back.object().name = "geriDon";
    page.geriDonBtn = frame.back;
    page.t1 = frame.title;
    const ui::Widget body = frame.body().column(24);

    const ui::Widget events = body.panel("Etkinlik", surface::glass).fitHeight().row(24).padding(36);
    events.image("Resim", "look/star").size(96);
    page.goster = events.label("etkinlikler", "", type::lightBody.left()).weight(1).fitHeight();

    const ui::Widget sheet = card(body, "Gorevler").weight(1).padding(24);
    const ui::Widget list = sheet.scrollView("Liste");
    // Every name and every mark ends with a line break, which takes one more line below the last row.
    const ui::Widget rows = list.content().group("Satirlar").height(rowHeight * (std::size(taskTable) + 1) + 16);
    // Stripes behind every other row, so that a name and its mark read as one line.
    const ui::Widget stripes = rows.group("Seritler").column(0);
    // The stripes have no gap between them and take their number from the table, so they step down
    // by 64 just as the text lines do.
    for (std::size_t row = 0; row < std::size(taskTable); ++row)
        stripes
            .panel("Serit" + std::to_string(row),
                   row % 2 == 0 ? surface::well : BoxStyle{.color = palette::paper, .radius = 32})
            .height(rowHeight);
    const ui::Widget columns = rows.group("Sutunlar").left(28).right(28).top(12);
    page.tekliste = columns.label("tekliste", "", rowText.rich()).right(240);
    page.gorevlistesi = columns.label("gorevlistesi", "", rowText).right(240).hide();
    // The names end 240 before the right edge and the marks are 220 wide, which leaves 20 between
    // the two columns.
    page.sonuclar = columns.label("sonuclar", "", rowText.rich().right()).width(220).right(0);
    // The order is fixed by progressMark: sprite 0 is the tick and sprite 1 the lock.
    page.sonuclar.object().get<Label>()->sprites = {Picture::emoji("✅"), Picture::emoji("🔒")};
}

}  // namespace tembarol::rewards
