#pragma once

#include "games/frame/game_reward_frame.h"
#include "games/quiz/common/countdown.h"

namespace tembarol::visual_memory {

inline constexpr int cardCount = 20, pairCount = 10;

/// The ten animals, each dealt twice. The scene draws each under its name.
inline constexpr std::array<std::string_view, pairCount> animals{"tavsan",  "fil", "kopek",   "kaz",     "baykus",
                                                                 "ahtapot", "at",  "kurbaga", "kanguru", "sincap"};

/// The play screen: cards "Canvas/kart1" to "Canvas/kart20", each with its picture "resim" under its back "desen".
class VisualMemoryGame : public Behaviour {
public:
    static constexpr float roundSeconds = 45;

    explicit VisualMemoryGame(GameRewardFrame& frame) : frame_(frame) {}

    /// The animal dealt to each card, card 1 first.
    std::array<std::string, cardCount> kart;
    int kontrol = 0;  ///< Pairs found.
    quiz::Countdown clock{roundSeconds, {{7, 15, 20, 25, 30, 35}, 40}};

    /// Turns card `number` (1 to 20) face up.
    void turn(int number);
    void geriDon();

    void onStart() override;
    void update() override;

private:
    struct Card {
        ui::Widget button, resim, desen;
    };

    Sequence kontrolet();  ///< The pair check.
    Sequence oyunBitti();
    Sequence kazanamadi();
    void setCardsInteractable(bool interactable);
    void pushOwnInterstitialCounter();

    Ref<GameRewardFrame> frame_;
    std::array<Card, cardCount> cards_;
    ui::Widget engel_;
    int first_ = 0, second_ = 0;  ///< The cards turned in this turn; 0 for none.
    bool stopped_ = false;        ///< The clock is stopped by a win.
    bool lost_ = false;
};

}  // namespace tembarol::visual_memory
