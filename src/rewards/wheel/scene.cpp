// The three wheel scenes: one layout, with the pieces and texts that each shows.

#include "engine/scene/scene.h"
#include "engine/engine.h"
#include "look/look.h"
#include "platform/platform.h"
#include "rewards/wheel/wheel_screen.h"
#include "shell/text/design_texts.h"

namespace tembarol::rewards {
namespace {

using namespace look;

/// The amounts are what the server pays for: hundredths of the balance, or 2 for two tokens, 0 for nothing.
std::vector<WheelPiece> pieces(const std::string& nothing) {
    // The weights add up to 100 and so read as percentages: 3 for the 0.50 gem, 30 for the two
    // empty pieces together. The label is what the player sees and the amount is what the screen
    // sends, so "0.10" and 10 have to be kept in step by hand. The order is clockwise from the top
    // of the wheel.
    return {
        {"look/coin", "0.05", 5, 20, palette::violet},
        {Picture::emoji("💨"), nothing, 0, 15, palette::sky},
        {"look/token", "+2", 2, 20, palette::pink},
        {"look/coin", "0.10", 10, 12, palette::green},
        {"look/gem", "0.50", 50, 3, palette::orange},
        {Picture::emoji("💨"), nothing, 0, 15, palette::sky.darker(0.25f)},
        {"look/coin", "0.15", 15, 9, palette::violet.darker(0.2f)},
        {"look/gem", "0.25", 25, 6, palette::red},
    };
}

/// The wheel screen's own texts; the layouts' dictionary puts them into the player's language.
struct WheelTexts {
    std::string_view title = "Ödül Çarkı";
    std::string_view spinsLeft = "Kalan Hakkın";
    std::string_view noSpins = "Çevirme hakkın kalmadı.";
    std::string_view hint = "Her çevirme 1 jeton harcar.";
    std::string_view offline = "İnternet bağlantını kontrol et.";
    std::string_view close = "Kapat";
    std::string_view spin = "Çevir";
    std::string_view spinAll = "Hepsini Çevir";
    std::string_view result = "Sonuç";
    std::string_view nothing = "Boş";  ///< The pieces that win nothing.
};

// Takes the base class so that the three screens can share it. It has to fill each widget that
// onStart touches, and it hides none itself: the bulk table, the offline strip and the result
// panel are hidden by onStart.
void layOut(Scene& scene, PrizeWheelScreen& screen) {
    const WheelTexts words;
    const Screen frame = look::screen(scene, designText(scene, words.title), Backdrop::Sunset);
    frame.back.object().name = "geriDon";
    screen.geriDonBtn = frame.back;
    const ui::Widget body = frame.body().column(28, Align::Start);

    // The spins left, or the notice that there are none.
    const ui::Widget rights = body.panel("Haklar", surface::glass).height(150).row(24).padding(40, 0);
    rights.image("Jeton", "look/token").size(96);
    const ui::Widget rightsCaption =
        rights.label("HakBaslik", designText(scene, words.spinsLeft), type::lightHeading.left().oneLine()).weight(1);
    screen.yesil = rights.label("yesil", "", type::hud.sized(72).right().oneLine()).width(200);
    // The notice is visible from the beginning, and kontrolEt hides it only after the server
    // reports a positive number. Without an answer it therefore stays.
    screen.kirmizi =
        body.label("kirmizi", designText(scene, words.noSpins), type::lightBody.colored(palette::gold)).height(56);

    const ui::Widget stage = body.group("Sahne").height(940);
    // spin uses this pointer without a null check, so it must be set before the button can be
    // pressed.
    screen.wheel = &prizeWheel(stage, "cark", 900, pieces(designText(scene, words.nothing))).as<PrizeWheel>();

    // On a strip of glass, so that the sunset behind it never washes it out.
    const ui::Widget hint = body.panel("IpucuZemin", surface::glass)
                                .sides(160)
                                .height(64)
                                .label("ipucu", designText(scene, words.hint), type::lightCaption.oneLine())
                                .inset(0);
    screen.uiSpinButton =
        popsIn(button(body, "uiSpinButton", designText(scene, words.spin), "wheel", palette::gold)).sides(120);
    screen.topluCevir = button(body, "topluCevir", designText(scene, words.spinAll), "bolt", palette::pink).sides(120);

    screen.topluTablo = body.panel("topluTablo", surface::glass).fitHeight().padding(40);
    screen.topluYazi = screen.topluTablo.label("topluYazi", "", type::lightBody).fitHeight();

    // Hangs on the canvas and not in the body's column, so showing it does not push the wheel
    // down.
    screen.internet = frame.canvas.panel("internet", surface::flat(palette::red, 40))
                          .top(topBarHeight + 10)
                          .sides(margin)
                          .height(110)
                          .row(20)
                          .padding(32, 0);
    icon(screen.internet, "Simge", "no_network").size(64);
    const ui::Widget offline =
        screen.internet.label("Yazi", designText(scene, words.offline), type::lightBody.left()).weight(1);

    // The result.
    const Dialog result = dialog(frame.canvas, "uyariPaneli", designText(scene, words.result));
    // The prize and the sad face share this one place; sonucGonder shows the one that fits the
    // result, or neither when there was no spin to use.
    const ui::Widget pictures = result.card.group("Resimler").height(240);
    screen.bg = rays(pictures, "panelbg", 520);
    screen.odul = pictures.image("odul", "look/coin").size(220);
    screen.uzgun2 = pictures.image("uzgun", Picture::emoji("😢")).size(220);
    screen.uyari = result.addText("yazi", "");
    screen.cancel = result.addClose();
    const ui::Widget closeButton =
        button(result.card, "Tamam", designText(scene, words.close), "check", palette::green);
    // Does the same as the dialog's own close button, which onStart connects to cik.
    closeButton.onClick(screen, &PrizeWheelScreen::cik);
    screen.panel = result.root;

    screen.languageLabels = {frame.title, rightsCaption, screen.kirmizi, hint, offline, closeButton};
}

// Inside this template, Screen is the behaviour to attach and hides the Screen of look that layOut
// uses. It must derive from PrizeWheelScreen, or the call to layOut does not compile.
template <class Screen>
void buildWheel(Scene& scene) {
    auto& screen = scene.add("WheelScreen").attach<Screen>();
    layOut(scene, screen);
}

}  // namespace

// The three builders produce the same widgets and pieces, so a difference between the scenes has
// to come from the attached class.
void buildGatedWheel(Scene& scene) {
    buildWheel<PrizeWheelScreen>(scene);
}
void buildUngatedWheel(Scene& scene) {
    buildWheel<UngatedPrizeWheelScreen>(scene);
}
void buildSingleSpinWheel(Scene& scene) {
    buildWheel<SingleSpinPrizeWheelScreen>(scene);
}

}  // namespace tembarol::rewards
