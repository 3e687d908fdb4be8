/*
 * Keeps the seconds left, the bar's share and its colour in step. restart() sets all three to
 * full, and run() lowers them by the time passed. The widgets may be unset, in which case the
 * clock still counts.
 */
#include "games/quiz/common/countdown.h"

#include <cmath>

namespace tembarol::quiz {
namespace {

// Indexed like `below`; the extra last entry is the colour of a full bar.
constexpr std::array<Color, 7> bandColours{
    Color::bytes(255, 0, 0),   Color::bytes(255, 125, 1), Color::bytes(255, 216, 1), Color::bytes(228, 242, 0),
    Color::bytes(216, 255, 1), Color::bytes(132, 255, 0), Color::bytes(1, 255, 51)};

}  // namespace

void Countdown::restart() {
    zaman = full_;
    share_ = 1;
    if (fill) fill.setFill(1).setColor(bandColours.back());
    showSeconds();
}

void Countdown::run(float seconds) {
    // Stops an expired clock. The step that ends it may take `zaman` slightly below zero, which
    // the label shows as 0 and the bar as empty.
    if (zaman <= 0) return;
    zaman -= seconds;
    showSeconds();
    share_ -= seconds / full_;
    if (!fill) return;
    fill.setFill(std::max(0.f, share_));
    // The first limit above the time wins, so the limits must ascend. With limits 7, 15 and 20
    // first, 18 seconds picks the third colour.
    for (std::size_t band = 0; band < bands_.below.size(); ++band)
        if (zaman < bands_.below[band]) {
            fill.setColor(bandColours[band]);
            return;
        }
    if (zaman > bands_.greenAbove) fill.setColor(bandColours.back());
}

void Countdown::showSeconds() const {
    if (label) label.setText(std::to_string(static_cast<int>(std::trunc(zaman))));
}

bool Countdown::tickDue() {
    // The flag is tested last, so asking with six or more seconds left does not use up the tick.
    return zaman < 6 && std::exchange(tickPending_, false);
}

void countdownBar(ui::Widget canvas, Countdown& countdown, float top) {
    using namespace look;
    const ui::Widget bar = canvas.group("sayac").sides(margin).top(top + 10).height(110);
    BoxStyle track = surface::glass;
    track.radius = 1000;
    bar.panel("beyaz", track).left(70).top(25).bottom(25);
    countdown.fill = bar.panel("yesil", surface::flat(bandColours.back())).left(84).right(14).top(38).bottom(38);
    const ui::Widget disc =
        canvas.panel("sure", surface::raised(palette::violet, 1000)).size(130).left(margin - 10).top(top);
    disc.image("Clock", "icons/clock").size(44).top(12).opacity(0.6f);
    countdown.label = disc.label("Seconds", "", type::lightHeading.sized(52).oneLine()).top(40).bottom(14);
    // Comes last because it fills in the label and bar just created.
    countdown.restart();
}

}  // namespace tembarol::quiz
