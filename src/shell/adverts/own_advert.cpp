// The app's own full-screen advert: its panel, the fetch of its link and picture, and its close countdown.

#include <cmath>

#include "look/look.h"
#include "platform/platform.h"
#include "shell/adverts/ad_caller.h"
#include "shell/keys.h"
#include "shell/net/picture_download.h"
#include "shell/player_file.h"
#include "shell/text/diller.h"

namespace tembarol {
namespace {

using namespace look;
using P = PlayerData;

}  // namespace

void aDCaller::buildOwnAdvert(ui::Widget canvas) {
    ozelreklam = canvas.panel("ozelreklam", {.color = palette::night, .bottom = palette::violet.darker(0.4f)});
    const ui::Widget poster =
        ozelreklam.panel("Poster", {.color = palette::violet.darker(0.25f), .radius = 48, .shadow = 30})
            .sides(70)
            .top(230)
            .bottom(420)
            .clip();
    rawImage = poster.image("rawImage", "look/gift").inset(0);
    rawImage.onClick(*this, &aDCaller::ozelTiklandi);
    ozelreklam.panel("Tag", surface::flat(palette::gold, 16))
        .left(margin)
        .top(70)
        .size(190, 64)
        .label("Text", "REKLAM", type::heading.sized(32));
    cancel =
        ozelreklam
            .panel("cancel",
                   {.color = palette::night.withAlpha(0.7f), .radius = 60, .border = 6, .borderColor = palette::gold})
            .right(margin)
            .top(50)
            .size(112);
    zamanText = cancel.label("zamanText", "5", type::lightHeading);
    // Until the countdown is over, the back key closes nothing, here or on the screen beneath.
    answersBackKey(cancel.onClick([] {}));
    kapat = answersBackKey(iconButton(ozelreklam, "kapat", "close", palette::red).right(margin).top(50));
    kapat.onClick(*this, &aDCaller::ozelKapatildi);
    button(ozelreklam, "Open", "Hemen İncele", "forward", palette::green)
        .sides(150)
        .bottom(230)
        .onClick(*this, &aDCaller::ozelTiklandi);
}

Sequence aDCaller::fetchOwnAdvert() {
    const std::string folder = language(settings());
    const Reply reply = co_await request(*this, Server::Alternate, "reklam").segment(folder).segment("link.php").send();
    if (reply.ok() && !reply.body().empty()) {
        const Fields link = reply.strippedList();
        reklamSonLink = link[0];
        settings().set(key::resim, link[1]);
    }
    const std::string picture = settings().get(key::resim);
    if (picture.empty()) co_return;
    co_await downloadPicture(request(*this, Server::Alternate, "reklam").segment(folder).segment(picture), rawImage);
}

void aDCaller::ozelAcildi() {
    if (!online(*this)) return;
    kalanSure = geriSayimSuresi;
    zamanText.setText(fmt::format("{}", std::ceil(kalanSure)));
    fillLabels(contentText(*this),
               {{ozelreklam.find("Tag/Text"), line::advertTag}, {ozelreklam.find("Open/Text"), line::seeNow}});
    popsIn(ozelreklam.show());
    kapat.hide();
    cancel.show();
    zamanText.show();
    settings().set(key::reklam, 1);
    count(&P::ozelacildi);
    countdown_.stop();
    backup_.stop();
    countdown_ = run(countDown());
    backup_ = run(backupTimer());
}

Sequence aDCaller::countDown() {
    while (kalanSure > 0) {
        co_await realSeconds(1);
        kalanSure -= 1;
        zamanText.setText(fmt::format("{}", std::max(0.f, std::ceil(kalanSure))));
    }
    allowClosing();
}

Sequence aDCaller::backupTimer() {
    // Ticks once a second from one second after the opening; the sixth tick opens the way out in any case.
    co_await realSeconds(1);
    for (int tick = 1; tick < 6; ++tick) co_await realSeconds(1);
    allowClosing();
}

void aDCaller::allowClosing() {
    cancel.hide();
    zamanText.hide();
    kapat.show();
}

void aDCaller::ozelKapatildi() {
    countdown_.stop();
    backup_.stop();
    ozelreklam.hide();
    settings().set(key::reklam, 0);
    count(&P::ozelkapatildi);
    run(fetchOwnAdvert());
}

void aDCaller::ozelTiklandi() {
    count(&P::ozeltiklandi);
    platform().device.openBrowser(reklamSonLink);
}

}  // namespace tembarol
