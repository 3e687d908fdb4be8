/*
 * Runs what surrounds a round of a game: play, win and loss counts, points, daily tasks, best
 * scores, interstitials and the result widgets. The variant in `options_` decides what each step
 * does. A layout is attached with `bind`; then `screenStart` sets up the screen, `roundStart`
 * opens a round, `win` marks it won and `roundEnd` closes it. `kontrol_` (won) and `ended_` carry
 * the round's state between these calls. Work that waits for the server runs as a `Sequence`, and
 * the player's counts and points live in a `PlayerFile`.
 */
#include "games/frame/game_reward_frame.h"

#include "core/log.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "look/effects.h"
#include "shell/bundle.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/player_file.h"
#include "shell/sound_switch.h"

namespace tembarol {
namespace {

constexpr int dailyPointsPerWin = 20;

// Layouts may leave widgets out; an empty one is skipped here.
void show(const ui::Widget& widget, bool shown = true) {
    if (widget) widget.show(shown);
}

}  // namespace

GameRewardFrame& addFrame(Scene& scene, GameRewardFrame::Options options) {
    return scene.add("Frame").attach<GameRewardFrame>(std::move(options));
}

GameRewardFrame& GameRewardFrame::bind(FrameWidgets frameWidgets) {
    widgets = std::move(frameWidgets);
    if (widgets.extra) widgets.extra.onClick(*this, &GameRewardFrame::rekgoster);
    if (widgets.arkadas) widgets.arkadas.onClick(*this, &GameRewardFrame::skorGoster);
    if (widgets.anamenu) widgets.anamenu.onClick(*this, &GameRewardFrame::anamenuDon);
    if (widgets.tekraroyna) widgets.tekraroyna.onClick(*this, &GameRewardFrame::tekrarOyna);
    return *this;
}

void GameRewardFrame::onStart() {
    const bool copiesSoundSwitch =
        is(Variant::Plain) || is(Variant::Waiting) || is(Variant::WonScreen) || is(Variant::PlayCounter);
    if (copiesSoundSwitch && !options_.gameTestsSoundSwitch) copySoundSwitch(*this);
}

// The variants differ in who opens the round: Plain and PlayCounter do it here, Waiting leaves it
// to a later `roundStart`, and Full marks play as running without counting a play.
void GameRewardFrame::screenStart() {
    switch (options_.variant) {
        case Variant::Plain:
            startLabels();
            pushInterstitial();
            return roundStart();
        case Variant::Waiting:
            startLabels();
            hideResult();
            show(widgets.bekle, false);
            show(widgets.dikkat, false);
            return pushInterstitial();
        case Variant::Full:
            startLabels();
            hideResult();
            return setPlaying(true);
        case Variant::Reduced: return DosyaIceriginiDegistir(Tally::Istatistik);
        case Variant::PlayCounter: return roundStart();
        case Variant::WonScreen: return startWonScreen();
        case Variant::LostScreen:
            setPlaying(false);
            startLabels();
            pushInterstitial();
            return DosyaIceriginiDegistir(Tally::Kazanamadi);
        case Variant::Light: return;
    }
}

void GameRewardFrame::startWonScreen() {
    setPlaying(false);
    startLabels();
    countDailyWin();
    // Hidden before `offerBonus`, which may show the extra button again.
    for (const ui::Widget& widget : {widgets.extra, widgets.bekle, widgets.dikkat}) show(widget, false);
    playSound(*this, "fanfare", {.always = options_.fanfareAlways});
    look::confetti(scene());
    offerBonus();
    pushInterstitial();
    puanekle();
    soruartir();
}

void GameRewardFrame::roundStart() {
    // Both flags must fall here, or the guards in `win` and `roundEnd` would turn the next round
    // away.
    kontrol_ = ended_ = false;
    if (is(Variant::Light)) {
        settings().add(game_.arcade.plays);
        return setPlaying(true);
    }
    setPlaying(true);
    hideResult();
    DosyaIceriginiDegistir(Tally::Istatistik);
}

// A win counts once per round, except for Reduced, where each call counts. Plain pays everything
// here; Waiting pays points and tasks now and leaves the win count to `roundEnd`; Full pays
// nothing until `roundEnd`.
void GameRewardFrame::win() {
    if (!is(Variant::Reduced) && (kontrol_ || ended_)) return;
    kontrol_ = true;
    showBadge();
    if (is(Variant::Plain)) {
        rewardWin();
    } else if (is(Variant::Waiting)) {
        puanekle();
        soruartir();
    } else if (is(Variant::Reduced)) {
        DosyaIceriginiDegistir(Tally::Kazandi);
        puanekle();
    }
}

void GameRewardFrame::rewardWin() {
    DosyaIceriginiDegistir(Tally::Kazandi);
    countDailyWin();
    // The daily count above rises offline too; points and tasks need a connection.
    if (!online(*this)) return;
    puanekle();
    soruartir();
}

void GameRewardFrame::roundEnd(int score) {
    // The exchange sets the flag and returns its old value, so a second call before the next
    // `roundStart` does nothing. Light is let through each time, but just checks the best score
    // and stops play.
    if (!is(Variant::Light) && std::exchange(ended_, true)) return;
    skorkontrol(score);
    setPlaying(false);
    if (is(Variant::Light)) return;

    showResult(score);
    if (is(Variant::Waiting)) pushInterstitial();
    if (!kontrol_) return DosyaIceriginiDegistir(Tally::Kazanamadi);
    if (is(Variant::Full)) rewardWin();
    if (is(Variant::Waiting) && online(*this)) {
        DosyaIceriginiDegistir(Tally::Kazandi);
        countDailyWin();
    }
    // Full offers the bonus only with a connection, the other variants without asking.
    if (!is(Variant::Full) || online(*this)) offerBonus();
}

void GameRewardFrame::diller() {
    std::vector<LabelText> all{{widgets.tekraroyna, line::playAgain},
                               {widgets.anamenu, line::mainMenu},
                               {widgets.message, line::roundOver, "\n", line::anotherRound},
                               {widgets.arkadas, line::friendsScores}};
    // A round button has no caption to fill.
    std::erase_if(
        all, [](const LabelText& text) { return !text.label || text.label.object().getInChildren<Label>().empty(); });
    // Added after the filter, so the game's own labels are not checked for a caption.
    all.insert(all.end(), labels.begin(), labels.end());
    tembarol::diller(*this, std::move(all));
}

void GameRewardFrame::startLabels() {
    if (options_.fillsLabels) diller();
}

void GameRewardFrame::pushInterstitial() {
    log::debug("{}", kept<aDCaller>(*this).reklamsayisi);
    tembarol::pushInterstitial(*this);
}

void GameRewardFrame::setPlaying(bool playing) {
    settings().set(key::ciftlikReklam, playing ? 1 : 0);
}

void GameRewardFrame::DosyaIceriginiDegistir(Tally deger) {
    const Counter counter = deger == Tally::Istatistik ? game_.plays
                            : deger == Tally::Kazandi  ? game_.wins
                                                       : game_.losses;
    if (counter) PlayerFile(platform()).changeOnline([&](PlayerData& player) { player.count(counter); });
}

void GameRewardFrame::countDailyWin() {
    settings().add(key::gunlukGorev);
}

void GameRewardFrame::puanekle() {
    const PlayerFile file(platform());
    std::optional<PlayerData> player = file.read();
    if (!player) return;
    // `os` counts from 1: 3 picks `levelPoints[2]`, and a value outside 1 to 5 adds nothing.
    const int levelPoints = player->os >= 1 && player->os <= 5 ? options_.levelPoints[player->os - 1] : 0;
    const int bonus =
        player->bespuanSkor > options_.bonusAbove ? options_.fixedBonus.value_or(settings().get(key::bespuan)) : 0;
    const int total = saturatingSum(saturatingSum(player->jpuan, levelPoints), bonus);
    // Stored before the connection test, so the kept total is set even offline.
    kept<DontDestroy2>(*this).puani = total;
    if (!online(*this)) return;
    // A full bundle is handed to `puanona`, and this step then writes nothing to the file itself.
    if (total >= bundlePoints) {
        run(puanona());
        return;
    }
    // A win only ever tips `jpuan` over the threshold; below it, it earns daily points.
    player->count(&PlayerData::bespuanSkor, dailyPointsPerWin);
    if (is(Variant::WonScreen)) player->count(game_.wins);
    file.write(*player);
}

Sequence GameRewardFrame::puanona() {
    const Bundle kind = earnsTokens() ? Bundle::GameWithToken : Bundle::Game;
    Request report = request(*this, Server::Main, "t1a2/binpuan.php")
                         .with("id", userId(*this))
                         .with("uid", settings().get(key::uid))
                         .with("platform", settings().get(key::platform));
    if (options_.bundleOverPlainHttp) report.plainHttp();
    // The reset (`puansifirla`, on a won screen `DosyaIceriginiDegistir3`) is done before the report leaves, so
    // no `yukleme` state outlives this line.
    const Pending<Reply> outcome = bankBundle(*this, kind, report);
    if (earnsTokens()) show(widgets.bekle, false);
    const Reply reply = co_await outcome;
    // A reply of "0" raises the warning, but only for frames that earn tokens; others drop the
    // reply.
    if (earnsTokens() && reply.says("0")) show(widgets.dikkat);
}

void GameRewardFrame::soruartir() {
    if (!game_.tasks().empty() && online(*this)) run(advanceTasks());
}

// Goes through the open daily tasks one by one. With a goal of 3, the wins at counts 0 and 1 just
// raise the count; at 2 the task is reported and the count stays. Replies "1" and "2" both close
// the task, but only "1" can earn a token. Any other reply with a body leaves it open for the next
// win.
Sequence GameRewardFrame::advanceTasks() {
    const std::optional<PlayerData> player = PlayerFile(platform()).read();
    if (!player) co_return;
    // Each count stays one short of its goal, so every later win asks again until the server takes the task.
    std::vector<DailyTask> counted, done;
    int tokens = 0;
    for (const DailyTask& task : game_.tasks()) {
        if ((*player).*task.done == 1) continue;
        if ((*player).*task.count != task.goal - 1) {
            counted.push_back(task);
            continue;
        }
        Request report =
            request(*this, Server::Main, options_.taskScript).with("id", userId(*this)).with("gorev", task.key);
        if (options_.taskOverPlainHttp) report.plainHttp();
        // Wins close together can have several of these sequences waiting at once; the shared
        // count keeps the overlay up until the last report is back.
        ++openTaskReports_;
        if (earnsTokens()) show(widgets.bekle);
        // The reply is read whatever the outcome: an error page that says "1" counts as "1".
        const Reply reply = co_await report.send();
        if (--openTaskReports_ == 0) show(widgets.bekle, false);
        // A request that brought nothing ends the step: no count is written, but what an earlier reply granted is.
        if (reply.body().empty()) {
            counted.clear();
            break;
        }
        if (options_.logsTaskReply) log::debug("web : {}", reply.strippedText());
        if (reply.says("1") || reply.says("2")) done.push_back(task);
        if (reply.says("1") && earnsTokens()) ++tokens;
    }
    if (counted.empty() && done.empty()) co_return;
    // Read again: other steps may have written the file while a report was out.
    PlayerFile(platform()).change([&](PlayerData& fresh) {
        for (const DailyTask& task : counted) increase(fresh.*task.count);
        for (const DailyTask& task : done) fresh.*task.done = 1;
        increase(fresh.oj, tokens);
    });
}

// Writes only a score above the stored best, so an equal one causes no write. Arcade bests live in
// the settings, the others in the player file.
void GameRewardFrame::skorkontrol(int score) {
    if (game_.isArcade()) {
        if (score > bestScore()) settings().set(game_.arcade.best, score);
    } else if (game_.best && score > bestScore()) {
        PlayerFile(platform()).changeOnline([&](PlayerData& player) {
            player.*game_.best = score;
            player.guncelleme = 1;
        });
    }
}

int GameRewardFrame::bestScore() const {
    if (game_.isArcade()) return settings().get(game_.arcade.best);
    const PlayerFile file(platform());
    // A missing file counts as 0; one that cannot be read counts as a default record.
    return game_.best && file.exists() ? file.read().value_or(PlayerData{}).*game_.best : 0;
}

void GameRewardFrame::showBadge() {
    // A badge already on show ends the call, so repeated wins bring no second confetti or sound.
    if (!widgets.kazanildi || widgets.kazanildi.shown()) return;
    widgets.kazanildi.show();
    look::confetti(scene());
    playSound(*this, "win");
}

void GameRewardFrame::showResult(std::optional<int> score) {
    for (const ui::Widget& widget : {widgets.panel, widgets.tekraroyna, widgets.anamenu}) show(widget);
    show(widgets.arkadas, !game_.overlayKey.empty());
    if (widgets.score) widgets.score.show(score.has_value()).setText(std::to_string(score.value_or(0)));
}

void GameRewardFrame::hideResult() {
    for (const ui::Widget& widget :
         {widgets.panel, widgets.kazanildi, widgets.extra, widgets.tekraroyna, widgets.anamenu, widgets.arkadas})
        show(widget, false);
}

void GameRewardFrame::offerBonus() {
    if (!widgets.extra || kept<aDCaller>(*this).oduldurum != 1) return;
    widgets.extra.show();
    const std::string platformName = settings().get(key::platform);
    if (platformName == "android" || platformName == "almanya" || platformName == "ios")
        widgets.extra.setText(fmt::format("İZLE\n+{} Bonus Puan", settings().get(key::extrapuan)));
}

void GameRewardFrame::rekgoster() {
    // Hiding the button keeps one offer from being taken twice.
    show(widgets.extra, false);
    kept<aDCaller>(*this).odulgoster = 1;
}

void GameRewardFrame::skorGoster() {
    settings().set(key::aktifoyun, game_.overlayKey);
    settings().set(key::skorcek, 1);
}

void GameRewardFrame::anamenuDon() {
    if (is(Variant::Light))
        while (Object* music = scene().findNamed("Sound")) music->destroy();
    // Undoes any pause or slow motion that the run left in the time scale before the menu loads.
    time().scale = 1;
    loadMainMenu(*this);
}

void GameRewardFrame::tekrarOyna() {
    time().scale = 1;
    // With no replay scene named, the current scene is loaded afresh.
    scene().load(options_.replayScene.empty() ? scene().name() : options_.replayScene);
}

void GameRewardFrame::update() {
    // Arcade games let an interstitial through in mid-run; the run waits underneath it.
    if (is(Variant::Light)) time().held = input().muted && settings().get(key::reklam) == 1;
}

void GameRewardFrame::onDestroy() {
    // No further update would release the hold, so it is released here; otherwise the next scene
    // could stay frozen.
    time().held = false;
}

}  // namespace tembarol
