#pragma once

#include "engine/scene/behaviour.h"

namespace tembarol::rewards {

/// Adds the farm's income once a minute on every screen, for the whole run, takes the loss every tenth tick when a
/// guard is missing, and pushes the interstitial counter. It starts only for a village owner who is online.
class FarmIncomeTicker : public Behaviour {
public:
    float geriSayimSuresi = 60;  ///< The tick period, in seconds.
    float kalanSure = 0;         ///< Seconds left until the next tick.
    std::string ciftlikd;        ///< `ciftlik` as the ticker found it.
    float kar = 0, zarar = 0;    ///< Profit and losses as read at the tick.
    int toplamislem = 0, kayip = 0;
    float toplam = 0;   ///< This tick's income.
    float yenikar = 0;  ///< `kar` plus `toplam`.
    int reklam = 0;     ///< Ticks since the interstitial counter was last pushed.
    /// The VIP bonus per threshold of games won today.
    static constexpr float gorevKazanc = 0.0025f;

    void onStart() override;
    /// One income tick.
    void kontrol();

private:
    Sequence GeriSayimSayac();
    Sequence kayipVar();
};

/// Gives the kept ticker object its behaviour.
void attachFarmTicker(Object& ticker);

}  // namespace tembarol::rewards
