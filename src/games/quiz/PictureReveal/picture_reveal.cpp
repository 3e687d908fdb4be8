/*
 * Supplies the picture and the tiles for a word guessing round. prepare() ties the tiles to
 * kazi(), and chooseWord() draws an entry, hands its word to setWord() and opens one tile for
 * free. Each further tile opened by kazi() uses up one of the lifts in hak, which showLifts()
 * reports. When the round is over, all tiles go, whether it was won or lost.
 */
#include "games/quiz/PictureReveal/picture_reveal.h"

#include "core/log.h"
#include "core/random.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "look/look.h"
#include "shell/kept_objects.h"
#include "shell/text/content_text.h"
#include "shell/text/design_texts.h"

namespace tembarol::picture_reveal {

std::vector<Entry> readEntries(const Platform& platform) {
    std::vector<Entry> entries;
    const Fields lines = contentLines(platform, "games/PictureReveal/pictures.txt");
    for (const std::string& line : lines.all()) {
        // The first tilde splits the line: "1~Ceylan" gives number "1" and word "Ceylan". Lines
        // that start with # or have no tilde are skipped.
        const std::size_t tilde = line.find('~');
        if (line.starts_with('#') || tilde == std::string::npos) continue;
        entries.push_back({line.substr(0, tilde), line.substr(tilde + 1)});
    }
    return entries;
}

void PictureRevealWordGame::prepare(ui::Widget canvas) {
    picture_ = canvas.find("resim");
    lifts_ = canvas.find("Hak");
    for (int n = 0; n < tileCount; ++n) {
        // Widget names count from 1 and the array from 0, so tiles_[0] is the widget "1"; kazi()
        // takes the widget's number.
        tiles_[n] = picture_.find(std::to_string(n + 1));
        tiles_[n].onClick(*this, [this, n] { kazi(n + 1); });
    }
}

void PictureRevealWordGame::chooseWord() {
    std::vector<Entry> entries = readEntries(platform());
    if (entries.empty()) {
        log::error("The picture game has no entries.");
        loadMainMenu(*this);
        return;
    }
    Entry entry = RandomElement(entries, random());
    Pictures& pictures = engine().pictures;
    if (!pictures.exists(entry.picture())) {
        // A word without its picture cannot be guessed: another entry that has one is drawn in its place.
        log::warning("The picture {} is missing.", entry.picture().name());
        // If no entry has a picture, the list ends up empty and the first draw stands, so the
        // round still gets a word.
        std::erase_if(entries, [&](const Entry& other) { return !pictures.exists(other.picture()); });
        if (!entries.empty()) entry = RandomElement(entries, random());
    }
    resim = entry.number;
    if (pictures.exists(entry.picture())) picture_.setPicture(entry.picture());
    setWord(entry.word);
    // Hidden directly instead of through kazi(), so this tile leaves hak untouched.
    tiles_[random().between(0, tileCount - 1)].hide();
    showLifts();
}

void PictureRevealWordGame::kazi(int number) {
    if (hak <= 0 || roundOver()) return;
    const ui::Widget tile = tiles_.at(number - 1);
    // A tile that is already open returns here, before a lift is spent on it.
    if (!tile.shown()) return;
    look::sparkle(scene(), Vec2(tile.object().worldPosition()), look::palette::gold, 0.6f);
    playSound(*this, "pop");
    tile.hide();
    --hak;
    showLifts();
}

void PictureRevealWordGame::showLifts() {
    lifts_.setText(hak > 0 ? designText(*this, "Kutu açma hakkın: {}", hak) : designText(*this, "Açma hakkın bitti"));
}

void PictureRevealWordGame::herseyiac() {
    for (const ui::Widget& tile : tiles_) tile.hide();
}

void PictureRevealWordGame::onRoundOver(bool) {
    herseyiac();
}

}  // namespace tembarol::picture_reveal
