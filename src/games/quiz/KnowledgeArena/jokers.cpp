// The jokers of the knowledge arena: what each one does to the question on screen, and how the advert gives one back.
#include "games/quiz/KnowledgeArena/arena.h"

#include "core/random.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "platform/adverts.h"
#include "shell/kept_objects.h"
#include "shell/text/design_texts.h"
#include "shell/text/questions.h"

namespace tembarol::arena {
namespace {

constexpr std::string_view uncle = "Tolvur Dayı :";  ///< The friend on the phone: "Uncle Tolvur".

}  // namespace

// For right = 1 (B) and r = 2 the entry is {0, 2}: A and C go, B and D stay. No row holds its own
// index, so the right option always remains. An r outside 1 to 3 makes `at` throw.
std::array<int, 2> fiftyFiftyRemoves(int right, int r) {
    // By the right option A to D, then r = 1 to 3.
    constexpr std::array<std::array<std::array<int, 2>, 3>, 4> table{{
        {{{2, 3}, {1, 3}, {1, 2}}},
        {{{0, 3}, {0, 2}, {2, 3}}},
        {{{0, 3}, {0, 1}, {1, 3}}},
        {{{0, 2}, {0, 1}, {1, 2}}},
    }};
    return table.at(right).at(r - 1);
}
void oyun::useJoker(Joker joker) {
    // The advert joker has no entry in `unused`, whose size is JokerReklam.
    if (joker < JokerReklam) unused[joker] = false;
    jokers_[joker].button.setInteractable(false);
    jokers_[joker].block.show();
    tween::punch(jokers_[joker].button.object(), 0.2f);
}

// Opens the button without touching `unused`, so a joker that was merely offered does not count as
// used in jokerAc.
void oyun::offerJoker(Joker joker) {
    jokers_[joker].button.show().setInteractable(true);
    jokers_[joker].block.hide();
    tween::popIn(jokers_[joker].button.object());
}

void oyun::Joker50Kullan() {
    const std::optional<int> right = Question{.dogrucevap = dogrucevap}.rightOption();
    useJoker(Joker50);
    playSound(*this, "whoosh");
    // The joker is spent even when the letter matches no option; then nothing is taken away.
    // Groups hidden below come back in sifirla.
    if (!right) return;
    for (const int option : fiftyFiftyRemoves(*right, random().between(1, 3))) {
        look::sparkle(scene(), Vec2(options_[option].group.object().worldPosition()), look::palette::lilac, 0.8f);
        options_[option].group.hide();
    }
}

void oyun::x2JokerKullan() {
    // Two taps: cevapKontrol takes one off at each, and a right answer clears what is left.
    x2degiskeni = 2;
    useJoker(Joker2x);
    playSound(*this, "powerup");
    if (online(*this)) run(taskStep(dailyTask("x2jokeri")));
}

void oyun::sureJokerKullan() {
    // Holds for the rest of this question; GetUserData sets the flag again with the next one.
    durdur = false;
    useJoker(JokerSure);
    playSound(*this, "powerup", {.pitch = 0.8f});
    look::floatText(scene(), Vec2(clock.label.object().worldPosition()), "⏸", look::palette::sky);
}

void oyun::seyirciJokerKullan() {
    useJoker(JokerSeyirci);
    playSound(*this, "arena/crowd");
    audienceTable_.show();
    audience_.show();
    const int p1 = random().between(40, 50), p2 = random().between(12, 29), p3 = random().between(5, 9);
    // Takes the rest, between 12 and 43, so that the four add up to 100. With 45, 20 and 7 drawn
    // it is 28, and if C is right the bars read A 7, B 20, C 45, D 28.
    const int p4 = 100 - p1 - p2 - p3;
    // The right option gets p1; the table fills the others.
    std::array<int, 4> shares{p2, p2, p3, p4};
    const int right = Question{.dogrucevap = dogrucevap}.rightOption().value_or(-1);
    if (right == 0) shares = {p1, p2, p3, p4};
    if (right == 1) shares = {p2, p1, p3, p4};
    if (right == 2) shares = {p3, p2, p1, p4};
    if (right == 3) shares = {p4, p2, p3, p1};
    for (int n = 0; n < 4; ++n) {
        const std::string letter(optionLetters[n]);
        const ui::Widget bar = audience_.find(letter + "grafik");
        // Three units for each percent, so 45 percent stand 135 high.
        bar.show().width(43).height(3.f * shares[n]);
        bar.find(letter + "yuzdesi").setText("%" + std::to_string(shares[n]));
        tween::popIn(bar.object(), 0.08f * n);
    }
}

// Called by sifirla before each new question, so that the last question's shares are not taken for
// the new one's.
void oyun::hideAudience() {
    audienceTable_.hide();
    audience_.hide();
    for (const std::string_view letter : optionLetters) {
        const ui::Widget bar = audience_.find(std::string(letter) + "grafik");
        bar.hide();
        bar.find(std::string(letter) + "yuzdesi").setText("");
    }
}

void oyun::say(std::string speaker, std::string line) {
    speaker_.setText(std::move(speaker));
    line_.setText(std::move(line));
}

void oyun::telefonJokerKullan() {
    useJoker(JokerTelefon);
    run(telefonJokerKullan2());
}

Sequence oyun::telefonJokerKullan2() {
    // Stops only the clock; the options stay open, so the player may answer while the friend is
    // still talking.
    komut = false;
    bubble_.show();
    playSound(*this, "arena/ring");
    say(std::string(uncle), designText(*this, "Telefon bağlanıyor..."));
    co_await seconds(2);

    // Copied, because the question may change during the pauses below while the call goes on about
    // this one.
    const std::string right = dogrucevap;
    const bool knows = random().between(1, 2) == 1;
    // When he doesn't know, one letter is drawn from all the options. With B right, a drawn B
    // gives an Unsure call, while a drawn D gives a TwoOf call that names B and D.
    const std::string other = knows ? "" : std::string(RandomElement(optionLetters, random()));
    const PhoneCall::Kind kind = knows            ? PhoneCall::Kind::Knows
                                 : other == right ? PhoneCall::Kind::Unsure
                                                  : PhoneCall::Kind::TwoOf;
    std::vector<const PhoneCall*> choices;
    for (const PhoneCall& call : calls_)
        if (call.kind == kind) choices.push_back(&call);
    // With no call of this kind in the file, the connecting line simply stays until he hangs up.
    if (!choices.empty()) {
        const PhoneCall call = *RandomElement(choices, random());
        for (std::size_t n = 0; n < call.lines.size(); ++n) {
            if (n > 0) co_await seconds(call.pause);
            line_.setText(PhoneCall::spoken(call.lines[n], right, other));
            tween::punch(bubble_.object(), 0.04f);
        }
    }
    co_await seconds(2);
    playSound(*this, "arena/hangup");
    co_await seconds(1);
    // The round may have ended during the call, and OyunBitti has then cleared komut for good.
    if (!ended_) komut = true;
}

void oyun::reklamJokerKullan() {
    // Nothing sets this back when the advert closes, so the question on screen can be answered
    // without time running.
    durdur = false;
    useJoker(JokerReklam);
    if (online(*this)) odulOBJ_->present();
}

void oyun::odulReklamHazirMi() {
    // Only noted here; the joker itself is offered between questions, by sifirla.
    odulsonuc_ = true;
}

// sifirla calls this after every right answer from question 7 on, so an advert that loads late
// still gets its joker, but only once a round.
void oyun::odulReklamHazir() {
    if (!odulsonuc_ || kullanilanreklam_) return;
    kullanilanreklam_ = true;
    offerJoker(JokerReklam);
}

void oyun::OyuncuyaOdulVer() {
    jokerAc();
}

void oyun::jokerAc() {
    // By the draw of 1 to 5: 50:50, x2, audience, phone, time.
    constexpr std::array<std::pair<Joker, std::string_view>, 5> prizes{{
        {Joker50, "%50 jokeri kazandınız."},
        {Joker2x, "2x jokeri kazandınız."},
        {JokerSeyirci, "Seyirci jokeri kazandınız."},
        {JokerTelefon, "Telefon jokeri kazandınız."},
        {JokerSure, "Süre jokeri kazandınız."},
    }};
    bubble_.show();
    // With no joker used there is nothing to give back, and the draws below could find none.
    if (std::ranges::all_of(unused, [](bool fresh) { return fresh; })) {
        say("", designText(*this, "Joker kazanamadınız."));
    } else {
        // Draws again until a used joker comes up; the limit of 51 keeps the loop finite.
        for (int draw = 0; draw < 51; ++draw) {
            const auto& [joker, message] = prizes[random().between(1, 5) - 1];
            if (unused[joker]) continue;
            say("", designText(*this, message));
            jokers_[joker].button.setInteractable(true);
            jokers_[joker].block.hide();
            tween::popIn(jokers_[joker].button.object());
            playSound(*this, "powerup");
            if (joker == Joker2x) x2degiskeni = 2;
            break;
        }
    }
    run(jokerSonuc());
}

Sequence oyun::jokerSonuc() {
    co_await seconds(3);
    bubble_.hide();
    say("", "");
}

}  // namespace tembarol::arena
