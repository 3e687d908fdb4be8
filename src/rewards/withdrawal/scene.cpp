// The gift workshop: the entry screen, the request form and the status page.

#include "engine/scene/scene.h"
#include "look/look.h"
#include "rewards/page_card.h"
#include "rewards/withdrawal/withdrawal.h"
#include "shell/text/design_texts.h"

namespace tembarol::rewards {
namespace {

using namespace look;

/// A caption over a field, both on a card.
ui::Widget labelledField(ui::Widget card, std::string name, std::string caption, std::string_view icon,
                         ui::Widget& captionLabel) {
    // The caption label goes out through the reference and the field through the return value,
    // because the form keeps both: it reads and fills the field, and its diller sequence later
    // replaces the caption.
    captionLabel = card.label(name + "Baslik", std::move(caption), type::caption.left().oneLine()).height(44);
    return inputField(card, std::move(name), "", icon);
}

/// A line of the status card: what it is, then its value.
ui::Widget statusRow(ui::Widget card, std::string name, std::string caption, std::string_view icon) {
    // The row takes the suffixed name and the value label the plain one, so "miktar" gives a row
    // "miktarSatir" that holds a label "miktar".
    const ui::Widget row = card.panel(name + "Satir", surface::well).height(130).row(24).padding(36, 0);
    look::icon(row, "Simge", icon, palette::violet).size(60);
    row.label("Baslik", std::move(caption), type::heading.left().oneLine()).weight(1);
    // The weights share the width left over in the ratio 1 to 1.4: of 240 spare units the caption
    // gets 100 and the value 140. The dash stands until a reply fills the label, and it stays when
    // the player is offline or the request fails.
    return row.label(std::move(name), "-", type::body.right()).weight(1.4f);
}

}  // namespace

// onStart of the screen hooks its handlers to geri and cekBtn, so both have to be assigned here,
// while the scene is being built.
void buildWithdrawalEntry(Scene& scene) {
    auto& entry = scene.add("WithdrawalEntryScreen").attach<WithdrawalEntryScreen>();
    const Screen frame = look::screen(scene, designText(scene, "Hediye Atölyesi"));
    entry.geri = frame.back;
    const ui::Widget sheet = pageCard(frame, 120, 36);
    entry.aciklama = cardHead(
        sheet, {.picture = "look/gift",
                .pictureHeight = 300,
                .title = designText(scene, "Kazancını hediyeye çevir"),
                .explanation = designText(scene,
                                          "Bakiyen çekim sınırına ulaştığında adını ve adresini yaz, talebini gönder. "
                                          "Talebini gönderebilmek için telefonunu ve e-posta adresini doğrulamış "
                                          "olmalısın."),
                .explanationName = "aciklamaalt"});
    entry.cekBtn = button(sheet, "cek", designText(scene, "Talep Oluştur"), "wallet", palette::green);
}

// Fills every widget field that the form uses. The Turkish captions are only the first texts:
// diller overwrites those of t1, t2, t3 and t5 with language lines once the scene runs.
void buildWithdrawalForm(Scene& scene) {
    auto& form = scene.add("WithdrawalRequestForm").attach<WithdrawalRequestForm>();
    const Screen frame = look::screen(scene, designText(scene, "Çekim Talebi"));
    form.geri = frame.back;
    const ui::Widget body = frame.body().column(32);

    const ui::Widget balance = body.panel("Bakiye", surface::glass).height(250).row(32).padding(48, 0);
    popsIn(balance.image("Cuzdan", "look/wallet").size(150));
    const ui::Widget figures = balance.group("Rakamlar").weight(1).column(8, Align::Centre);
    figures.label("Baslik", designText(scene, "Bakiyen"), type::lightCaption.left().oneLine()).height(48);
    // Shows a dash until bilgicek has read the balance from the player's record.
    form.hesap = figures.label("hesap", "-", type::hud.sized(88).left().oneLine()).height(100);
    // Starts empty and takes its height from its text, which is the first field of the reply from
    // talep.php.
    form.talep = figures.label("talep", "", type::lightCaption.left()).fitHeight();

    const ui::Widget sheet = card(body, "Form").fitHeight().column(16).padding(48);
    form.adi = labelledField(sheet, "ad", "Ad", "user", form.t1);
    form.soyadi = labelledField(sheet, "soyad", "Soyad", "user", form.t2);
    form.adresSatir = labelledField(sheet, "adres", "Adres", "home", form.t3);
    // One label carries all messages of the form, from a single line up to the two-line success
    // text, so its height follows the text.
    form.sonuc = sheet.label("sonuc", "", type::body.colored(palette::violet)).fitHeight();
    // Built like any other button; onStart locks it until the record has arrived and withdrawals
    // are open.
    form.cekBtn = button(sheet, "cekBtn", designText(scene, "Talep Oluştur"), "send", palette::green);
    // The same widget under a second name: diller sets the button's caption through t5, while the
    // click and the lock go through cekBtn.
    form.t5 = form.cekBtn;

    form.taleplerBtn = button(body, "taleplerBtn", designText(scene, "Taleplerim"), "clock", palette::sky).sides(120);
}

void buildWithdrawalStatus(Scene& scene) {
    auto& status = scene.add("WithdrawalRequestStatusScreen").attach<WithdrawalRequestStatusScreen>();
    const Screen frame = look::screen(scene, designText(scene, "Taleplerim"));
    status.geri = frame.back;
    const ui::Widget sheet = pageCard(frame, 80, 24, 48);
    cardHead(sheet, {.picture = "look/wallet", .pictureHeight = 220, .title = designText(scene, "Son talebin")});
    // The three rows follow the order of the reply that fills them: amount, date, state.
    status.miktar = statusRow(sheet, "miktar", designText(scene, "Tutar"), "coin");
    status.tarih = statusRow(sheet, "tarih", designText(scene, "Tarih"), "calendar");
    status.durum = statusRow(sheet, "durum", designText(scene, "Durum"), "info");
}

}  // namespace tembarol::rewards
