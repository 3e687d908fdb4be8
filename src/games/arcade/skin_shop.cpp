/*
 * Builds the grid of skin tiles and turns taps on them into choices or purchases. The star purse,
 * the owned flags and the chosen number live in the settings, and the tiles are a view that
 * `refresh` redraws from them. `skinShopPanel` makes the widgets first, attaches the `SkinShop` to
 * the card's root, then routes each tile's tap to `Select`.
 */
#include "games/arcade/skin_shop.h"

#include "engine/audio/audio.h"
#include "games/arcade/arcade.h"
#include "games/arcade/keys.h"

namespace tembarol::arcade {

using namespace look;

namespace {

// A star turns up in about one hoop area in fifteen, so a good run earns two or three: the first skins come within
// a few runs, the last ones are a long aim.
constexpr std::array<int, skinCount> prices{0,  2,  3,  4,  5,  6,  8,  10, 12, 14, 16, 18, 20,
                                            22, 25, 28, 31, 34, 37, 40, 44, 48, 52, 56, 60};

// Skin 1 needs no stored flag, so a player with empty settings already owns a ball.
bool owned(const Settings& settings, int n) {
    return n == 1 || settings.get(key::Item(n)) == 1;
}

}  // namespace

int skinPrice(int n) {
    // The clamp keeps the lookup inside the table: 0 is priced as skin 1, and 30 as skin 25, 60
    // stars.
    return prices.at(static_cast<std::size_t>(std::clamp(n, 1, skinCount) - 1));
}

Picture skinPicture(int choosen) {
    return fmt::format("games/arcade/skin{:02}", std::clamp(choosen, 1, skinCount));
}

Color skinTint(int choosen) {
    switch (choosen) {
        case 2: return Color{0, 1, 0, 1};
        case 3: return Color{0, 0, 1, 1};
        case 4: return Color{1, 0, 0, 1};
        case 5: return Color{1, 0, 1, 1};
        default: return Color{1, 1, 1, 1};
    }
}

void SkinShop::Select(int n) {
    if (owned(settings(), n)) {
        settings().set(key::ChoosenItem, n);
        playSound(*this, "click");
        if (closeShop) closeShop();
        return;
    }
    const int price = skinPrice(n);
    // A purse equal to the price is enough: 5 stars buy skin 5 and leave 0.
    if (settings().get(key::NumberOfStars) < price) {
        playSound(*this, deniedClip);
        tween::shake(widgets.tiles[n - 1].object(), 14);
        return;
    }
    settings().add(key::NumberOfStars, -price);
    // The flag has to be stored before `Unlock`, which returns early for a skin that is not owned.
    settings().set(key::Item(n), 1);
    settings().set(key::ChoosenItem, n);
    Unlock(n);
    playSound(*this, shopClip);
    settings().add(key::ItemsOwned);
    // Shows the reduced purse and moves the gold from the old choice to this tile; the shop stays
    // open after a purchase.
    refresh();
    sparkle(scene(), widgets.tiles[n - 1].object().worldPosition(), palette::gold, 0.6f);
}

void SkinShop::Unlock(int n) {
    if (!owned(settings(), n)) return;
    const ui::Widget tile = widgets.tiles[n - 1];
    widgets.prices[n - 1].hide();
    tile.find("Text").hide();
    tile.find("Picture").setColor(skinTint(n));
}

void SkinShop::refresh() {
    widgets.stars.setText(std::to_string(settings().get(key::NumberOfStars)));
    // A stored 0 marks tile 1, in line with `skinPicture`.
    const int choosen = std::max(settings().get(key::ChoosenItem), 1);
    for (int n = 1; n <= skinCount; ++n) {
        Unlock(n);
        widgets.tiles[n - 1].setColor(n == choosen ? palette::gold : palette::mist);
    }
}

SkinShop& skinShopPanel(ui::Widget canvas) {
    SkinShop::Widgets parts;
    const ShopCard card = shopCard(
        canvas,
        {.name = "shopMenu", .title = "Mağaza", .starsName = "NumberOfStarsText", .columns = 5, .tileHeight = 230});
    parts.root = card.root;
    parts.stars = card.stars;
    const ui::Widget grid = card.grid;
    for (int n = 1; n <= skinCount; ++n) {
        const ui::Widget tile = grid.panel(std::to_string(n), surface::well).column(6).padding(12);
        tile.image("Picture", skinPicture(n)).setColor(Color{1, 1, 1, 0.35f}).height(120);
        tile.label("Text", fmt::format("#{}", n), type::caption.oneLine()).height(34);
        const ui::Widget price = tile.group(fmt::format("Price{}", n)).height(44).row(6);
        look::icon(price, "Star", "star", palette::gold).size(36);
        price.label("Text", std::to_string(skinPrice(n)), type::heading.sized(36).oneLine()).width(70);
        if (n == 1) price.hide();
        parts.tiles[n - 1] = tile;
        parts.prices[n - 1] = price;
    }
    auto& shop = parts.root.object().attach<SkinShop>(parts);
    // Wired after the attach because the callback needs the component; `n` is captured by value,
    // so each tile keeps its own number.
    for (int n = 1; n <= skinCount; ++n) shop.widgets.tiles[n - 1].onClick(shop, [&shop, n] { shop.Select(n); });
    return shop;
}

}  // namespace tembarol::arcade
