/*
 * Plays a duel of ten questions against an opponent simulated on the device. update() counts
 * `zaman` down and passes its whole seconds to oyunBilgileri, which opens the score table at 0 and
 * starts the next question through sifirla at -3. A tap reaches cevapKontrol and the bot's turn
 * runs in botCalistir; both report to answered(), which cuts the countdown short once both are in.
 * `soru` counts from 1, and 11 is the closing stage that leads to end().
 */
#include "duel/bot_duel.h"

#include <cmath>

#include "core/log.h"
#include "core/random.h"
#include "core/text.h"
#include "duel/keys.h"
#include "duel/points.h"
#include "duel/records.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "look/effects.h"
#include "platform/platform.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/net/request.h"
#include "shell/player_file.h"
#include "shell/sound_switch.h"
#include "shell/text/design_texts.h"

namespace tembarol::duel {
namespace {

// One more than the ten seconds shown: the first frame's delta brings 11 just below itself, so the
// label starts at 10.
constexpr float questionSeconds = 11;
constexpr int player = 0, bot = 1;

}  // namespace

void BotQuizDuel::onStart() {
    copySoundSwitch(*this);
    settings().set(tembarol::key::ciftlikReklam, 1);
    board_.find(scene());
    board_.back.onClick(*this, [this] { leave("AnaProfil"); });
    board_.mainMenu.onClick(*this, [this] { leave("AnaProfil"); });
    board_.newGame.onClick(*this, [this] { leave("onlineGiris"); });
    for (std::size_t i = 0; i < board_.options.size(); ++i)
        board_.options[i].onClick(*this, [this, i] {
            // Goes up before the answer is judged, so a second tap cannot follow. cevapKontrol
            // takes it down again if it refuses the tap with no answer recorded.
            board_.block.show();  // kilitle
            cevapKontrol(optionLetters[i]);
        });

    const std::optional<PlayerData> file = PlayerFile(platform()).read();
    // Without a player file the number is empty, and no avatar is shown.
    board_.showAvatar(player, file ? file->avatar : "");
    board_.showAvatar(bot, std::to_string(random().between(1, 35)));

    sorular = drawQuestions(random());
    board_.showName(player, kept<DontDestroy2>(*this).oyuncuAdi);
    board_.showRank(player, kept<DontDestroy2>(*this).oyuncuSeviyesi);
    board_.showName(bot, settings().get(tembarol::key::bot));
    board_.showRank(bot, settings().get(tembarol::key::botseviye));
    board_.showScore(player, 0);
    board_.showScore(bot, 0);
    board_.showMarkers();
    board_.status.show().setText(designText(*this, "Sıradaki soru geliyor"));
}

void BotQuizDuel::update() {
    if (!online(*this)) board_.offline.show();
    if (!komut || zaman <= -4) {
        board_.time.setText(std::to_string(static_cast<int>(zaman)));
        return;
    }
    oyunBilgileri(static_cast<int>(zaman));  // Truncated toward zero: just under 1 to just above -1 all give 0.
    zaman -= time().delta;
    // `komut` is asked again because oyunBilgileri may just have called end(), which clears it.
    if (komut && soru >= 1 && soru <= 10) board_.showTime(std::max(0, static_cast<int>(zaman)));
}

// Runs each frame while the countdown goes, so a whole second `w` comes in many times and what is
// done here must bear repeating, or make its own condition false as sifirla and end() do.
void BotQuizDuel::oyunBilgileri(int w) {
    // Counts the pause down: 0 shows "3", -1 shows "2", -2 shows "1".
    board_.pause.setText(w <= 0 ? std::to_string(w + 3) : "");
    // Reached when the time runs out and also when answered() sets `zaman` to 0.
    if (w == 0 && soru != 11) {
        board_.table.show();
        board_.status.setText(designText(*this, "Sıradaki soru geliyor"));
    }
    if (w == -3 && soru != 11) {
        board_.table.hide();
        board_.status.setText(designText(*this, "Sıradaki soru geliyor"));
        // sifirla sets `zaman` back before its first wait, so -3 no longer holds on the next frame
        // and no question is skipped.
        run(sifirla());
        board_.block.hide();
    }
    if (w > 0 && soru > 1 && cevaplar <= 1 && soru <= 10)
        board_.status.setText(designText(*this, "Diğer oyuncu bekleniyor"));
    // The closing stage gets the usual 11 seconds from sifirla, so the result comes when `zaman`
    // falls below 1, about ten seconds later. `durumkontrol` keeps it to one time.
    if (soru == 11 && w > -3 && w <= 0 && !durumkontrol) end();
    // The closing stage keeps the last question's count: there is no eleventh.
    board_.counter.setText(std::to_string(std::min(soru, 10)) + "/10");
}

Sequence BotQuizDuel::sifirla() {
    // Both are cleared before the new question starts; an answer left over from a question that
    // only one side answered would otherwise count towards this one.
    cevapCheck = false;
    cevaplar = 0;
    board_.block.hide();
    ++soru;
    if (soru <= 10) run(botCalistir(soru));
    zaman = questionSeconds;
    if (soru > 10) {
        // The result is worked out behind the score table.
        board_.table.show();
        board_.status.setText(designText(*this, "Sonuçlar geliyor..."));
        board_.block.show();
        co_return;
    }
    co_await nextFrame();
    board_.resetOptions();
    soruyuDegis();
}

void BotQuizDuel::soruyuDegis() {
    board_.showMarkers();
    board_.status.show();
    if (soru <= 2) board_.opening.hide();
    const auto index = static_cast<std::size_t>(soru - 1);
    // `sorular` holds line numbers as text. If one is no number or its question cannot be read,
    // `current` is empty and cevapKontrol takes any tap as wrong.
    const std::optional<int> line = text::toInt(sorular[index]);
    current = line ? readQuestion(platform(), questionLevel[index], *line) : std::nullopt;
    if (current) board_.showQuestion(*current);
}

void BotQuizDuel::cevapKontrol(std::string_view cevap) {
    if (cevapCheck || soru < 1 || soru > 10 || durumkontrol) {
        // A tap refused before any answer was recorded must free the options again. After a
        // recorded answer they stay locked until the next question.
        if (!cevapCheck) board_.block.hide();
        return;
    }
    cevapCheck = true;
    // If the bot was first, this already sets `zaman` to 0 and the count back to 0. The scoring
    // below still belongs to this question, since `soru` moves on only in a later update().
    answered();
    log::info("GERÇEK CEVAP :{}", cevaplar);
    board_.status.show().setText(designText(*this, "Diğer oyuncu bekleniyor"));
    board_.block.show();
    const std::optional<int> tapped = optionIndex(cevap);
    // The player earns the same points for a question as the bot. The check above keeps the index
    // from 0 to 9.
    const int points = botTable[static_cast<std::size_t>(soru - 1)].points;
    if (current && cevap == current->dogrucevap) {
        board_.markAnswer(player, dogru);
        puan[player] += points;
        board_.showScore(player, puan[player]);
        playSound(*this, "correct");
        if (const auto right = current->rightOption()) board_.revealRight(*right);
        if (tapped)
            look::floatText(scene(), Vec2(board_.options[static_cast<std::size_t>(*tapped)].object().worldPosition()),
                            "+" + std::to_string(points), look::palette::green);
    } else {
        board_.markAnswer(player, yanlis);
        playSound(*this, "wrong");
        if (tapped) board_.revealWrong(*tapped);
    }
    run(bekle2());
}

/// One more side has answered; with both in, the question closes at once.
void BotQuizDuel::answered() {
    if (++cevaplar < 2) return;
    // Zero opens the score table on the next update(), and the next question follows three seconds
    // later.
    zaman = 0;
    cevaplar = 0;
}

Sequence BotQuizDuel::bekle2() {
    // Leaves the coloured option in view before the table opens. If the bot has answered too, the
    // table is opened sooner by the countdown.
    co_await seconds(2);
    board_.table.show();
}

// The question is passed by value because `soru` can move on while this waits.
Sequence BotQuizDuel::botCalistir(int question) {
    const BotTurn& turn = botTable[static_cast<std::size_t>(question - 1)];
    const int delay = random().between(turn.fewestSeconds, turn.mostSeconds);
    // A `rightAbove` of 0 needs no draw: 100 is above it, so the bot is right. With 30, the rolls
    // 31 to 100 are right, which is 70 in 100.
    const int roll = turn.rightAbove > 0 ? random().between(1, 100) : 100;
    co_await seconds(static_cast<float>(delay));
    // A turn that outlasts its question must not score, nor count as an answer to the next one.
    if (soru != question || durumkontrol) co_return;
    const bool right = roll > turn.rightAbove;
    // markAnswer stands first so that the marker changes even when the table is up; only the note
    // and its sound are left out then.
    if (board_.markAnswer(bot, right ? dogru : yanlis) && !board_.table.shown()) {
        board_.opponentAnswered();
        playSound(*this, "pop");
    }
    if (right) {
        puan[bot] += turn.points;
        board_.showScore(bot, puan[bot]);
    }
    answered();
}

void BotQuizDuel::end() {
    // Stops the countdown in update(). `durumkontrol` then turns away taps and any bot turn still
    // waiting.
    komut = false;
    durumkontrol = true;
    log::info("OYUN BİTTİ");
    settings().set(tembarol::key::ciftlikReklam, 0);
    pushAdvertCounter(*this);
    board_.pause.setText("").hide();
    board_.table.show();
    for (const ui::Widget& shown : {board_.newGame, board_.mainMenu, board_.buttonBack1, board_.buttonBack2})
        look::popsIn(shown.show());
    board_.showMarkers();
    board_.block.show();
    // `puankontrol` lets a win or a draw be credited only once. A loss credits nothing, and equal
    // totals fall through to the draw.
    if (puan[player] > puan[bot] && !puankontrol) {
        board_.winner[0].show();
        board_.status.setText(designText(*this, "Tebrikler kazandın!"));
        board_.pointsWon.show().setText(designText(*this, "{} Puan Kazandın!", winPoints));
        puankontrol = true;
        playSound(*this, "win");
        look::confetti(scene());
        creditDuel(*this, winPoints, board_.wait);
    } else if (puan[bot] > puan[player]) {
        board_.winner[1].show();
        board_.showLoss();
        playSound(*this, "lose");
    } else if (!puankontrol) {
        board_.status.setText(designText(*this, "Berabere!"));
        board_.pointsWon.show().setText(designText(*this, "{} Puan Kazandın!", drawPoints));
        puankontrol = true;
        playSound(*this, "success");
        creditDuel(*this, drawPoints, board_.wait);
    }
}

// The way out for all three buttons, so `oda` is emptied before any of them changes the scene.
void BotQuizDuel::leave(std::string_view sceneName) {
    settings().set(key::oda, "");
    scene().load(sceneName);
}

}  // namespace tembarol::duel
