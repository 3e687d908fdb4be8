#pragma once

#include <array>

#include "look/look.h"

/// What the quiz, word and memory games share.
namespace tembarol::quiz {

/// When a countdown bar changes colour: below `below[i]` seconds it turns the i-th of red, orange, yellow, lime, pale
/// green and green, and above `greenAbove` bright green. Between the last `below` and `greenAbove` it keeps its colour.
struct ColourBands {
    std::array<float, 6> below;
    float greenAbove;
};

/// The clock of a timed round: seconds left, the bar that empties with them and the label of whole seconds.
class Countdown {
public:
    Countdown(float fullSeconds, ColourBands bands) : full_(fullSeconds), bands_(bands), zaman(fullSeconds) {}

    /// The label "Canvas/sure" and the bar's fill "Canvas/sayac/yesil".
    ui::Widget label, fill;

    /// Back to full time, with a full bar.
    void restart();
    /// One frame of a running clock: lowers the seconds by `seconds` while any are left, and shows them.
    void run(float seconds);
    /// Shows the whole seconds left, truncated toward zero.
    void showSeconds() const;
    /// True once, the first time it is asked with fewer than six seconds left: the warning tick's moment.
    bool tickDue();
    bool expired() const { return zaman <= 0; }

private:
    float full_;
    ColourBands bands_;
    bool tickPending_ = true;
    float share_ = 1;  ///< How much of the bar is filled.

public:
    float zaman;  ///< Seconds left.
};

/// The bar and its seconds: "Canvas/sayac" with "beyaz" (its track) and "yesil" (the fill), and the disc "Canvas/sure".
/// Both are 130 high, `top` units below the top of the screen; the disc sits on the bar's left end.
void countdownBar(ui::Widget canvas, Countdown& countdown, float top);

}  // namespace tembarol::quiz
