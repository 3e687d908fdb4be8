/*
 * Lays out the referral page and fills it from the server. The page opens with fixed texts;
 * `onStart` then starts `loadWord`, which fetches the word for the heading, and, when online,
 * `referral`, which joins that word to the server's figure. The two sequences share `kelime`, so
 * the word is started first.
 */
#include "account/social/referrals.h"

#include "account/form.h"
#include "look/look.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/net/request.h"
#include "shell/text/content_text.h"

namespace tembarol::account {
namespace {

using namespace look;

constexpr Line referralWord{48};

constexpr Point howItWorks[] = {
    {"share", "Davet bağlantını ana menüden arkadaşlarına gönder."},
    {"user_add", "Arkadaşın bağlantınla kaydolup oynamaya başlar."},
    {"coin", "Arkadaşın kazandıkça kazancının onda biri senin olur."},
};

}  // namespace

void buildReferralsScene(Scene& scene) {
    const Screen frame = accountScreen(scene, "Davet Ettiklerin");
    auto& page = frame.canvas.object().attach<ReferralsScreen>();
    page.geri = frame.back;
    const ui::Widget panel = card(frame.canvas, "Panel").sides(margin).top(topBarHeight).height(640).padding(48);
    const ui::Widget head = panel.group("Head").top(0).height(150).row(28, Align::Start);
    popsIn(head.image("Picture", "look/gift").size(130));
    page.t1 = head.label("t1", "Davet Ettiklerin", type::title.left().oneLine()).weight(1);
    const ui::Widget text = panel.scrollView("TextContainer").top(190);
    text.content()
        .column()
        .label("Yazii", "Arkadaşlarını davet et; onlar kazandıkça sen de kazan. Davet bağlantın ana menüde.",
               type::body.left())
        .fitHeight();

    // The panel above ends 640 below the top bar, so starting at 680 leaves a gap of 40.
    const ui::Widget steps =
        card(frame.canvas, "Steps").sides(margin).top(topBarHeight + 680).fitHeight().column(28).padding(48);
    steps.label("Heading", "Nasıl kazanırsın?", type::heading.left()).height(70);
    pointList(steps, howItWorks, palette::green);
}

void ReferralsScreen::onStart() {
    geri.onClick(*this, [this] { scene().load("AnaProfil"); });
    run(loadWord());
    // The path starts at the canvas, which this behaviour is attached to, and follows the names
    // given in `buildReferralsScene`. Renaming "Panel", "TextContainer" or "Yazii" there breaks
    // the lookup.
    sonuc = ui::Widget(object().find("Panel/TextContainer")).find("Content/Yazii");
    // Without a network no request is made and the invitation text from the layout stays.
    if (online(*this)) run(referral());
}

Sequence ReferralsScreen::loadWord() {
    co_await seconds(0);
    dil = language(settings());
    kelime = contentText(*this).get(referralWord.number);
}

Sequence ReferralsScreen::referral() {
    gelenDegisken = userId(*this);
    const Reply reply = co_await request(*this, Server::Main, "t1a2/referanslar.php")
                            .with("id", gelenDegisken)
                            .with("dil", settings().get(key::dil))
                            .send();
    // A failed request leaves the heading and the text as they were.
    if (!reply.ok()) co_return;
    const Fields fields = reply.strippedList();
    // The order is fixed by the reply: the figure first, then the text. A figure of "3" makes the
    // heading the referral word, a space and 3.
    const std::string figure = fields[0], text = fields[1];
    sonuc.setText(text);
    t1.setText(kelime + " " + figure);
}

}  // namespace tembarol::account
