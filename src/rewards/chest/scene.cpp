// The chest page, the chest-code page and the key grant.

#include "engine/scene/scene.h"
#include "look/look.h"
#include "rewards/chest/chest.h"
#include "rewards/page_card.h"
#include "shell/text/design_texts.h"

namespace tembarol::rewards {

using namespace look;

// Builds the page and hands each widget to the attached MysteryChestScreen. Its onStart uses these
// fields and binds most of the buttons, so they must all be filled by then; only the two controls
// that close the result panel are bound here.
void buildMysteryChest(Scene& scene) {
    auto& chest = scene.add("MysteryChestScreen").attach<MysteryChestScreen>();
    const Screen frame = look::screen(scene, designText(scene, "Gizemli Sandık"), Backdrop::Night);
    chest.geri = frame.back;
    const ui::Widget body = frame.body().column(24);

    const ui::Widget opens = body.panel("Haklar", surface::glass).height(140).row(24).padding(40, 0);
    opens.image("Anahtar", "look/key").size(90);
    opens.label("Baslik", designText(scene, "Açma hakkın"), type::lightHeading.left().oneLine()).weight(1);
    // Empty until checkOpens() learns of at least one open.
    chest.hakyazi = opens.label("hakyazi", "", type::hud.sized(72).right().oneLine()).width(160);
    // Built visible, so a player sees it until checkOpens() finds an open and hides it.
    chest.haksifir =
        body.label("haksifir", designText(scene, "Sandık açma hakkın kalmadı."), type::lightBody.colored(palette::gold))
            .height(56);

    // The stage: the chest in the middle, the key beside it, the reward rising out of it.
    const ui::Widget stage = body.group("Sahne").height(900);
    rays(stage, "Isik", 900, palette::gold.withAlpha(0.5f));
    const ui::Widget pictures = stage.group("Resimler").size(560);
    // Both chests lie in the same group and are built visible. onStart hides the open one, and
    // swapChest() later exchanges them.
    chest.kapalisandik = pictures.image("kapalisandik", "look/chest");
    chest.sandikac = pictures.image("sandikac", "rewards/chest/open");
    // The reward pictures share one starting place and stay hidden until raiseReward() shows the
    // one that was won and lifts it by 180.
    const auto reward = [&](std::string name, Picture picture) {
        return pictures.image(std::move(name), std::move(picture)).size(240).at(0, 20).hide();
    };
    chest.elmas = reward("elmas", "look/gem");
    chest.jeton = reward("jeton", "look/token");
    chest.ciftlik = reward("ciftlik", "look/farm");
    chest.aylik = reward("aylik", "look/trophy");
    chest.bos = reward("bos", Picture::emoji("💨"));
    // Made after the reward pictures because it has to lie in front of them: the reward then seems
    // to come out of the chest. It is shown just before the rise.
    chest.sandikonu = pictures.image("sandikonu", "rewards/chest/front").hide();
    // moveKey() moves the key by a fixed offset from here, not to a fixed point, so a new place
    // for the key also shifts where it ends up. Change it together with keyPath.
    chest.anahtar = pictures.image("anahtar", "look/key").size(200).at(260, -260);

    // The three buttons of this group take turns. onStart leaves pasif, checkOpens() puts aktif in
    // its place, and opening() ends with tekrar if opens remain or with pasif if none do.
    const ui::Widget buttons = body.group("Dugmeler").height(132);
    chest.aktif = button(buttons, "aktif", designText(scene, "Sandığı Aç"), "key", palette::gold).sides(100);
    // Has the same caption as aktif but takes no press, and no handler is bound to it.
    chest.pasif = button(buttons, "pasif", designText(scene, "Sandığı Aç"), "lock", palette::muted)
                      .sides(100)
                      .setInteractable(false);
    chest.tekrar = button(buttons, "tekrar", designText(scene, "Tekrar Aç"), "replay", palette::green).sides(100);
    chest.kodBtn = button(body, "kodSayfasi", designText(scene, "Sandık Kodu Gir"), "video", palette::pink).sides(100);
    // Appears when kodSayfasi() finds no advert ready; nothing in MysteryChestScreen hides it
    // again.
    chest.uyariGoster =
        body.label("uyariGoster", designText(scene, "Şu anda reklam hazır değil. Biraz sonra tekrar dene."),
                   type::lightCaption)
            .height(60)
            .hide();

    // Placed on the canvas rather than in the body's column, so it does not take a row among the
    // page's contents.
    const Dialog result = dialog(frame.canvas, "uyariPaneli", designText(scene, "Sandıktan çıkan"), "look/chest");
    chest.uyariPaneli = result.root;
    // opening() writes the text as soon as the reply is in, well before raiseReward() shows the
    // panel.
    chest.sonucyazi = result.addText("sonucyazi", "");
    // This and the button below only hide the panel; the page behind it keeps its state.
    result.addClose("kapat").onClick(chest, &MysteryChestScreen::uyariKapat);
    button(result.card, "Tamam", designText(scene, "Tamam"), "check", palette::green)
        .onClick(chest, &MysteryChestScreen::uyariKapat);
}

// ChestCodeRedeemScreen reads the input field on every update and binds the other buttons in
// onStart, so the fields are filled here while the page is being built.
void buildChestCode(Scene& scene) {
    auto& page = scene.add("ChestCodeRedeemScreen").attach<ChestCodeRedeemScreen>();
    const Screen frame = look::screen(scene, designText(scene, "Sandık Kodu"), Backdrop::Night);
    page.geri = frame.back;
    const ui::Widget sheet = pageCard(frame, 120);
    cardHead(sheet, {.picture = "look/key",
                     .pictureHeight = 240,
                     .title = designText(scene, "Kodunu yaz, anahtarını al"),
                     .explanation = designText(
                         scene, "Etkinliklerde ve duyurularda paylaşılan sandık kodları her hesapta bir kez geçer.")});
    page.input = inputField(sheet, "input", designText(scene, "Sandık kodu"), "key");
    // Starts empty and takes the server's own words from check(), whose length is not known here;
    // hence the fitted height.
    page.sonuc = sheet.label("sonuc", "", type::heading.colored(palette::violet)).fitHeight();
    page.kontrolBtn = button(sheet, "kodCheck", designText(scene, "Kodu Kullan"), "check", palette::green);
}

// Attaching the screen is what leads to the request: its onStart runs grant() without a press.
void buildChestKeyGrant(Scene& scene) {
    auto& page = scene.add("ChestKeyGrantScreen").attach<ChestKeyGrantScreen>();
    const Screen frame = look::screen(scene, designText(scene, "Anahtar Buldun!"), Backdrop::Night);
    page.geri = frame.back;
    const ui::Widget sheet = pageCard(frame, 160);
    rays(sheet, "Isik", 420).floating().top(-20);
    cardHead(sheet, {.picture = "look/key",
                     .pictureHeight = 300,
                     .title = designText(scene, "Tebrikler!"),
                     .explanation = designText(
                         scene, "Bulduğun anahtar hesabına eklendi. Gizemli sandığı açmak için kullanabilirsin."),
                     .pulse = true});
    // A second way out beside the back button; both call geriDon().
    button(sheet, "AnaMenu", designText(scene, "Ana Menü"), "home", palette::violet)
        .onClick(page, &ChestKeyGrantScreen::geriDon);
}

}  // namespace tembarol::rewards
