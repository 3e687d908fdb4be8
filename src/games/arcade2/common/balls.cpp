/*
 * Holds the table of ball looks, applies the chosen one to a sprite, and builds and runs the shop
 * that sells them. Ownership, the choice and the purse all live in Settings under the keys from
 * the header, so the shop panel is only a view that is redrawn from them. A tap on a tile goes to
 * ChangeBallColorAndSpirte, which changes the settings first and then calls UpdateUI and
 * MarkSelectedBall to show the result. The owner can follow along through two optional callbacks,
 * one after a purchase and one after each refresh.
 */
#include "games/arcade2/common/balls.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/tween.h"
#include "games/arcade/arcade.h"
#include "look/effects.h"
#include "look/look.h"

namespace tembarol::arcade2 {
namespace {

// Maps 0 to 255 onto 0 to 1. The float divisor avoids integer division: 128 becomes about 0.5 and
// not 0.
Color rgb(int r, int g, int b) {
    return Color{r / 255.f, g / 255.f, b / 255.f, 1};
}

// The order is the numbering of BallLook::picture, so a new picture belongs at the end, and the 7
// in ballPicture has to grow with it.
constexpr std::array<const char*, 7> pictureNames = {"plain",           "football",   "basketball", "golf",
                                                     "beachVolleyball", "volleyball", "tennis"};

}  // namespace

// Built on the first call and kept for the whole run, so references and pointers into it stay
// valid. Each name doubles as the settings key for ownership, so renaming one would lose a
// player's purchase. The white ball must stay at index 0, which the shop treats as owned.
const std::array<BallLook, ballCount>& ballLooks() {
    static const std::array<BallLook, ballCount> looks = {{
        {"white", "beyaz", "whiteBall", 0, 0, rgb(255, 255, 255)},
        {"green", "yeşil", "greenBall", 200, 0, rgb(0, 255, 44)},
        {"blue", "mavi", "blueBall", 200, 0, rgb(0, 128, 255)},
        {"pink", "pembe", "pinkBall", 200, 0, rgb(251, 0, 255)},
        {"red", "kırmızı", "redBall", 200, 0, rgb(255, 0, 0)},
        {"yellow", "sarı", "yellowBall", 200, 0, rgb(255, 255, 0)},
        {"brown", "kahve", "brownBall", 200, 0, rgb(136, 84, 11)},
        {"silver", "gümüş", "silverBall", 200, 0, rgb(192, 192, 192)},
        {"aqua", "turkuaz", "aquaBall", 200, 0, rgb(0, 255, 255)},
        {"purple", "mor", "purpleBall", 200, 0, rgb(128, 0, 128)},
        {"olive", "zeytin", "oliveBall", 200, 0, rgb(128, 128, 0)},
        {"violet", "violet", "violetBall", 200, 0, rgb(138, 43, 226)},
        {"football", "futbol", "footballBall", 500, 1, colors::white},
        {"basketball", "basketbol", "baskteballBall", 500, 2, colors::white},
        {"golf", "golf", "golfBall", 500, 3, colors::white},
        {"beachVolleyball", "deniz", "beachBall", 500, 4, colors::white},
        {"volleyball", "voleybol", "volleyballBall", 500, 5, colors::white},
        {"tennis", "tenis", "tennisBall", 500, 6, colors::white},
    }};
    return looks;
}

// Gives nullptr for a name that is not in the table, including the empty one stored before any
// choice.
const BallLook* findBallLook(std::string_view name) {
    for (const BallLook& look : ballLooks())
        if (name == look.name) return &look;
    return nullptr;
}

Picture ballPicture(int picture) {
    // The remainder keeps the index inside the array: 8, for example, gives 1, the football.
    return fmt::format("games/BrickBreaker/ball_{}", pictureNames[static_cast<std::size_t>(picture) % 7]);
}

void applyBallLook(Sprite& sprite, const Settings& settings) {
    // Set first, so that a missing or unknown choice still leaves the plain picture; the tint is
    // touched only when a look is found.
    sprite.picture = ballPicture(0);
    if (const BallLook* look = findBallLook(settings.get(key::selectedBall))) {
        sprite.picture = ballPicture(look->picture);
        sprite.tint = look->tint;
    }
}

void BallShop::onStart() {
    UpdateUI();
    MarkSelectedBall();
}

void BallShop::open() {
    // Read afresh on each opening, because stars can be earned between visits.
    widgets.stars.setText(std::to_string(settings().get(key::numberOfStars)));
    widgets.root.show();
    look::popsIn(widgets.root.find("Card"));
}

void BallShop::close(ui::Widget purse) {
    purse.setText(std::to_string(settings().get(key::numberOfStars)));
    widgets.root.hide();
}

// Chooses an owned ball, or buys and chooses another one. With 260 stars, a tap on the green ball
// at 200 leaves 60, lowers starsSpent by 200, and marks green as owned and selected. With 150
// stars the same tap plays the denied sound, shakes the purse and returns with nothing bought.
// `index` must lie within the table, since it is not checked.
void BallShop::ChangeBallColorAndSpirte(int index) {
    const BallLook& look = ballLooks()[static_cast<std::size_t>(index)];
    // Written on every tap so that the white ball takes the owned branch below, even on a fresh
    // install.
    settings().set(ballLooks()[0].key(), 1);
    if (settings().get(look.key()) == 1) {
        playSound(*this, sounds + "/button");
        settings().set(key::selectedBall, look.name);
    } else {
        const int stars = settings().get(key::numberOfStars);
        // A purse that equals the price is enough: 200 stars buy a ball at 200 and leave 0.
        if (stars < look.price) {
            playSound(*this, sounds + "/denied");
            tween::shake(widgets.stars.object(), 12);
            return;
        }
        settings().set(key::numberOfStars, stars - look.price);
        settings().add(key::starsSpent, -look.price);
        settings().set(look.key(), 1);
        settings().set(key::selectedBall, look.name);
        if (look.name == std::string_view("football")) settings().set(key::unlockFootballBall, 1);
        if (look.name == std::string_view("golf")) settings().set(key::unlockGolfBall, 1);
        playSound(*this, sounds + "/shop");
        widgets.stars.setText(std::to_string(stars - look.price));
        // Comes after the settings are written, so the callback sees the purchase complete. The
        // test is needed because calling an empty std::function throws.
        if (onBought) onBought(look);
    }
    UpdateUI();
    MarkSelectedBall();
    tween::punch(widgets.tiles[static_cast<std::size_t>(index)].object(), 0.2f);
}

void BallShop::UpdateUI() {
    for (std::size_t i = 0; i < ballCount; ++i) {
        // Index 0 counts as owned without its key, which may not have been written yet.
        const bool owned = i == 0 || settings().get(ballLooks()[i].key()) == 1;
        widgets.tiles[i].find("price").show(!owned);
        widgets.tiles[i].find("Owned").show(owned);
    }
    if (onUpdated) onUpdated();
}

void BallShop::MarkSelectedBall() {
    const std::string chosen = settings().get(key::selectedBall);
    // With no choice stored the name matches no look, so no tile is ringed.
    for (std::size_t i = 0; i < ballCount; ++i) widgets.marks[i].show(chosen == ballLooks()[i].name);
}

BallShop& ballShopPanel(ui::Widget canvas, std::string sounds) {
    using namespace look;
    BallShop::Widgets parts;
    const arcade::ShopCard card = arcade::shopCard(
        canvas,
        {.name = "ballsShop", .title = "Toplar", .starsName = "numberOfStarsShop", .star = "games/BrickBreaker/star"});
    parts.root = card.root;
    parts.stars = card.stars;
    parts.close = answersBackKey(iconButton(card.head, "ExitBallsShop", "close", palette::red));
    const ui::Widget grid = card.grid;
    for (std::size_t i = 0; i < ballCount; ++i) {
        const BallLook& look = ballLooks()[i];
        const ui::Widget tile = grid.panel(look.name, surface::well).column(4).padding(12);
        tile.object().tagged("ballColorsUI");
        // Floating, so the ring lies over the whole tile without taking a place in its column.
        parts.marks[i] = tile.panel("Selected", BoxStyle{.color = palette::gold.withAlpha(0.25f),
                                                         .radius = 32,
                                                         .border = 6,
                                                         .borderColor = palette::gold})
                             .floating()
                             .inset(0)
                             .hide();
        tile.image("Picture", ballPicture(look.picture)).setColor(look.tint).size(96);
        tile.label(look.label, look.caption, type::caption.sized(28).oneLine()).height(32);
        // UpdateUI finds this group and the "Owned" label by name and shows one of the two; both
        // are 44 high, so the swap keeps the tile's layout.
        const ui::Widget price = tile.group("price").height(44).row(6);
        icon(price, "star", "star", palette::gold).size(38);
        price.label("Text", std::to_string(look.price), type::heading.sized(38).oneLine()).width(90);
        tile.label("Owned", "Senin", type::caption.sized(28).colored(palette::green).oneLine()).height(44).hide();
        parts.tiles[i] = tile;
    }
    auto& shop = parts.root.object().attach<BallShop>(parts);
    shop.sounds = std::move(sounds);
    // `i` is captured by value, since each tile needs its own index after the loop has ended.
    for (int i = 0; i < ballCount; ++i)
        shop.widgets.tiles[static_cast<std::size_t>(i)].onClick(shop, [&shop, i] { shop.ChangeBallColorAndSpirte(i); });
    return shop;
}

}  // namespace tembarol::arcade2
