/*
 * Fetches the player's farm, shows it and handles what is done there. FarmEntryLoadingScreen
 * writes the server's reply to the settings and opens "Koyum"; VillageFarmScreen reads those
 * settings in onStart, then fills the labels one frame later in texts(). PanZoom drags and zooms
 * the picture and reports short taps through its callback `tapped`. Buying and transferring end by
 * loading "KoyGiris" instead of patching the items on the page.
 */
#include "rewards/farm/farm_screen.h"

#include <fmt/format.h>

#include "core/text.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/label.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "engine/ui/pointer_router.h"
#include "look/effects.h"
#include "platform/platform.h"
#include "rewards/farm/farm_state.h"
#include "shell/kept_objects.h"
#include "shell/net/request.h"
#include "shell/sound_switch.h"
#include "shell/text/content_text.h"
#include "shell/text/design_texts.h"

namespace tembarol::rewards {
namespace {

/// The lines under each item's description: what it is, and what it yields.
constexpr std::array<std::pair<int, int>, 10> descriptionLines{{{166, 167},
                                                                {168, 169},
                                                                {170, 171},
                                                                {172, 173},
                                                                {174, 175},
                                                                {156, 157},
                                                                {158, 159},
                                                                {160, 161},
                                                                {162, 163},
                                                                {164, 165}}};
constexpr int villagePrice = 100'000;
constexpr int itemNameLine = 182;

/// At least this profit lets the player transfer it.
float transferThreshold(std::string_view dil) {
    return farm::plainFont(dil) ? 5.f : 20.f;
}

// Meant for fmt's output, which has a dot as its decimal mark whatever the device's locale and
// groups no thousands, so at most one character changes.
std::string withSeparator(std::string text, char separator) {
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}

}  // namespace

// The loading screen.

void FarmEntryLoadingScreen::onStart() {
    run(load());
}

Sequence FarmEntryLoadingScreen::load() {
    co_await nextFrame();
    t1.setText(languageLine(*this, line::loading, t1.text()));
    if (!online(*this)) {
        scene().load("AnaProfil");
        co_return;
    }
    const Reply reply = co_await request(*this, Server::Main, "t1a2/ciftlik2.php").with("id", userId(*this)).send();
    // The whole reply is checked before anything is stored, so a short one leaves the old settings
    // untouched. The 13 fields are the village (0), the items (1 to 10), the points (11) and the
    // notices (12).
    if (!reply.ok() || reply.body().empty() || reply.strippedList().size() < 13) {
        scene().load("AnaProfil");
        co_return;
    }
    const Fields fields = reply.strippedList();
    settings().set(key::ciftlik, fields[0]);
    // The order of farm::items must match the server's: entry 0 is read from field 1, entry 9 from
    // field 10.
    for (std::size_t i = 0; i < farm::items.size(); ++i) settings().set(farm::items[i].key, fields[1 + int(i)]);
    settings().set(farm::farmpuan, fields[11]);
    settings().set(farm::bildirim, fields[12]);
    scene().load("Koyum");
}

// The camera.

Camera& PanZoom::camera() const {
    return *activeCamera(scene());
}

// Limits the camera's own position, not the edges of what it sees. Each minimum must not exceed
// its maximum, as std::clamp requires.
Vec2 PanZoom::ClampCameraPosition(Vec2 position) const {
    return {std::clamp(position.x, minX, maxX), std::clamp(position.y, minY, maxY)};
}

// A positive increment shrinks the camera's size and so brings the picture closer.
void PanZoom::zoom(float increment) {
    camera().size = std::clamp(camera().size - increment, zoomOutMin, zoomOutMax);
}

void PanZoom::update() {
    Input& in = input();
    Camera& view = camera();
    // The picture moves only under a finger that is on it, not on a panel or a button over it.
    const bool onPicture = !scene().service<ui::PointerRouter>().hit(in.position());
    // Only a press on the picture starts a drag. Once begun, it goes on even when the finger
    // passes over a panel.
    if (in.pressed() && onPicture) {
        // The world point under the finger at the press; the drag keeps it there.
        touchStart = Vec3(view.screenToWorld(in.position()), 0);
        dragging_ = true;
        pressedAt_ = in.position();
        travelled_ = 0;
    }
    if (dragging_ && in.held()) {
        // Keeps the farthest distance from the press, not the present one, so a finger that
        // wanders off and comes back is not taken for a tap.
        travelled_ = std::max(travelled_, glm::length(in.position() - pressedAt_));
        // Shifts the camera by the gap between the grabbed point and the one now under the finger.
        // With the camera at x = 0, the grab at 2 and the finger now over 5, it goes to -3, which
        // puts 2 under the finger again.
        const Vec2 moved = Vec2(view.object().position) + Vec2(touchStart) - view.screenToWorld(in.position());
        const Vec2 clamped = ClampCameraPosition(moved);
        view.object().position = Vec3(clamped, view.object().position.z);
    }
    if (dragging_ && in.released()) {
        dragging_ = false;
        // A tap has moved less than 24 in the input's units, and counts only if somebody has set
        // the callback.
        if (travelled_ < 24 && tapped) tapped(view.screenToWorld(in.position()));
    }
    // A pinch arrives as the wheel, in the same units.
    if (onPicture) zoom(in.wheel());
}

// The farm screen.

bool VillageFarmScreen::plain() const {
    return farm::plainFont(dil);
}

void VillageFarmScreen::onStart() {
    Settings& store = settings();
    dil = store.get(key::dil);
    ciftlikd = store.get(key::ciftlik);
    // texts() waits a frame before it does anything, so the points and item values read further
    // down are in place when it uses them.
    run(texts());
    koyual.hide();
    aktar.hide();
    bilgiSayfasi.hide();
    vip.hide();
    uyari.show();
    // Points are stored as text; anything that is not a number counts as 0.
    puan = text::toInt(store.get(farm::farmpuan)).value_or(0);
    for (std::size_t i = 0; i < farm::items.size(); ++i) itemValues[i] = store.get(farm::items[i].key);
    if (store.get(key::kar) > 20) tween::popIn(aktar.show().object());
    market.hide();
    banka.hide();
    // Everything that depends on ownership starts hidden; texts() brings back the pictures of
    // owned items.
    bildirimler.hide();
    for (FarmItemWidgets& item : items)
        for (const Ref<Object>& picture : item.pictures) picture->hide();
    sayfa2.hide();
    satinal.hide();
    showBalance();
    gelenDegisken = userId(*this);
    // "0" stands for no notices and leaves the badge alone.
    if (store.get(farm::bildirim) != "0") sayi.setText(store.get(farm::bildirim)).show();
    // The callback holds this screen's address, so it must not be called once the screen is gone.
    if (auto* camera = scene().find<PanZoom>()) camera->tapped = [this](Vec2 world) { tappedPicture(world); };
    if (copySoundSwitch(*this) == 1) run(farmSounds());
}

// Besides filling both balance labels, this sets noktaliSayi, which transfer() sends as the
// profit.
void VillageFarmScreen::showBalance() {
    noktaliSayi = withSeparator(fmt::format("{:.2f}", settings().get(key::kar)), platform().device.decimalSeparator());
    // The text ends up with a dot even on a device that writes a comma: 12.5 becomes "12.50", then
    // "12,50", then "12.50" again.
    for (char& c : noktaliSayi)
        if (c == ',') c = '.';
    bakiye.setText(noktaliSayi + " " + tlsi);
    bankaBakiye.setText(noktaliSayi);
}

Sequence VillageFarmScreen::farmSounds() {
    for (const char* ambience : {"farm/music", "farm/birds", "farm/water"}) playSound(*this, ambience);
    // Has no end of its own: the rooster sounds at 0, 30 and 60 s, the cow at 15, 45 and 75 s.
    while (true) {
        playSound(*this, "farm/rooster");
        co_await seconds(15);
        playSound(*this, "farm/cow");
        co_await seconds(15);
    }
}

Sequence VillageFarmScreen::texts() {
    co_await nextFrame();
    const Fields& lines = contentText(*this);
    const Fields& farmText = contentText(*this, TextFolder::Koyum);
    std::string guide;
    // The break goes before every line but the first, so the guide has none at its end.
    for (const std::string& each : farmText.all()) guide += (guide.empty() ? "" : "\n") + each;

    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto [info, yield] = descriptionLines[i];
        forLanguage(items[i].description, items[i].descriptionPlain)
            .setText(lines[line::itemFeatures.number] + "\n" + lines[info] + "\n" + lines[yield]);
    }
    t11.setText(lines[line::market.number]);
    bekleyiniz = lines[line::pleaseWait.number];
    ayarlar = lines[line::purchasing.number];
    koyualaciklama = lines[line::villageOffer.number];
    puangerekli = lines[line::villageNeedsPoints.number];
    cifpuani = lines[line::pointsCaption.number];
    for (int i = 0; i < 10; ++i) {
        itemNames[i] = lines[itemNameLine + i];
        items[i].name.setText(itemNames[i]);
    }
    hata = lines[line::requestFailed.number];
    tlsi = "";
    t12.setText(lines[line::buy.number]);
    t13.setText(lines[line::purchasePrompt.number]);
    t34.setText(lines[line::purchasePrompt.number]);
    t14.setText(lines[line::transferHint.number]);
    t35.setText(lines[line::transferHint.number]);
    const ui::Widget numbered[]{t15, t16, t17, t18, t19, t20};
    // Six captions stand on consecutive lines: t15 takes the cancel line itself, t20 the fifth
    // after it.
    for (int i = 0; i < 6; ++i) numbered[i].setText(lines[line::cancel.number + i]);
    t21.setText(guide);
    t23.setText(guide);
    t22.setText(lines[line::farmGuide.number]);
    bitis = lines[line::itemExpiry.number];

    // Both versions of a text have been filled above; here the one for the current language's font
    // is shown and its twin hidden.
    t21.show(!plain());
    t13.show(!plain());
    t14.show(!plain());
    t23.show(plain());
    t34.show(plain());
    t35.show(plain());
    puanyazi.setText(cifpuani + " : " + settings().get(farm::farmpuan));
    // Called again because onStart showed the balance before tlsi was set by this sequence.
    showBalance();

    // An owner sees no notice. Anyone else gets the offer from 100,000 points on; with 99,999 the
    // notice says that points are needed.
    if (ciftlikd == "1") {
        uyari.hide();
    } else if (puan >= villagePrice) {
        ciftlikdurum.setText(koyualaciklama);
        koyual.show();
    } else {
        ciftlikdurum.setText(puangerekli);
    }

    for (std::size_t i = 0; i < items.size(); ++i) {
        FarmItemWidgets& item = items[i];
        if (farm::owned(itemValues[i])) {
            for (const Ref<Object>& picture : item.pictures) {
                picture->show();
                tween::popIn(*picture, 0.05f * static_cast<float>(i));
            }
            item.buy.hide();
            // An item may lack either label, so each is tested. The unused one is cleared to keep
            // the expiry from appearing twice.
            Ref<Object> shown = plain() ? item.valuePlain : item.value, other = plain() ? item.value : item.valuePlain;
            if (shown) shown->get<Label>()->text = bitis + "\n" + itemValues[i];
            if (other) other->get<Label>()->text.clear();
        } else {
            // Points equal to the price are enough to keep the overlay off.
            item.overlay.show(puan < farm::items[i].price);
        }
    }
}

void VillageFarmScreen::satis(int urun) {
    satinal.show();
    if (urun < 1 || urun > 10) return;
    // Buttons number the items from 1 and the arrays from 0: urun 3 shows items[2]. The number is
    // kept as it came because order() sends it to the server unchanged.
    alinanurun = urun;
    tween::popIn(urunResmi.setPicture(items[urun - 1].icon).object());
    forLanguage(urunadi, urunadi2).setText(itemNames[urun - 1]);
}

void VillageFarmScreen::siparis() {
    // Started before the request, so the page is left after 8 s even when no answer comes or the
    // order is refused. A success leaves sooner if its reply arrives within the first 4 s.
    after(8, [this] { SahneDegistir(); });
    forLanguage(urunadi, urunadi2).setText(ayarlar);
    // With both hidden, neither can be pressed while the order is under way.
    alkapat.hide();
    iptalkapat.hide();
    run(order());
}

Sequence VillageFarmScreen::order() {
    const Reply reply = co_await request(*this, Server::Main, "t1a2/urunal.php")
                            .with("id", gelenDegisken)
                            .with("urun", alinanurun)
                            .send();
    if (!reply.ok()) co_return;
    const std::string answer = reply.strippedList()[0];
    // "1" is a completed purchase and "0" a refusal, which puts the error text where the item's
    // name was. Any other answer changes nothing, and the timer in siparis() ends the wait.
    if (answer == "1") {
        playSound(*this, "success");
        look::confetti(scene());
        co_await seconds(4);
        scene().load("KoyGiris");
    } else if (answer == "0") {
        forLanguage(urunadi, urunadi2).setText(hata);
        playSound(*this, "wrong");
    }
}

void VillageFarmScreen::koyuAl() {
    // Disabled before the request, so a second press cannot send the purchase twice.
    koyual.setInteractable(false);
    koyualText.setText(bekleyiniz + "...");
    run(buyVillage());
}

// Loads "KoyGiris" whatever the reply; the outcome is not shown on this page.
Sequence VillageFarmScreen::buyVillage() {
    co_await request(*this, Server::Main, "t1a2/koyual.php").with("id", gelenDegisken).send();
    scene().load("KoyGiris");
}

void VillageFarmScreen::bakiyeGuncelle() {
    // The profit must be above the threshold: with a limit of 20, exactly 20 is not enough. The
    // button is only ever shown here, not taken away.
    if (settings().get(key::kar) > transferThreshold(dil)) aktar.show();
    showBalance();
}

void VillageFarmScreen::birlestir() {
    // Stays disabled until the page is left, so the same profit is not sent by a second press.
    aktar.setInteractable(false);
    aktarText.setText(bekleyiniz);
    run(transfer());
}

Sequence VillageFarmScreen::transfer() {
    // What is sent is the farm as it stands at the press; ticks that come while the request is under way stay.
    Settings& store = settings();
    // Refreshes noktaliSayi from the setting that is read next, so the text sent and the amount
    // taken off later come from the same moment.
    showBalance();
    const float sentProfit = store.get(key::kar), sentLoss = store.get(key::zarar);
    const int sentTicks = store.get(key::toplamislem);
    const std::string loss = withSeparator(fmt::format("{}", sentLoss), platform().device.decimalSeparator());
    const Reply reply = co_await request(*this, Server::Main, "t1a2/aktar.php")
                            .with("id", gelenDegisken)
                            .with("kar", noktaliSayi)
                            .with("zarar", loss)
                            .with("toplamislem", sentTicks)
                            .with("uid", kept<DontDestroy>(*this).uid)
                            .send();
    if (reply.ok()) {
        // The amounts sent are subtracted rather than the settings zeroed: with 40 ticks sent and
        // 43 counted by the time of the reply, 3 remain for the next transfer. After a failed
        // request all three settings stay whole.
        store.set(key::toplamislem, store.get(key::toplamislem) - sentTicks);
        store.set(key::zarar, store.get(key::zarar) - sentLoss);
        store.set(key::kar, store.get(key::kar) - sentProfit);
        playSound(*this, "coin");
        look::confetti(scene());
    } else {
        playSound(*this, "wrong");
    }
    co_await seconds(4);
    scene().load("KoyGiris");
}

void VillageFarmScreen::bildirimAc() {
    run(notices());
    // Clears the stored count at once, without waiting for the texts, so the badge does not come
    // back from this setting when the page is opened again.
    settings().set(farm::bildirim, "0");
    sayi.setText(" ").hide();
    bildirimler.show();
}

Sequence VillageFarmScreen::notices() {
    const Reply reply =
        co_await request(*this, Server::Main, "t1a2/ciftlikbildirim.php").with("id", gelenDegisken).send();
    // On failure the panel is still open, with whatever its labels held before.
    if (!reply.ok()) co_return;
    const std::string text = reply.strippedList()[0];
    bildirimText.setText(text).show(!plain());
    bildirimText2.setText(text).show(plain());
}

namespace {

/// What the VIP panel says of one of the two VIP places.
struct VipPlace {
    int winsNeeded;                              ///< Daily game wins that switch the place on.
    std::string_view onlyVip, active, inactive;  ///< The last one takes the wins so far.
};
// The 100 wins are also written out in the text for the inactive state, so the number and the
// wording must change together.
const VipPlace honeyNotice{
    100,
    "Bal merkezini sadece VIP oyuncular kullanabilir. VIP oyuncu olmak istiyorsanız bize ulaşabilirsiniz.",
    "Bal Merkezi şuan da aktif durumda. Dakikada 0.003 kazandırıyor.",
    "Bal Merkezi şuan da aktif durumda değil. Aktif olması için günlük 100 oyun kazanma görevini yapmalısınız. Siz "
    "{} oyun kazanmışsınız.",
};
// As with the honey centre, the 200 is repeated in the wording below.
const VipPlace boatNotice{
    200,
    "Balıkçı Gemisini sadece VIP oyuncular kullanabilir. VIP oyuncu olmak istiyorsanız bize ulaşabilirsiniz.",
    "Balıkçı Gemisi şuan da aktif durumda. Dakikada 0.003 kazandırıyor.",
    "Balıkçı Gemisi şuan da aktif durumda değil. Aktif olması için günlük 200 oyun kazanma görevini yapmalısınız. "
    "Siz {} oyun kazanmışsınız.",
};

// VIP status is tested before the wins, so a player without it gets the first text even with 300
// wins. For a VIP the honey centre turns active at exactly 100; with 40 the inactive text is shown
// and 40 fills its placeholder.
void showVipPlace(const Behaviour& farm, ui::Widget panel, ui::Widget text, const VipPlace& place) {
    const int wins = farm.settings().get(key::gunlukGorev);
    panel.show();
    if (farm.settings().get(key::vipOyuncu) != 1)
        text.setText(designText(farm, place.onlyVip));
    else if (wins >= place.winsNeeded)
        text.setText(designText(farm, place.active));
    else
        text.setText(designText(farm, place.inactive, wins));
}

}  // namespace

void VillageFarmScreen::vipBal() {
    showVipPlace(*this, vip, vipText, honeyNotice);
}

void VillageFarmScreen::vipGemi() {
    showVipPlace(*this, vip, vipText, boatNotice);
}

void VillageFarmScreen::tappedPicture(Vec2 world) {
    // The point comes in world coordinates, so the places stay right however the camera is moved
    // or zoomed. The honey centre is tested first and wins where the two circles overlap.
    if (glm::length(world - honeyCentre) < tapRadius) {
        playSound(*this, "pop");
        vipBal();
    } else if (glm::length(world - fishingShip) < tapRadius) {
        playSound(*this, "pop");
        vipGemi();
    }
}

// Together with geri() this keeps one of the two pages in view; onStart begins by hiding sayfa2.
void VillageFarmScreen::ileri() {
    sayfa1.hide();
    sayfa2.show();
}

void VillageFarmScreen::geri() {
    sayfa2.hide();
    sayfa1.show();
}

// Also what the 8 s timer from siparis() calls.
void VillageFarmScreen::SahneDegistir() {
    scene().load("KoyGiris");
}

void VillageFarmScreen::anamenuyeDon() {
    scene().load("AnaProfil");
}

}  // namespace tembarol::rewards
