#pragma once

#include <array>
#include <functional>

#include "engine/render/drawable.h"
#include "engine/ui/widget.h"
#include "platform/settings.h"

/// The ball looks that the two brick games sell for stars, and their shop. Both games read and write the same keys,
/// so a ball bought in one is owned in the other.
namespace tembarol::arcade2 {

namespace key {
inline constexpr TextKey selectedBall{"selectedBall"};  ///< The key of the chosen look; empty before any choice.
inline constexpr IntKey numberOfStars{"numberOfStars"};
inline constexpr IntKey starsSpent{"starsSpent"};  ///< Minus the total of every purchase.
inline constexpr IntKey unlockFootballBall{"unlockFootballBall"};
inline constexpr IntKey unlockGolfBall{"unlockGolfBall"};
}  // namespace key

/// One ball of the shop: its settings key (1 = owned), its price in stars, its picture and tint.
struct BallLook {
    const char* name;
    const char* caption;  ///< Under its picture in the shop.
    const char* label;    ///< The name of that caption.
    int price;
    int picture;  ///< 0 plain, 1 football, 2 basketball, 3 golf, 4 beach volleyball, 5 volleyball, 6 tennis.
    Color tint;
    IntKey key() const { return IntKey{name}; }
};
inline constexpr int ballCount = 18;
const std::array<BallLook, ballCount>& ballLooks();
const BallLook* findBallLook(std::string_view name);
Picture ballPicture(int picture);

/// Gives `sprite` the chosen look; with nothing chosen it keeps the plain picture and its own tint.
void applyBallLook(Sprite& sprite, const Settings& settings);

/// The shop panel "ballsShop": a tile per ball named after its key, its price (a star and the figure) in "price".
/// A tap on an owned ball (the white one always is) chooses it; on another one it buys it if the purse allows.
class BallShop : public Behaviour {
public:
    struct Widgets {
        ui::Widget root, stars, close;
        std::array<ui::Widget, ballCount> tiles, marks;
    };
    explicit BallShop(Widgets widgets) : widgets(std::move(widgets)) {}

    Widgets widgets;
    std::string sounds;                             ///< The folder of the clips "button", "denied" and "shop".
    std::function<void(const BallLook&)> onBought;  ///< After a purchase.
    std::function<void()> onUpdated;                ///< After `UpdateUI`.

    void ChangeBallColorAndSpirte(int index);
    /// Hides the price of every owned ball.
    void UpdateUI();
    /// Rings the chosen ball.
    void MarkSelectedBall();
    /// Shows the shop with the stars in the purse.
    void open();
    /// Hides the shop, and shows what is left in the purse on `purse`.
    void close(ui::Widget purse);
    void onStart() override;
};

BallShop& ballShopPanel(ui::Widget canvas, std::string sounds);

}  // namespace tembarol::arcade2
