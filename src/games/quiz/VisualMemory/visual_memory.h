#pragma once

#include "games/quiz/common/timed_round.h"

namespace tembarol::visual_memory {

inline constexpr int cardCount = 20, pairCount = 10;

/// The ten animals, each dealt twice. The scene draws each under its name.
inline constexpr std::array<std::string_view, pairCount> animals{"tavsan",  "fil", "kopek",   "kaz",     "baykus",
                                                                 "ahtapot", "at",  "kurbaga", "kanguru", "sincap"};

/// The play screen: cards "Canvas/kart1" to "Canvas/kart20", each with its picture "resim" under its back "desen".
class VisualMemoryGame : public quiz::TimedRound {
public:
    static constexpr float roundSeconds = 45;

    explicit VisualMemoryGame(GameRewardFrame& frame)
        : TimedRound(frame, {"GorselHafizaBitti", "GorselHafizaKazanamadi"},
                     {roundSeconds, {{7, 15, 20, 25, 30, 35}, 40}}) {}

    /// The animal dealt to each card, card 1 first.
    std::array<std::string, cardCount> kart;
    int kontrol = 0;  ///< Pairs found.

    /// Turns card `number` (1 to 20) face up.
    void turn(int number);

    void onStart() override;

private:
    struct Card {
        ui::Widget button, resim, desen;
    };

    Sequence kontrolet();  ///< The pair check.
    void setCardsInteractable(bool interactable);
    void pushOwnInterstitialCounter();

    std::array<Card, cardCount> cards_;
    int first_ = 0, second_ = 0;  ///< The cards turned in this turn; 0 for none.
};

}  // namespace tembarol::visual_memory
