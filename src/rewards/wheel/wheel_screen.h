#pragma once

#include "engine/ui/widget.h"
#include "rewards/wheel/prize_wheel.h"

namespace tembarol {
class Scene;
}

namespace tembarol::rewards {

/// What sets the three wheel screens apart.
struct WheelRules {
    enum class Bulk {
        None,         ///< No bulk button.
        AlmanyaOnly,  ///< Sends the bulk spin only on the platform "almanya".
        Always,       ///< Sends it on every platform.
    };
    bool regionGate = false;  ///< Keeps only players outside Turkey, told by language and address.
    bool debitSendsPlatform = false;
    bool resultAlwaysIos = false;  ///< Always asks `cevir.php`, not `cevir2.php` off "ios".
    Bulk bulk = Bulk::None;
    bool textsFromLanguageFile = false;
    bool logsResultCode = false;
};

/// A prize wheel: asks how many spins are left, spins, reports the amount of the piece it stopped on and shows
/// the prize that the server decided.
class PrizeWheelScreen : public Behaviour {
public:
    explicit PrizeWheelScreen(WheelRules rules) : rules_(rules) {}
    PrizeWheelScreen()
        : PrizeWheelScreen(
              WheelRules{.regionGate = true, .debitSendsPlatform = true, .bulk = WheelRules::Bulk::AlmanyaOnly}) {}

    int gelenDegisken = 0;                                 ///< User id.
    int hak = 0;                                           ///< Spins left.
    int kes = 0;                                           ///< 1 while the wheel turns; the back key waits for it.
    int cikanSonuc = 0;                                    ///< Amount of the piece the wheel stopped on.
    std::string gelenSonuc, islem, sonraki, guncelbakiye;  ///< Spins left, result code, new `ot`, new balance.
    std::string veri2;                                     ///< The last reply shown.

    // Set by the scene.
    ui::Widget kirmizi, yesil, uyari, geriDonBtn, cancel, panel, bg, uzgun2, internet;  ///< No spins; spins left; ...
    ui::Widget uiSpinButton, topluCevir, topluTablo, topluYazi;
    ui::Widget odul;  ///< The prize picture on the result panel.
    Ref<PrizeWheel> wheel;
    /// Labels that take language lines on the single-spin screen: the title, spins left, no spins, hint, offline and
    /// close.
    std::vector<ui::Widget> languageLabels;

    void onStart() override;
    void update() override;

    void spin();
    void topluYap() { run(topluCevirme()); }
    void cik();
    void geriDon();

private:
    Sequence ipkontrol();
    Sequence kontrolEt();
    void DosyaIceriginiDegistir();
    Sequence jetonDus();
    void spinEnded(const WheelPiece& piece);
    Sequence sonucGonder();
    Sequence topluCevirme();
    Sequence diller();
    void setSpinCaption(bool ready);
    std::string message(const std::string& code) const;

    WheelRules rules_;
    std::string spinCaption_ = "Çevir";
    std::vector<std::string> wonTexts_;  ///< From the language file: codes "1", "2", "3", "4" and "6".
};

/// The ungated wheel: no region check, and a bulk spin on every platform.
class UngatedPrizeWheelScreen : public PrizeWheelScreen {
public:
    UngatedPrizeWheelScreen()
        : PrizeWheelScreen(WheelRules{.bulk = WheelRules::Bulk::Always, .logsResultCode = true}) {}
};

/// One spin at a time, with texts in the player's language.
class SingleSpinPrizeWheelScreen : public PrizeWheelScreen {
public:
    SingleSpinPrizeWheelScreen()
        : PrizeWheelScreen(WheelRules{.resultAlwaysIos = true, .textsFromLanguageFile = true}) {}
};

void buildGatedWheel(Scene& scene);
void buildUngatedWheel(Scene& scene);
void buildSingleSpinWheel(Scene& scene);

}  // namespace tembarol::rewards
