#pragma once

#include "duel/board.h"

namespace tembarol::duel {

/// One row of the bot's table: its answer delay and its chance, for one question.
struct BotTurn {
    int fewestSeconds, mostSeconds;
    int rightAbove;  ///< Right when a roll of 1 to 100 is above this; 0 for always right.
    int points;      ///< What the question is worth, to either side.
};

/// Questions 1 to 10. The longest delay stays below the 11-second clock, so the bot always answers in time.
inline constexpr std::array<BotTurn, 10> botTable{{{3, 6, 0, 10},
                                                   {4, 7, 0, 10},
                                                   {6, 8, 0, 15},
                                                   {7, 8, 10, 15},
                                                   {6, 9, 15, 15},
                                                   {7, 9, 15, 20},
                                                   {8, 10, 25, 20},
                                                   {7, 10, 35, 20},
                                                   {8, 10, 60, 25},
                                                   {7, 10, 65, 25}}};

/// The duel against a simulated opponent, wholly on the device. Its clock `zaman` runs from 11 down; a question is
/// open while its whole part is 10 to 1, and the next comes when it reaches -3.
class BotQuizDuel : public Behaviour {
public:
    void onStart() override;
    void update() override;

    int soru = 0;  ///< 0 before the first question, 1 to 10, then 11 while the result is worked out.
    float zaman = 0;
    bool komut = true;  ///< The clock runs.
    int cevaplar = 0;   ///< Sides that have answered this question.
    bool cevapCheck = false;
    std::array<std::string, 10> sorular;
    std::optional<Question> current;
    std::array<int, 2> puan{};  ///< The player's score, then the bot's.
    bool durumkontrol = false, puankontrol = false;

    void cevapKontrol(std::string_view cevap);

private:
    void oyunBilgileri(int w);
    Sequence sifirla();
    void soruyuDegis();
    Sequence botCalistir(int question);
    Sequence bekle2();
    void answered();
    void end();
    void leave(std::string_view sceneName);

    DuelBoard board_;
};

}  // namespace tembarol::duel
