/*
 * Translates the games' Turkish texts to English through one sorted table, with the Turkish text
 * itself as the key. `readsEnglish` decides from the settings whether to translate at all, `say`
 * looks up one text, and `sayWithin` runs `say` over the labels of whole widget trees. A text
 * without an entry comes back unchanged, so a gap in the table shows as Turkish.
 */
#include "games/arcade/words.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/render/label.h"
#include "engine/scene/object.h"
#include "shell/text/content_text.h"

namespace tembarol::arcade {
namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// Turkish as the code writes it, then English; sorted by the Turkish text, for the search.
constexpr auto english = std::to_array<Pair>({
    {"Ana Menü", "Main Menu"},
    {"Arkadaş Skorları", "Friends' Scores"},
    {"Ayarlar", "Settings"},
    {"Bardak kayarken dokun, buz küpünü yukarıdaki bardağa at!",
     "Tap while the glass slides to toss the ice cube into the glass above!"},
    {"Basılı tut: hızlan. Bırak: yavaşla.", "Hold: speed up. Let go: slow down."},
    {"Bloklar", "Color Cube"},
    {"Buz düştü!", "The ice fell!"},
    {"Buzlu Bardak", "Ice Cube Jump"},
    {"Devam Et", "Continue"},
    {"Dikkat!", "Warning!"},
    {"Dokun ve zıpla!", "Tap and jump!"},
    {"Dokun: buz küpü zıplasın!", "Tap: the ice cube jumps!"},
    {"Dokunarak topu zıplat, çemberlerden geçir. Yıldızlarla yeni toplar al!",
     "Tap to bounce the ball through the hoops. Buy new balls with stars!"},
    {"Duraklatıldı", "Paused"},
    {"Duvara çarptın!", "You hit the wall!"},
    {"Dönen halkaların boşluğundan geç. Bırakmadan geçtikçe kombo büyür!",
     "Pass through the gaps of the spinning rings. Keep holding to grow a combo!"},
    {"Efektler", "Effects"},
    {"En iyi: {}", "Best: {}"},
    {"Engelden Kaç", "Wall"},
    {"Geri", "Back"},
    {"Halkaya çarptın!", "You hit a ring!"},
    {"Kaydırma hassasiyeti", "Swipe sensitivity"},
    {"Kazandın!", "You won!"},
    {"Kuleyi parmağınla çevir, top kendi rengine düşsün! 150 puan kazandırır.",
     "Spin the tower with your finger so the ball lands on its own color! 150 points win."},
    {"Kutulara dokun, rengini değiştir: duvardaki renklere uydur!",
     "Tap the boxes to change their color: match the colours on the wall!"},
    {"Lütfen bekleyin...", "Please wait..."},
    {"Mağaza", "Shop"},
    {"Müzik", "Music"},
    {"Oyna", "Play"},
    {"Oyun Bitti", "Game Over"},
    {"Oyun Menüsü", "Game Menu"},
    {"Parmağını sürükle: düşmanlardan, duvarlardan ve toplardan kaç, elmasları topla!",
     "Drag your finger: dodge the enemies, walls and orbs, and collect the gems!"},
    {"Puan: {}", "Score: {}"},
    {"Puanların hesabına işlenemedi. Sorun sürerse destek ekibine yazabilirsin.",
     "Your points could not be added to your account. If this goes on, write to our support team."},
    {"Sepeti parmağınla kaydır, düşen topları yakala. Bir top kaçarsa oyun biter!",
     "Slide the basket with your finger to catch the falling balls. Miss one and the game is over!"},
    {"Ses", "Sound"},
    {"Tamam", "OK"},
    {"Tekrar Oyna", "Play Again"},
    {"Top kaçtı!", "A ball got away!"},
    {"Topları Yakala", "Catch the Balls"},
    {"Topu Geçir", "Through the Hoop"},
    {"Uzay Engeli", "Endless Maze"},
    {"Uzay Geçitleri", "Shift the Shape"},
    {"Yakalandın!", "Caught!"},
    {"Yeniden Başla", "Restart"},
    {"Yukarı kaydır: uzun ve ince. Aşağı: alçak ve geniş.", "Swipe up: tall and thin. Down: low and wide."},
    {"Yükleniyor...", "Loading..."},
    {"Zıpır Top", "Tower"},
    {"Çarptın!", "Crash!"},
    {"Çıkış", "Exit"},
    {"İstatistik", "Stats"},
    {"İstatistikler", "Statistics"},
});

// The binary search in `say` relies on this order, so a misplaced entry stops the build. The
// comparison goes by UTF-8 bytes, not by the Turkish alphabet: "Çarptın!" starts with a byte above
// every ASCII letter and so stands after "Zıpır Top", and "Dönen..." comes after "Duvara...".
static_assert(std::ranges::is_sorted(english, {}, &Pair::first));

}  // namespace

bool readsEnglish(const Settings& settings) {
    const std::string code = language(settings);
    // Any language but Turkish gets the English texts, provided `textPath` gives a path for its
    // code; with an empty path the texts stay Turkish.
    return code != "tr" && !textPath(TextFolder::Ulke, code).empty();
}

// Patterns must be looked up before they are filled: "Puan: {}" has an entry, "Puan: 7" has none.
std::string say(const Settings& settings, std::string_view turkish) {
    if (!readsEnglish(settings)) return std::string(turkish);
    const auto found = std::ranges::lower_bound(english, turkish, {}, &Pair::first);
    // `lower_bound` gives the first key not less than the text, which need not be a match: "Oyun"
    // would land on "Oyun Bitti". The end check comes first because a text sorted after the last
    // key has no entry to compare.
    return found != english.end() && found->first == turkish ? std::string(found->second) : std::string(turkish);
}

// Rewrites the labels in place. A repeated call changes nothing more, since no English text in the
// table is also a Turkish key. Empty widgets are skipped.
void sayWithin(const Settings& settings, std::initializer_list<ui::Widget> widgets) {
    for (const ui::Widget& widget : widgets)
        if (widget)
            widget.object().visit([&](Object& object) {
                // Objects without a `Label` are passed over, so a panel's root can be given as it
                // is.
                if (auto* label = object.get<Label>()) label->text = say(settings, label->text);
            });
}

}  // namespace tembarol::arcade
