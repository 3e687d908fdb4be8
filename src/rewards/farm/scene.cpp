// The farm's two scenes: the loader, and the village picture with its panels.

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/label.h"
#include "engine/scene/scene.h"
#include "look/look.h"
#include "rewards/farm/farm_screen.h"
#include "rewards/farm/farm_state.h"
#include "shell/text/design_texts.h"

namespace tembarol::rewards {
namespace {

using namespace look;

/// The village picture, in world units around the origin.
constexpr Vec2 villageSize{20, 18};
constexpr Color grass = Color::hex(0x7CC65A);

/// Where each item stands on the picture and what shows it; a field is a patch of several plants.
struct Placement {
    // Names the group object; a name that starts with `duman` is drawn as smoke.
    std::string name;
    Picture picture;
    Vec2 at;
    float size;
    Vec2 patch{1, 1};  ///< Plants across and down.
};
// The look of one item. Its position in the list decides which item it belongs to; `key` only
// names the two value labels.
struct ItemLook {
    std::string key;
    Picture icon;  ///< In the market.
    std::vector<Placement> pictures;
    Vec2 valueAt;
};
// Gives the ten looks in the order of farm::items, because buildFarm pairs the two lists by index
// alone. Moving an entry here would put its picture and icon beside another item's price. The
// factory's pictures are just its two puffs of smoke.
std::vector<ItemLook> itemLooks() {
    const auto emoji = [](std::string_view e) { return Picture::emoji(e); };
    return {
        {"bugday",
         emoji("🌾"),
         {{"bugday", emoji("🌾"), {-6.2f, -0.6f}, 0.7f, {4, 2}}, {"bugdaykutusu", emoji("🧺"), {-3.6f, 0.2f}, 0.9f}},
         {-6.2f, -1.8f}},
        {"havuc",
         emoji("🥕"),
         {{"havuc", emoji("🥕"), {-6.2f, -4.3f}, 0.7f, {4, 2}}, {"havuckutusu", emoji("🧺"), {-3.6f, -3.5f}, 0.9f}},
         {-6.2f, -5.5f}},
        {"misir",
         emoji("🌽"),
         {{"misir", emoji("🌽"), {-1.4f, -4.3f}, 0.7f, {4, 2}}, {"misirkutusu", emoji("🧺"), {1.2f, -3.5f}, 0.9f}},
         {-1.4f, -5.5f}},
        {"korkuluk",
         "rewards/farm/scarecrow",
         {{"korkuluk", "rewards/farm/scarecrow", {-3.7f, -2.0f}, 1.5f}},
         {-3.7f, -3.0f}},
        {"kopek",
         emoji("🐕"),
         {{"kopek", emoji("🐕"), {-2.0f, 1.4f}, 1.0f}, {"kopekkulubesi", emoji("🛖"), {-3.4f, 2.0f}, 1.4f}},
         {-2.6f, 0.5f}},
        {"tavuk",
         emoji("🐔"),
         {{"tavuk", emoji("🐔"), {1.4f, -0.4f}, 0.8f}, {"tavuk2", emoji("🐓"), {2.5f, -1.1f}, 0.8f}},
         {2.0f, -1.9f}},
        {"inek", emoji("🐄"), {{"inek", emoji("🐄"), {3.2f, 1.0f}, 1.5f}}, {3.2f, -0.1f}},
        {"balikagi", emoji("🥅"), {{"balikagi", emoji("🥅"), {3.4f, -6.6f}, 1.1f}}, {3.4f, -7.5f}},
        {"balikci", emoji("🎣"), {{"balikci", emoji("🎣"), {2.6f, -5.0f}, 1.0f}}, {2.6f, -5.9f}},
        {"fabrika",
         emoji("🏭"),
         {{"duman1", "fx/puff", {6.45f, 7.3f}, 1.0f}, {"duman2", "fx/puff", {7.35f, 7.6f}, 0.8f}},
         {6.9f, 4.0f}},
    };
}

/// A world sprite, bobbing gently so that the farm feels alive.
Object& worldSprite(Object& parent, std::string name, Picture picture, Vec2 at, float size, int order,
                    float bob = 0.04f) {
    Object& object = parent.add(std::move(name));
    object.position = {at, 0};
    object.attach<Sprite>(std::move(picture), Vec2{size}, order);
    if (bob > 0) {
        // The phase comes from the position, so neighbours do not move in step. The callback works
        // from its own copy of `at` and sets y anew each frame, so a later change to the object's
        // y does not last. At 2.2 radians a second one bob takes about 2.9 seconds.
        const float phase = at.x * 1.7f + at.y;
        object.attach<EveryFrame>([at, bob, phase](Object& self, const Time& time) {
            self.position.y = at.y + bob * std::sin(static_cast<float>(time.elapsed) * 2.2f + phase);
        });
    }
    return object;
}

Object& itemPicture(Object& world, const Placement& placement) {
    const bool smoke = placement.name.starts_with("duman");
    Object& group = world.add(placement.name);
    for (int x = 0; x < placement.patch.x; ++x)
        for (int y = 0; y < placement.patch.y; ++y) {
            // Centres the grid on `at`. For 4 by 2 plants of size 0.7 the columns sit at -0.945,
            // -0.315, 0.315 and 0.945 and the rows at -0.28 and 0.28; a single plant gets an
            // offset of 0.
            const Vec2 offset{(x - (placement.patch.x - 1) / 2.f) * placement.size * 0.9f,
                              (y - (placement.patch.y - 1) / 2.f) * placement.size * 0.8f};
            // The lower row, y = 0, gets order 20 and the one above it 19, so the front plants
            // overlap those behind. Smoke gets no bob, because its own callback below sets the
            // position.
            Object& plant = worldSprite(group, fmt::format("{}{}", x, y), placement.picture, placement.at + offset,
                                        placement.size, 20 - y, smoke ? 0 : 0.03f);
            if (smoke) {
                // The smoke rises from the chimney, fades and starts again.
                plant.get<Sprite>()->tint = Color::hex(0xE8E8F0, 0.85f);
                const Vec2 from = placement.at;
                plant.attach<EveryFrame>([from](Object& self, const Time& time) {
                    // One puff lasts 1 / 0.35, about 2.9 seconds. Adding from.x sets the two puffs
                    // apart: 6.45 and 7.35 put them 0.45 and 0.35 into the cycle. The x has to be
                    // positive, as fmod of a negative sum would give a negative t.
                    const float t = std::fmod(static_cast<float>(time.elapsed) * 0.35f + from.x, 1.f);
                    self.position = {from.x + 0.4f * t, from.y + 1.4f * t, 0};
                    // While t runs from 0 towards 1 the puff grows from 0.6 to 1.4 times its size
                    // and its alpha falls from 0.85 to 0, so the jump back to the chimney is not
                    // seen.
                    self.scale = Vec3{0.6f + 0.8f * t};
                    self.get<Sprite>()->tint = Color::hex(0xE8E8F0, 0.85f * (1 - t));
                });
            }
        }
    return group;
}

// Returns the whole panel, not the icon or the caption in it, so the caller can hang the click on
// the full area and add a badge, as the bell does.
ui::Widget toolButton(ui::Widget bar, std::string name, std::string caption, std::string_view iconName, Color color) {
    const ui::Widget tool = bar.panel(std::move(name), surface::raised(color, 40)).column(4, Align::Centre).padding(8);
    icon(tool, "Simge", iconName).size(72);
    tool.label("Yazi", std::move(caption), type::lightCaption.colored(palette::white).oneLine()).height(44);
    return tool;
}

}  // namespace

void buildFarmEntry(Scene& scene) {
    auto& loader = scene.add("FarmEntryLoadingScreen").attach<FarmEntryLoadingScreen>();
    const ui::Widget canvas = menuCanvas(scene, Backdrop::Meadow);
    const ui::Widget middle = canvas.panel("Kart", surface::glass).size(760, 520).column(36, Align::Centre);
    pulses(middle.image("Resim", "look/farm").size(240));
    spinner(middle, "Donen", palette::gold);
    loader.t1 = middle.label("t1", designText(scene, "Yükleniyor..."), type::lightHeading).height(70);
}

// Creates the screen behaviour first and hands it the widgets as they are made: the picture in
// world space, then the interface on a canvas. Several fields are second names for one widget,
// such as `koyual` and `koyualText`, so hiding or disabling one acts on the other too.
void buildFarm(Scene& scene) {
    auto& farm = scene.add("VillageFarmScreen").attach<VillageFarmScreen>();

    // The picture.
    Camera& camera = addCamera(scene, 6.5f);
    camera.background = grass;
    auto& panZoom = camera.object().attach<PanZoom>();
    // The view never leaves the picture.
    panZoom.zoomOutMax = 6.5f;
    // Half the picture's height, 9, less the widest camera size, 6.5, leaves 2.5 to move up or
    // down. A change of villageSize or zoomOutMax has to be carried over here.
    panZoom.minY = -2.5f;
    panZoom.maxY = 2.5f;
    Object& world = scene.add("Koy");
    // worldSprite makes squares, so the size is set again afterwards to 20 by 18. Order 0 keeps
    // the map under the plants, and a bob of 0 keeps the ground still.
    worldSprite(world, "Harita", "rewards/farm/village", {0, 0}, villageSize.x, 0, 0).get<Sprite>()->size = villageSize;
    farm.honeyCentre = {-7.2f, 6.2f};
    farm.fishingShip = {6.2f, -5.6f};
    farm.tapRadius = 1.4f;
    // The bee is drawn 0.9 to the right of the tap point and 0.8 above it, about 1.2 away and so
    // still within the radius of 1.4. The ship stands right on its own point.
    worldSprite(world, "BalMerkezi", Picture::emoji("🐝"), farm.honeyCentre + Vec2{0.9f, 0.8f}, 0.7f, 30, 0.15f);
    worldSprite(world, "BalikciGemisi", Picture::emoji("🚢"), farm.fishingShip, 1.8f, 30, 0.08f);

    const std::vector<ItemLook> looks = itemLooks();
    for (std::size_t i = 0; i < looks.size(); ++i) {
        FarmItemWidgets& item = farm.items[i];
        for (const Placement& placement : looks[i].pictures) item.pictures.emplace_back(&itemPicture(world, placement));
        const auto valueLabel = [&](std::string name, TextStyle style) {
            Object& value = world.add(std::move(name));
            value.position = {looks[i].valueAt, 0};
            value.attach<Label>("", style, Vec2{3, 0.8f}, 40);
            return &value;
        };
        // The outlined and the plain label lie on the same spot at order 40, above plants and
        // animals, so an item's text belongs in only one of them.
        item.value = valueLabel(
            looks[i].key + "yazi",
            {.size = 0.28f, .color = palette::white, .bold = true, .outline = 0.08f, .outlineColor = palette::night});
        item.valuePlain = valueLabel(looks[i].key + "yazi2", {.size = 0.28f, .color = palette::night});
    }

    // What lies over it.
    const ui::Widget canvas = ui::canvas(scene);
    const ui::Widget top = canvas.group("UstBar").top(30).height(120).sides(margin).row(20, Align::Start);
    const ui::Widget back = answersBackKey(iconButton(top, "geri", "back"));
    back.onClick(farm, &VillageFarmScreen::anamenuyeDon);
    farm.bakiye = pill(top, "bakiye", "look/coin", "0.00").find("Text");
    const ui::Widget points =
        top.panel("Puanlar", surface::flat(surface::glass.color)).height(96).weight(1).row(12).padding(20, 0);
    points.image("Resim", "look/farm").size(64);
    farm.puanyazi = points.label("puanyazi", "", type::lightBody.left().oneLine()).weight(1);

    const ui::Widget bar =
        canvas.panel("Arac", surface::glass).bottom(40).sides(margin).height(200).row(20).padding(20, 20);
    toolButton(bar, "marketBtn", designText(scene, "Pazar"), "shop", palette::orange)
        .onClick(farm, &VillageFarmScreen::marketAc);
    toolButton(bar, "bankaBtn", designText(scene, "Banka"), "wallet", palette::green)
        .onClick(farm, &VillageFarmScreen::bankaAc);
    const ui::Widget bell = toolButton(bar, "bildirimBtn", designText(scene, "Bildirim"), "bell", palette::sky);
    bell.onClick(farm, &VillageFarmScreen::bildirimAc);
    // Floating takes the badge out of the tool's column, and the negative offsets let it stick out
    // over the corner. The number goes into the child `Sayi`, whose name differs from the badge's
    // only in its capital.
    farm.sayi = bell.panel("sayi", surface::flat(palette::red)).floating().size(60).top(-14).right(-10).hide();
    farm.sayi.label("Sayi", "", type::lightCaption.colored(palette::white).oneLine());
    toolButton(bar, "bilgiBtn", designText(scene, "Rehber"), "info", palette::violet)
        .onClick(farm, &VillageFarmScreen::bilgiAc);

    // The offer of the village, for a player who has none yet.
    farm.uyari = card(canvas, "uyari").bottom(270).sides(margin).fitHeight().column(20).padding(40);
    farm.t20 = farm.uyari.label("t20", designText(scene, "Köyü Satın Al"), type::heading).fitHeight();
    farm.ciftlikdurum = farm.uyari.label("ciftlikdurum", "", type::body.colored(palette::muted)).fitHeight();
    farm.koyual = button(farm.uyari, "koyual", designText(scene, "Köyü Satın Al"), "home", palette::green);
    farm.koyualText = farm.koyual;
    farm.koyual.onClick(farm, &VillageFarmScreen::koyuAl);

    // The market: ten cards on two pages.
    const Dialog market = dialog(canvas, "market", designText(scene, "Pazar"), "look/farm");
    farm.market = market.root;
    farm.t11 = market.title;
    market.addClose("marketKapat").onClick(farm, &VillageFarmScreen::marketKapat);
    farm.sayfa1 = market.card.group("sayfa1").fitHeight().column(14);
    farm.sayfa2 = market.card.group("sayfa2").fitHeight().column(14);
    // Items 1 to 5 go on the first page and 6 to 10 on the second. Object names count from 1,
    // while the arrays count from 0.
    for (int i = 0; i < 10; ++i) {
        const std::string number = std::to_string(i + 1);
        const ui::Widget page = i < 5 ? farm.sayfa1 : farm.sayfa2;
        const ui::Widget row = page.panel("urun" + number, surface::well).height(220).row(20).padding(24, 12);
        row.image("Resim", looks[i].icon).size(110);
        const ui::Widget words = row.group("Yazilar").weight(1).column(2);
        FarmItemWidgets& item = farm.items[i];
        item.icon = looks[i].icon;
        item.name = words.label("isim" + number, "", type::heading.sized(38).left().oneLine()).height(48);
        item.description = words.label("t" + number, "", type::caption.left().sized(26)).weight(1);
        // The plain-font descriptions run from t24 for the first item to t33 for the tenth; t34
        // and t35 follow in the purchase panel and the bank. This label shares its place with the
        // normal one, so it starts hidden.
        item.descriptionPlain =
            words.label("t" + std::to_string(23 + i + 1), "", type::caption.left().sized(26)).weight(1).hide();
        item.buy =
            row.panel("al" + number, surface::raised(palette::green, 30)).size(210, 110).column(0, Align::Centre);
        item.buy
            .label("Fiyat", fmt::format("{}", farm::items[static_cast<std::size_t>(i)].price),
                   type::lightBody.oneLine().sized(36))
            .height(50);
        icon(item.buy, "Simge", "shop").size(40);
        // `i` is captured by value because the loop goes on changing it. satis counts items from
        // 1, so the third card passes 3.
        item.buy.onClick(farm, [&farm, i] { farm.satis(i + 1); });
        // The lock lies inside the buy button and is therefore hidden along with it, whatever its
        // own state.
        item.overlay = item.buy.panel("pasif" + number, surface::flat(palette::night.withAlpha(0.88f), 30)).hide();
        icon(item.overlay, "Kilit", "lock").size(56);
    }
    // The page buttons belong to the page groups, so each goes away with its page.
    button(farm.sayfa1, "ileri", designText(scene, "Sonraki"), "forward", palette::sky)
        .onClick(farm, &VillageFarmScreen::ileri);
    button(farm.sayfa2, "geriSayfa", designText(scene, "Önceki"), "back", palette::sky)
        .onClick(farm, &VillageFarmScreen::geri);

    // Buying one.
    const Dialog purchase = dialog(canvas, "satinal", designText(scene, "Satın Al"), "look/gift");
    farm.satinal = purchase.root;
    // Looks the picture up by its object name, so `Picture` has to stay in step with the name that
    // dialog gives it.
    farm.urunResmi = purchase.card.find("Picture");
    farm.t13 = purchase.addText("t13", "");
    farm.t34 = purchase.addText("t34", "").hide();
    farm.urunadi = purchase.card.label("urunadi", "", type::heading.colored(palette::violet)).fitHeight();
    farm.urunadi2 = purchase.card.label("urunadi2", "", type::heading.colored(palette::violet)).fitHeight().hide();
    const ui::Widget choices = purchase.card.group("Secim").height(132).row(24);
    farm.alkapat = button(choices, "alkapat", designText(scene, "Satın Al"), "check", palette::green);
    farm.alkapat.onClick(farm, &VillageFarmScreen::siparis);
    farm.t12 = farm.alkapat;
    farm.iptalkapat = answersBackKey(button(choices, "iptalkapat", designText(scene, "Vazgeç"), "close", palette::red));
    farm.iptalkapat.onClick(farm, &VillageFarmScreen::iptal);
    farm.t15 = farm.iptalkapat;

    // The bank.
    const Dialog bank = dialog(canvas, "banka", designText(scene, "Banka"), "look/wallet");
    farm.banka = bank.root;
    farm.t16 = bank.title;
    bank.addClose("BBKapat").onClick(farm, &VillageFarmScreen::bankaKapat);
    const ui::Widget vault = bank.card.panel("Kasa", surface::well).height(150).row(20).padding(36, 0);
    vault.image("Para", "look/coin").size(90);
    farm.bankaBakiye = vault.label("bankaBakiye", "0.00", type::title.sized(80).left().oneLine()).weight(1);
    farm.t14 = bank.addText("t14", "");
    farm.t35 = bank.addText("t35", "").hide();
    farm.aktar = button(bank.card, "aktar", designText(scene, "Hesabıma Aktar"), "send", palette::gold);
    farm.aktarText = farm.t19 = farm.aktar;
    farm.aktar.onClick(farm, &VillageFarmScreen::birlestir);
    button(bank.card, "bakiyeGuncelle", designText(scene, "Yenile"), "refresh", palette::sky)
        .onClick(farm, &VillageFarmScreen::bakiyeGuncelle);

    // Notifications, the VIP notes and the guide.
    const Dialog notices = dialog(canvas, "bildirimler", designText(scene, "Bildirimler"), Picture::emoji("📬"));
    farm.bildirimler = notices.root;
    farm.t17 = notices.title;
    notices.addClose("bildirimKapat").onClick(farm, &VillageFarmScreen::bildirimKapat);
    // t18 and bildirimText are one label, so the later of two texts written through them is the
    // one that stays.
    farm.t18 = farm.bildirimText = notices.addText("bildirimText", "");
    farm.bildirimText2 = notices.addText("bildirimText2", "").hide();

    const Dialog vip = dialog(canvas, "vip", "VIP", "look/crown");
    farm.vip = vip.root;
    vip.addClose("vipKapat").onClick(farm, &VillageFarmScreen::vipKapat);
    // One label serves both VIP notes, the honey centre's and the boat's, so each has to write its
    // own text when it opens the panel.
    farm.vipText = vip.addText("vipText", "");

    farm.bilgiSayfasi = canvas.panel("bilgiSayfasi", surface::scrim).hide();
    const ui::Widget guide = card(farm.bilgiSayfasi, "Kart").inset(margin, 160).column(20).padding(48);
    farm.t22 = guide.label("t22", designText(scene, "Köy Rehberi"), type::title).height(90);
    // Takes the height left between the title and the close button. The label inside grows with
    // its text, so a long guide scrolls instead of pushing the button off the card.
    const ui::Widget scroll = guide.scrollView("Kaydir").weight(1);
    farm.t21 = scroll.content().label("t21", "", type::body.left().top()).fitHeight();
    farm.t23 = scroll.content().label("t23", "", type::body.left().top()).fitHeight().hide();
    button(guide, "bilgiKapat", designText(scene, "Kapat"), "close", palette::violet)
        .onClick(farm, &VillageFarmScreen::bilgiKapat);
}

}  // namespace tembarol::rewards
