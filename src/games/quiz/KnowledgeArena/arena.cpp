/*
 * Drives a quiz round of twelve questions as a chain of sequences over shared flags. onStart binds
 * the widgets by name and fetches the first question; cevapKontrol then hands a right answer to
 * sifirla, which shows the ladder and fetches the next question, or ends the round through
 * endRound. The clock that update runs moves only while komut and durdur are both true and ended_
 * is false, and its expiry goes to endRound too. OyunBitti follows once, with the counters, the
 * tasks and the closing card.
 */
#include "games/quiz/KnowledgeArena/arena.h"

#include "core/random.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "platform/adverts.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/sound_switch.h"
#include "shell/text/content_text.h"
#include "shell/text/questions.h"

namespace tembarol::arena {
namespace {

// Both lists hold widget names that the layout in scene.cpp gives out, and jokerPaths keeps the
// order of the Joker enum, since onStart pairs the two by index.
constexpr std::array<std::string_view, 4> optionNames{"Asecenegi", "Bsecenegi", "Csecenegi", "Dsecenegi"};
constexpr std::array<std::string_view, oyun::jokerCount> jokerPaths{"50Joker",      "2xJoker",      "sureJoker",
                                                                    "telefonJoker", "seyirciJoker", "reklamJoker"};

}  // namespace

// The first argument is one more than the right answers: k = 7 means six right and gives 5. At 13
// the level decides, so os = 3 gives 3 * 5 + 65 = 80, and an os outside 1 to 5 gives 0.
int ladderPoints(int k, int os) {
    if (k >= 13) return os >= 1 && os <= 5 ? os * 5 + 65 : 0;
    if (k >= 11) return 15;
    if (k == 10) return 10;
    if (k >= 8) return 7;
    if (k >= 5) return 5;
    if (k >= 2) return 3;
    return 0;
}

// Counts right answers, not the question reached, so it agrees with ladderPoints one step up: nine
// right read table[8], "10 Puan", as k = 10 gives 10. The empty last entry is never read, because
// twelve right take topPrize.
std::string scoreText(int right, const std::string& topPrize) {
    constexpr std::array<std::string_view, questionCount> table{"3 Puan",  "3 Puan",  "3 Puan",  "5 Puan",
                                                                "5 Puan",  "5 Puan",  "7 Puan",  "7 Puan",
                                                                "10 Puan", "15 Puan", "15 Puan", ""};
    if (right <= 0) return "Skorunuz : 0";
    if (right >= questionCount) return "Skorunuz : " + topPrize;
    return "Skorunuz : " + std::string(table[right - 1]);
}

// The header only forward-declares Advert, and the unique_ptr needs the whole type to delete it,
// so the destructor has to be defined here.
oyun::~oyun() = default;

void oyun::onStart() {
    copySoundSwitch(*this);
    widgets.extraBtn.hide();
    settings().set(key::ciftlikReklam, 1);

    const ui::Widget canvas(scene().find("Canvas"));
    question_ = canvas.find("soruText");
    counter_ = canvas.find("kacinciSoru");
    for (int n = 0; n < 4; ++n) {
        const std::string name(optionNames[n]);
        const ui::Widget group = canvas.find(name);
        options_[n] = {group, group.find(name + "Btn"), group.find(name + "Kirmizi"), group.find(name + "Yesil"),
                       group.find("Block")};
        options_[n].plain.onClick(*this, [this, n] { cevapKontrol(n); });
    }
    for (int n = 0; n < jokerCount; ++n) {
        const ui::Widget button = canvas.find("JokerlerTablosu/" + std::string(jokerPaths[n]));
        jokers_[n] = {button, button.find("Block")};
    }
    jokers_[Joker50].button.onClick(*this, &oyun::Joker50Kullan);
    jokers_[Joker2x].button.onClick(*this, &oyun::x2JokerKullan);
    jokers_[JokerSure].button.onClick(*this, &oyun::sureJokerKullan);
    jokers_[JokerTelefon].button.onClick(*this, &oyun::telefonJokerKullan);
    jokers_[JokerSeyirci].button.onClick(*this, &oyun::seyirciJokerKullan);
    jokers_[JokerReklam].button.onClick(*this, &oyun::reklamJokerKullan);
    jokerBlock_ = canvas.find("JokerBlokla");
    clock.label = canvas.find("sure");
    clock.fill = canvas.find("sayac/yesil");
    bubble_ = canvas.find("sohbetBalonu");
    speaker_ = bubble_.find("konusan");
    line_ = bubble_.find("sohbet");
    audienceTable_ = canvas.find("seyirciTablo");
    audience_ = canvas.find("Grafikler");
    canvas.find("geriTusu").onClick(*this, &oyun::geriDon);
    canvas.find("skorGoster").onClick(*this, &oyun::SkorGoster);

    const ui::Widget ladder(scene().find("SkorTablosu"));
    ladder_ = ladder;
    ladder.find("SkorKapat").onClick(*this, &oyun::SkorKapat);
    for (int n = 0; n < questionCount; ++n) markers_[n] = ladder.find("Skor" + std::to_string(n + 1) + "/SkorOdul1");
    gameOver_ = ui::Widget(scene().find("OyunBitti"));
    score_ = gameOver_.find("score");
    tebrikler_ = gameOver_.find("tebrikler");
    gameOver_.find("yenioyun").onClick(*this, &oyun::oyunuyenidenbaslat);
    gameOver_.find("anamenu").onClick(*this, &oyun::geriDon);
    widgets.extraBtn.onClick(*this, &oyun::rekgoster);

    // 25 lies outside the 1 to 13 of a question reached: it counts a started round and gives no
    // ladder points. The call can also bank a bundle that is already due.
    DosyaIceriginiDegistir(25);

    for (const ui::Widget& marker : markers_) marker.hide();
    for (const Option& option : options_) option.block.hide();
    for (const int joker : {Joker50, JokerSure, JokerTelefon, JokerSeyirci}) jokers_[joker].block.hide();
    // These two start closed; sifirla opens x2 at question 6 and the advert joker from question 7
    // on, once its advert has loaded.
    for (const int joker : {Joker2x, JokerReklam}) {
        jokers_[joker].button.setInteractable(false);
        jokers_[joker].block.show();
    }
    for (const ui::Widget& widget : {audienceTable_, audience_, tebrikler_, ladder_, gameOver_, jokerBlock_, bubble_,
                                     widgets.bekle2, widgets.dikkat})
        widget.hide();

    clock.restart();
    counter_.setText("1/12");
    run(GetUserData());

    kept<DontDestroy>(*this).oyunaktif = 1;
    setTopPrize();
    score_.setText(scoreText(0, spuani));
    calls_ = readPhoneCalls(platform());

    // Created at the start so that the advert has the first six questions to load in.
    odulOBJ_ = platform().adverts.create(AdvertKind::Rewarded);
    odulOBJ_->loaded.add(*this, &oyun::odulReklamHazirMi);
    odulOBJ_->rewarded.add(*this, &oyun::OyuncuyaOdulVer);
}

void oyun::setTopPrize() {
    const std::string level = kept<DontDestroy2>(*this).oyuncuSeviyesi;
    constexpr std::array<std::string_view, 5> prizes{"70 Puan", "75 Puan", "80 Puan", "85 Puan", "90 Puan"};
    // Level "3" gives "80 Puan", the same figure that ladderPoints gives for os = 3. A level
    // outside "1" to "5" leaves the prize text as it was.
    for (int n = 0; n < 5; ++n)
        if (level == std::to_string(n + 1)) {
            spuani = std::string(prizes[n]);
            ladder_.find("Skor12/SkorText").setText(spuani);
        }
}

Sequence oyun::GetUserData() {
    co_await nextFrame();
    if (ended_) co_return;
    // Counted before the read, so a line that can't be read still uses up its number. Questions 1
    // and 2 are of level 1, 3 to 5 of level 2, 6 to 9 of level 3, and the rest of level 4.
    const int number = ++saydir;
    const int level = number <= 2 ? 1 : number <= 5 ? 2 : number <= 9 ? 3 : 4;
    const std::optional<Question> next = readQuestion(platform(), level, drawQuestionLine(*this, level));
    // A missing or malformed line leaves the last question, and its clock, as they were.
    if (!next) co_return;
    question_.setText(next->text);
    tween::popIn(question_.object());
    for (int n = 0; n < 4; ++n)
        for (const ui::Widget& button : {options_[n].plain, options_[n].red, options_[n].green})
            button.setText(next->options[n]);
    dogrucevap = next->dogrucevap;
    clock.restart();
    // A right answer, the time joker and the advert joker all clear this flag; without this line
    // the restarted clock would stand still.
    durdur = true;
}

void oyun::blockAnswers(bool blocked) {
    for (const Option& option : options_) option.block.show(blocked);
    jokerBlock_.show(blocked);
}

// Works by hiding: with the plain and red buttons gone, the green one beneath them shows.
void oyun::showRight() {
    for (int n = 0; n < 4; ++n)
        if (optionLetters[n] == dogrucevap) {
            options_[n].plain.hide();
            options_[n].red.hide();
            tween::punch(options_[n].group.object(), 0.06f);
        }
}

void oyun::cevapKontrol(int option) {
    if (ended_) return;
    // With the x2 joker the count goes from 2 to 1 on the first tap, so a wrong one leaves the
    // question open, and to 0 on the second, which ends the round if wrong. Without the joker it
    // stays 0.
    if (x2degiskeni > 0) --x2degiskeni;
    const Option& tapped = options_.at(option);
    if (optionLetters[option] == dogrucevap) {
        playSound(*this, "correct");
        durdur = false;
        look::sparkle(scene(), Vec2(tapped.group.object().worldPosition()), look::palette::green, 1.2f);
        if (kacincisoru == questionCount) {
            playSound(*this, "win");
            score_.setText(scoreText(questionCount, spuani));
            // Set before endRound, because OyunBitti passes this number on as the question reached
            // and takes anything above twelve for a win.
            kacincisoru = questionCount + 1;
            pushInterstitial(*this, 2);
            setTopPrize();
            endRound();
            tebrikler_.show();
            gameOver_.find("Uzgun").hide();
        }
        blockAnswers(true);
        for (int n = 0; n < std::min(kacincisoru, questionCount); ++n) markers_[n].show();
        // An unused second chance ends with its question.
        x2degiskeni = 0;
        showRight();
        // Runs after the twelfth answer too: it shows the ladder once more, then stops at its
        // check of ended_.
        run(sifirla());
        return;
    }
    playSound(*this, "wrong");
    look::flash(scene(), look::palette::red.withAlpha(0.35f));
    tween::shake(tapped.group.object(), 20);
    if (x2degiskeni == 0) blockAnswers(true);
    tapped.plain.hide();
    // The x2 joker gives a second answer to the same question, on the running clock.
    if (x2degiskeni != 0) return;
    endRound();
    showRight();
}

Sequence oyun::sifirla() {
    co_await seconds(0.7f);
    ladder_.show();
    // Fetched while the ladder is up, so the new texts are in place before the options come back
    // and can be tapped.
    if (!ended_) run(GetUserData());
    co_await seconds(1.35f);
    ladder_.hide();
    if (ended_) co_return;

    // Not yet raised, so it equals the count of right answers: after question 4 it gives "5 Puan".
    score_.setText(scoreText(kacincisoru, spuani));
    ++kacincisoru;
    blockAnswers(false);
    // Undoes what wrong taps, showRight and the 50:50 joker have hidden.
    for (const Option& option : options_)
        for (const ui::Widget& widget : {option.group, option.plain, option.red, option.green}) widget.show();
    hideAudience();

    if (kacincisoru == 6) offerJoker(Joker2x);
    if (kacincisoru >= 7) odulReklamHazir();
    if (kacincisoru == 7 && online(*this)) {
        // Set beforehand because taskStep may finish without sending a request, and then nothing
        // else would set it.
        taskAnswered_ = true;
        co_await taskStep(dailyTask("yedincisoru"));
        // A request that brought nothing ends the step here: the counter and the bubble keep what they show.
        if (!taskAnswered_) co_return;
    }

    counter_.setText(std::to_string(kacincisoru) + "/12");
    tween::punch(counter_.object(), 0.2f);
    say("", "");
    bubble_.hide();
}

void oyun::endRound() {
    // A wrong answer and the clock can both lead here; the exchange lets only the first start
    // OyunBitti.
    if (std::exchange(ended_, true)) return;
    run(OyunBitti());
}

Sequence oyun::OyunBitti() {
    blockAnswers(true);
    komut = false;
    pushInterstitial(*this, 2);
    kept<DontDestroy>(*this).oyunaktif = 0;
    settings().set(key::ciftlikReklam, 0);
    if (online(*this)) run(soruartir(kacincisoru));
    DosyaIceriginiDegistir(kacincisoru);
    if (kacincisoru > questionCount)
        look::confetti(scene());
    else
        playSound(*this, "lose");

    co_await seconds(1);
    gameOver_.show();
    if (kept<aDCaller>(*this).oduldurum != 1) co_return;
    widgets.extraBtn.show();
    const std::string platformName = settings().get(key::platform);
    if (platformName == "android" || platformName == "almanya" || platformName == "ios")
        widgets.extraBtn.setText(fmt::format("İZLE\n+{} Bonus Puan", settings().get(key::extrapuan)));
}

void oyun::update() {
    if (clock.tickDue()) playSound(*this, "tick");
    // The two flags are kept apart so that the end of a phone call, which sets komut, does not
    // restart a clock that the time joker has stopped through durdur.
    if (!komut || !durdur || ended_) {
        clock.showSeconds();
        return;
    }
    clock.run(time().delta);
    if (clock.expired()) {
        playSound(*this, "wrong");
        endRound();
        showRight();
    }
}

// Jokers

void oyun::SkorGoster() {
    ladder_.show();
}

void oyun::SkorKapat() {
    ladder_.hide();
}

void oyun::geriDon() {
    loadMainMenu(*this);
}

void oyun::oyunuyenidenbaslat() {
    scene().load("BilgiArenasi");
}

void oyun::rekgoster() {
    widgets.extraBtn.hide();
    kept<aDCaller>(*this).odulgoster = 1;
}

}  // namespace tembarol::arena
