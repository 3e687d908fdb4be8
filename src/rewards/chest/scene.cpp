// The chest page, the chest-code page and the key grant.

#include "engine/scene/scene.h"
#include "look/look.h"
#include "rewards/chest/chest.h"
#include "rewards/page_card.h"
#include "shell/text/content_text.h"

namespace tembarol::rewards {

using namespace look;

void buildMysteryChest(Scene& scene) {
    auto& chest = scene.add("MysteryChestScreen").attach<MysteryChestScreen>();
    const Screen frame = look::screen(scene, phrase(scene, {"Gizemli Sandık", "Mystery Chest"}), Backdrop::Night);
    chest.geri = frame.back;
    const ui::Widget body = frame.body().column(24);

    const ui::Widget opens = body.panel("Haklar", surface::glass).height(140).row(24).padding(40, 0);
    opens.image("Anahtar", "look/key").size(90);
    opens.label("Baslik", phrase(scene, {"Açma hakkın", "Opens left"}), type::lightHeading.left().oneLine()).weight(1);
    chest.hakyazi = opens.label("hakyazi", "", type::hud.sized(72).right().oneLine()).width(160);
    chest.haksifir = body.label("haksifir", phrase(scene, {"Sandık açma hakkın kalmadı.", "No chest opens left."}),
                                type::lightBody.colored(palette::gold))
                         .height(56);

    // The stage: the chest in the middle, the key beside it, the reward rising out of it.
    const ui::Widget stage = body.group("Sahne").height(900);
    rays(stage, "Isik", 900, palette::gold.withAlpha(0.5f));
    const ui::Widget pictures = stage.group("Resimler").size(560);
    chest.kapalisandik = pictures.image("kapalisandik", "look/chest");
    chest.sandikac = pictures.image("sandikac", "rewards/chest/open");
    const auto reward = [&](std::string name, Picture picture) {
        return pictures.image(std::move(name), std::move(picture)).size(240).at(0, 20).hide();
    };
    chest.elmas = reward("elmas", "look/gem");
    chest.jeton = reward("jeton", "look/token");
    chest.ciftlik = reward("ciftlik", "look/farm");
    chest.aylik = reward("aylik", "look/trophy");
    chest.bos = reward("bos", Picture::emoji("💨"));
    chest.sandikonu = pictures.image("sandikonu", "rewards/chest/front").hide();
    chest.anahtar = pictures.image("anahtar", "look/key").size(200).at(260, -260);

    const ui::Widget buttons = body.group("Dugmeler").height(132);
    chest.aktif =
        button(buttons, "aktif", phrase(scene, {"Sandığı Aç", "Open Chest"}), "key", palette::gold).sides(100);
    chest.pasif = button(buttons, "pasif", phrase(scene, {"Sandığı Aç", "Open Chest"}), "lock", palette::muted)
                      .sides(100)
                      .setInteractable(false);
    chest.tekrar =
        button(buttons, "tekrar", phrase(scene, {"Tekrar Aç", "Open Again"}), "replay", palette::green).sides(100);
    chest.kodBtn =
        button(body, "kodSayfasi", phrase(scene, {"Sandık Kodu Gir", "Enter Chest Code"}), "video", palette::pink)
            .sides(100);
    chest.uyariGoster = body.label("uyariGoster",
                                   phrase(scene, {"Şu anda reklam hazır değil. Biraz sonra tekrar dene.",
                                                  "No advert is ready right now. Try again in a moment."}),
                                   type::lightCaption)
                            .height(60)
                            .hide();

    const Dialog result =
        dialog(frame.canvas, "uyariPaneli", phrase(scene, {"Sandıktan çıkan", "From the chest"}), "look/chest");
    chest.uyariPaneli = result.root;
    chest.sonucyazi = result.addText("sonucyazi", "");
    result.addClose("kapat").onClick(chest, &MysteryChestScreen::uyariKapat);
    button(result.card, "Tamam", phrase(scene, {"Tamam", "OK"}), "check", palette::green)
        .onClick(chest, &MysteryChestScreen::uyariKapat);
}

void buildChestCode(Scene& scene) {
    auto& page = scene.add("ChestCodeRedeemScreen").attach<ChestCodeRedeemScreen>();
    const Screen frame = look::screen(scene, phrase(scene, {"Sandık Kodu", "Chest Code"}), Backdrop::Night);
    page.geri = frame.back;
    const ui::Widget sheet = pageCard(frame, 120);
    cardHead(sheet, {.picture = "look/key",
                     .pictureHeight = 240,
                     .title = phrase(scene, {"Kodunu yaz, anahtarını al", "Type your code, get your key"}),
                     .explanation = phrase(
                         scene, {"Etkinliklerde ve duyurularda paylaşılan sandık kodları her hesapta bir kez geçer.",
                                 "Chest codes shared in events and announcements work once per account."})});
    page.input = inputField(sheet, "input", phrase(scene, {"Sandık kodu", "Chest code"}), "key");
    page.sonuc = sheet.label("sonuc", "", type::heading.colored(palette::violet)).fitHeight();
    page.kontrolBtn = button(sheet, "kodCheck", phrase(scene, {"Kodu Kullan", "Use Code"}), "check", palette::green);
}

void buildChestKeyGrant(Scene& scene) {
    auto& page = scene.add("ChestKeyGrantScreen").attach<ChestKeyGrantScreen>();
    const Screen frame = look::screen(scene, phrase(scene, {"Anahtar Buldun!", "Key Found!"}), Backdrop::Night);
    page.geri = frame.back;
    const ui::Widget sheet = pageCard(frame, 160);
    rays(sheet, "Isik", 420).floating().top(-20);
    cardHead(sheet, {.picture = "look/key",
                     .pictureHeight = 300,
                     .title = phrase(scene, {"Tebrikler!", "Well done!"}),
                     .explanation = phrase(
                         scene, {"Bulduğun anahtar hesabına eklendi. Gizemli sandığı açmak için kullanabilirsin.",
                                 "The key you found is in your account. Use it to open the mystery chest."}),
                     .pulse = true});
    button(sheet, "AnaMenu", phrase(scene, {"Ana Menü", "Main Menu"}), "home", palette::violet)
        .onClick(page, &ChestKeyGrantScreen::geriDon);
}

}  // namespace tembarol::rewards
