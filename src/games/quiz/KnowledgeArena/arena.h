#pragma once

#include "games/quiz/KnowledgeArena/phone_call.h"
#include "games/quiz/common/countdown.h"
#include "shell/game_registry.h"

namespace tembarol {
class Advert;
}

namespace tembarol::arena {

inline constexpr int questionCount = 12;
inline constexpr float questionSeconds = 18;
/// The arena banks its pending points at this total, not at the usual bundle.
inline constexpr int arenaBundlePoints = 2000;

/// Points for the question reached, `kacincisoru` when the round ends: 13 for a won round at level `os`.
int ladderPoints(int questionReached, int os);
/// "Skorunuz : ..." for so many questions answered right; `topPrize` stands for all twelve.
std::string scoreText(int answeredRight, const std::string& topPrize);
/// The two options that 50:50 takes away, by the right option and a draw `r` of 1 to 3; options count from 0.
std::array<int, 2> fiftyFiftyRemoves(int right, int r);

/// The arena's screen: the round, its jokers and its rewards. Its widgets are found by path when it starts.
class oyun : public Behaviour {
public:
    enum Joker { Joker50, Joker2x, JokerSure, JokerTelefon, JokerSeyirci, JokerReklam, jokerCount };
    /// The bonus-advert button, the wait overlay and the warning, which the layout provides.
    struct Widgets {
        ui::Widget extraBtn, bekle2, dikkat;
    };

    ~oyun() override;

    Widgets widgets;

    // The round.
    int kacincisoru = 1;     ///< The current question, 1 to 12; 13 once the twelfth is answered right.
    int saydir = 0;          ///< Questions fetched.
    std::string dogrucevap;  ///< The right letter of the question shown.
    bool komut = true;       ///< The clock may run: no phone call, and the round not over.
    bool durdur = true;      ///< The clock may run: no time or advert joker, and no right answer yet.
    int x2degiskeni = 0;     ///< Answers left to the x2 joker's second chance.
    std::string spuani;      ///< The top prize, "70 Puan" to "90 Puan".
    quiz::Countdown clock{questionSeconds, {{5, 7, 9, 11, 13, 15}, 16}};
    bool ended() const { return ended_; }
    /// Whether each joker has not been used yet: `j50`, `j2x`, `jsure`, `jtel`, `jsey`.
    std::array<bool, JokerReklam> unused{true, true, true, true, true};
    int puan = 0;  ///< The ladder points of the round, once it has ended.

    /// The answer check: the option tapped, 0 to 3 for A to D.
    void cevapKontrol(int option);

    // Jokers.
    void Joker50Kullan();
    void x2JokerKullan();
    void sureJokerKullan();
    void telefonJokerKullan();
    void seyirciJokerKullan();
    void reklamJokerKullan();
    /// The screen's rewarded advert has loaded.
    void odulReklamHazirMi();
    /// The screen's rewarded advert was watched: one used joker comes back.
    void OyuncuyaOdulVer();

    void SkorGoster();
    void SkorKapat();
    void geriDon();
    void oyunuyenidenbaslat();
    void rekgoster();

    void onStart() override;
    void update() override;

private:
    struct Option {
        ui::Widget group, plain, red, green, block;
    };
    struct JokerButton {
        ui::Widget button, block;
    };

    Sequence GetUserData();  ///< Fetches and shows the next question.
    Sequence sifirla();      ///< Between a right answer and the next question.
    Sequence OyunBitti();    ///< The round's end.
    Sequence telefonJokerKullan2();
    Sequence jokerSonuc();
    void endRound();
    void blockAnswers(bool blocked);
    void showRight();
    void useJoker(Joker joker);
    void offerJoker(Joker joker);
    void jokerAc();
    void odulReklamHazir();
    void hideAudience();
    void say(std::string speaker, std::string line);
    void setTopPrize();

    // Rewards.
    void DosyaIceriginiDegistir(int deger);
    Sequence puanona();
    /// Advances a task by one, or reports it when that reaches its goal.
    Sequence taskStep(DailyTask task);
    /// Reports the task to the server; its answer may mark it done and earn a token.
    Sequence completeTask(DailyTask task);
    /// The right-answer tasks, by the question reached.
    Sequence soruartir(int gelendeger);

    std::array<Option, 4> options_;
    std::array<JokerButton, jokerCount> jokers_;
    ui::Widget question_, counter_, jokerBlock_, bubble_, speaker_, line_, ladder_, gameOver_, score_, tebrikler_;
    ui::Widget audienceTable_, audience_;
    std::array<ui::Widget, questionCount> markers_;
    std::unique_ptr<Advert> odulOBJ_;
    std::vector<PhoneCall> calls_;
    bool ended_ = false;
    bool odulsonuc_ = false;         ///< The rewarded advert has loaded.
    bool kullanilanreklam_ = false;  ///< The advert joker has been offered in this round.
    int openRequests_ = 0;           ///< Task requests under way, which `bekle2` stands for.
    bool taskAnswered_ = false;      ///< The last task request brought a reply to read.
};

}  // namespace tembarol::arena
