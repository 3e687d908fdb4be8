#pragma once

#include "engine/ui/widget.h"

namespace tembarol {

/// The step between the entry screen and the main menu: it sets the bot duel's defaults and the second
/// interstitial threshold, and one frame later opens the main menu.
class MainMenuLoadingScreen : public Behaviour {
public:
    ui::Widget t1;  ///< "Yükleniyor...".

    void onStart() override;

private:
    Sequence cek();
};

struct LoadingSceneOptions {
    /// Gives the farm's income ticker its behaviour. It is called once per run, on the kept object
    /// "FarmIncomeTicker", the first time this scene is built.
    std::function<void(Object&)> farmTicker;
};

/// Lays out the scene "AnaKontrol".
void buildLoadingScene(Scene& scene, const LoadingSceneOptions& options = {});

}  // namespace tembarol
