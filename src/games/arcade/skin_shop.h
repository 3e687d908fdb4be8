#pragma once

#include <array>

#include "look/look.h"

/// The shop of 25 ball skins that the star games share: one star purse (`NumberOfStars`), one choice
/// (`ChoosenItem`) and one set of owned skins (`Item<n>`), whichever game the stars were won in.
namespace tembarol::arcade {

inline constexpr int skinCount = 25;

/// In stars; the first skin is free.
int skinPrice(int n);
/// The ball's picture for a `ChoosenItem` value: 0 (nothing chosen yet) is the first skin.
Picture skinPicture(int choosen);
/// The tint that goes with it: the plain skins 2 to 5 are dyed green, blue, red and magenta.
Color skinTint(int choosen);

/// The shop's tiles: a tap selects an owned skin and closes the shop, or buys one that the stars pay for.
class SkinShop : public Behaviour {
public:
    struct Widgets {
        ui::Widget root;
        ui::Widget stars;  ///< "NumberOfStarsText".
        std::array<ui::Widget, skinCount> tiles, prices;
    };
    explicit SkinShop(Widgets widgets) : widgets(std::move(widgets)) {}

    Widgets widgets;
    std::function<void()> closeShop;  ///< Runs when an owned skin is chosen.
    std::string shopClip = "coin", deniedClip = "wrong";

    /// A tap on tile n, 1 to 25.
    void Select(int n);
    /// Shows tile n as owned, when it is.
    void Unlock(int n);
    void refresh();

    void onStart() override { refresh(); }
};

/// The shop's panel, hidden; the caller opens and closes it through its fades.
SkinShop& skinShopPanel(ui::Widget canvas);

}  // namespace tembarol::arcade
