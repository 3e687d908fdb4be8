#pragma once

#include <functional>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/ui/widget.h"

namespace tembarol::rewards {

/// One piece of a prize wheel.
struct WheelPiece {
    Picture icon;
    std::string label;
    int amount = 0;    ///< What the screen reports when the wheel stops here.
    float chance = 1;  ///< A weight against the other pieces; 0 never wins.
    Color color;
};

/// A drawn prize wheel: coloured pieces with their icons and labels, a rim of lights and a pointer at the top.
/// It turns only through `spin`, and slows down onto the piece that it picked.
class PrizeWheel : public Drawable {
public:
    explicit PrizeWheel(std::vector<WheelPiece> pieces, float spinSeconds = 5.5f)
        : pieces_(std::move(pieces)), spinSeconds_(spinSeconds) {}

    /// Set anew before each spin; both are called on the main thread.
    std::function<void()> spinStarted;
    std::function<void(const WheelPiece&)> spinEnded;

    const std::vector<WheelPiece>& pieces() const { return pieces_; }
    bool turning() const { return turning_; }
    /// Degrees counter-clockwise that the pieces have turned from their first place.
    float angle() const { return angle_; }
    /// The piece under the pointer now.
    int pieceUnderPointer() const;

    /// Picks a piece at random by the chances and turns onto it. Ignored while the wheel turns.
    void spin();

    void onCreate() override;
    void update() override;
    void draw(Painter& painter) override;

private:
    float sweep() const { return 360.f / static_cast<float>(pieces_.size()); }
    /// Where piece `index`'s middle points, in degrees counter-clockwise from the right, with the wheel at rest.
    float middleOf(int index) const { return 90 - (static_cast<float>(index) + 0.5f) * sweep(); }
    int pick();

    std::vector<WheelPiece> pieces_;
    float spinSeconds_;
    ui::Widget disc_;
    float angle_ = 0, from_ = 0, to_ = 0, elapsed_ = 0;
    int picked_ = -1, lastTick_ = -1;
    bool turning_ = false;
};

/// Lays a wheel of that diameter into `parent`, with its pointer and hub; the wheel is `as<PrizeWheel>()` of the
/// result.
ui::Widget prizeWheel(ui::Widget parent, std::string name, float diameter, std::vector<WheelPiece> pieces);

}  // namespace tembarol::rewards
