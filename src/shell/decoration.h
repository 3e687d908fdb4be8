#pragma once

#include "engine/ui/widget.h"

namespace tembarol {

/// Two pictures that drift across a screen again and again, each after a random pause of 0.5 to 2 seconds: the
/// first to the right, the second diagonally down and to the left. Either may be left empty.
/// Positions are the pictures' offsets within their parents, in canvas units.
class BackgroundEffectsAnimator : public Behaviour {
public:
    ui::Widget efekt1, efekt2;
    float hareketHizi1 = 300;  ///< Speed of the first picture, units per second.
    float hareketHizi2 = 200;  ///< Speed of the second on each axis, units per second.
    float cikisX1 = 2000;      ///< The first moves while its x is below this.
    float cikisX2 = -500;      ///< The second moves while its x is above this, or its y above `cikisY2`.
    float cikisY2 = -500;
    float shortestPause = 0.5f, longestPause = 2;  ///< Seconds before each pass, drawn evenly.

    void onStart() override;

private:
    Sequence Efekt1HareketEt();
    Sequence Efekt2HareketEt();
    Sequence pause();

    Vec2 baslangicPozisyonu1{}, baslangicPozisyonu2{};  ///< Where each picture starts again.
};

/// A behaviour that does nothing, for a scene that has no logic of its own.
class EmptySceneBehaviour : public Behaviour {};

}  // namespace tembarol
