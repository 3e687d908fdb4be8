#pragma once

#include <array>

#include "engine/ui/widget.h"

namespace tembarol {
class Scene;
}

namespace tembarol::rewards {

/// The five levels, and how many points a watched interstitial earns at each on the player's platform.
class LevelAdPointsInfoScreen : public Behaviour {
public:
    ui::Widget t1, t14, t15;            ///< The points caption, the title and the introduction.
    std::array<ui::Widget, 5> t16_t20;  ///< Level names, level 1 first.
    std::array<ui::Widget, 5> t21_t25;  ///< What each level brings.
    std::array<ui::Widget, 5> t26_t30;  ///< Points per advert.
    std::array<ui::Widget, 5> units;    ///< The caption under each figure; `t1` is the first.
    ui::Widget geriDonBtn;

    void onStart() override;
    /// The back key leads home at any moment.
    void update() override;
    void geriDon();

private:
    Sequence diller();
};

void buildLevelInfo(Scene& scene);

}  // namespace tembarol::rewards
