/*
 * Draws a prize wheel and turns it onto a piece chosen beforehand. spin picks the piece by weight
 * and works out the final angle, update eases angle_ from from_ to to_ and reports the end, and
 * the drawables paint whatever state that leaves. Pieces run clockwise from the top, while angles
 * count counter-clockwise; drawing, icon placing and pieceUnderPointer all depend on that same
 * layout, so a change to one must be made in the others.
 */
#include "rewards/wheel/prize_wheel.h"

#include <cmath>

#include "core/random.h"
#include "engine/audio/audio.h"
#include "engine/render/painter.h"
#include "engine/scene/object.h"
#include "look/theme.h"

namespace tembarol::rewards {
namespace {

using namespace look;

constexpr int fullTurns = 6;
// An even number, so that bright and dark lights still alternate where the circle closes.
constexpr int rimLights = 24;
constexpr Color rimColor = Color::hex(0xFFB020);

/// Counts down to 1 with a long, soft end, so that the last pieces creep under the pointer.
float slowingDown(float t) {
    // At half the time this gives 1 - 0.5^4 = 0.9375, so the second half of the spin covers only a
    // sixteenth of the angle. The clamp holds the result at 1 when the last frame runs past the
    // end.
    return 1 - std::pow(1 - std::clamp(t, 0.f, 1.f), 4.f);
}

/// The turning face: the pieces and the lines between them. Icons and labels are its children.
class WheelFace : public Drawable {
public:
    // Keeps a reference, not a copy: the wheel must live as long as its face.
    explicit WheelFace(const PrizeWheel& wheel) : wheel_(wheel) {}

    void draw(Painter& painter) override {
        const float radius = std::min(size.x, size.y) / 2;
        const auto& pieces = wheel_.pieces();
        const float sweep = 360.f / static_cast<float>(pieces.size());
        for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
            // The arc starts at the piece's clockwise edge and runs back counter-clockwise. With
            // eight pieces, piece 0 spans 45 to 90 degrees, just right of the top, and its middle
            // is the 67.5 that middleOf gives.
            const float from = 90 - static_cast<float>(i + 1) * sweep;
            const Color color = pieces[i].color;
            painter.arc({0, 0}, 0, radius, from, sweep, color);
            painter.arc({0, 0}, 0, radius * 0.62f, from, sweep, color.lighter(0.14f));
            painter.arc({0, 0}, radius * 0.9f, radius, from, sweep, color.darker(0.18f));
        }
        // The lines need a loop of their own: drawn along with the pieces, each would lose half
        // its width to the next piece.
        for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
            const Vec2 along = direction(90 - static_cast<float>(i) * sweep);
            const Vec2 across = Vec2{-along.y, along.x} * 3.f;
            const Vec2 corners[]{across, along * radius + across, along * radius - across, -across};
            painter.polygon(corners, palette::white.withAlpha(0.85f));
        }
    }

private:
    const PrizeWheel& wheel_;
};

/// The shadow and the rim with its lights, behind the face; the lights show between the face's edge and the rim.
void drawRim(Painter& painter, float radius, bool turning, float clock) {
    painter.disc({0, -14}, radius + 40, Color::hex(0x0D0830, 0.45f));
    // The rim begins 4 inside the face's edge, so no gap can open between them.
    painter.arc({0, 0}, radius - 4, radius + 34, 0, 360, rimColor);
    painter.arc({0, 0}, radius + 26, radius + 34, 0, 360, rimColor.darker(0.25f));
    // The lights chase each other while the wheel turns and blink slowly while it rests.
    const int phase = static_cast<int>(clock * (turning ? 12.f : 2.f));
    for (int i = 0; i < rimLights; ++i) {
        const Vec2 at = direction(static_cast<float>(i) * 360.f / rimLights) * (radius + 15);
        painter.disc(at, 11, (i + phase) % 2 == 0 ? Color::hex(0xFFF6C8) : Color::hex(0xC77A00));
    }
}

class WheelPointer : public Drawable {
public:
    void draw(Painter& painter) override {
        const float w = size.x / 2, h = size.y;
        // The y axis points up, so the tip at -h / 2 points down into the wheel, and the shadow
        // lies 6 lower.
        const Vec2 shadow[]{{-w, h * 0.5f - 6}, {w, h * 0.5f - 6}, {0, -h * 0.5f - 6}};
        painter.polygon(shadow, Color::hex(0x0D0830, 0.4f));
        const Vec2 body[]{{-w, h * 0.5f}, {w, h * 0.5f}, {0, -h * 0.5f}};
        painter.polygon(body, palette::red);
        const Vec2 shine[]{{-w * 0.55f, h * 0.42f}, {0, h * 0.42f}, {0, -h * 0.3f}};
        painter.polygon(shine, palette::red.lighter(0.35f));
        painter.disc({0, h * 0.32f}, w * 0.38f, palette::white);
    }
};

class WheelHub : public Drawable {
public:
    void draw(Painter& painter) override {
        const float radius = std::min(size.x, size.y) / 2;
        painter.disc({0, -6}, radius, Color::hex(0x0D0830, 0.35f));
        painter.disc({0, 0}, radius, rimColor);
        painter.disc({0, 0}, radius * 0.72f, palette::night);
        painter.disc({0, radius * 0.2f}, radius * 0.22f, palette::white.withAlpha(0.3f));
    }
};

}  // namespace

int PrizeWheel::pieceUnderPointer() const {
    // Spinning drives angle_ below zero, and fmod keeps the sign, hence the added turn and the
    // second fmod: -2407.5 becomes -247.5, then 112.5, which is piece 2 of eight. The min catches
    // a quotient rounded up to the number of pieces.
    const float turned = std::fmod(std::fmod(angle_, 360.f) + 360.f, 360.f);
    return std::min(static_cast<int>(turned / sweep()), static_cast<int>(pieces_.size()) - 1);
}

int PrizeWheel::pick() {
    float total = 0;
    for (const WheelPiece& piece : pieces_) total += std::max(piece.chance, 0.f);
    // The draw is used up weight by weight. With weights 20, 15 and 20, a draw of 38 leaves 18,
    // then 3, and 3 is below 20, so piece 2 wins. If rounding lets the draw outlast the weights,
    // the last piece with a chance is taken.
    float draw = random().value() * total;
    int last = 0;
    for (int i = 0; i < static_cast<int>(pieces_.size()); ++i) {
        if (pieces_[i].chance <= 0) continue;
        last = i;
        if (draw < pieces_[i].chance) return i;
        draw -= pieces_[i].chance;
    }
    return last;
}

void PrizeWheel::spin() {
    if (turning_ || pieces_.empty()) return;
    picked_ = pick();
    // The pointer stops somewhere inside the piece, never on a line.
    const float inside = random().range(-0.35f, 0.35f) * sweep();
    const float rest = (static_cast<float>(picked_) + 0.5f) * sweep() + inside;
    from_ = angle_;
    // Takes the nearest angle at or below from_ that matches rest, then goes six full turns
    // further, so the wheel turns clockwise by six to seven turns. From 0 with a rest of 112.5,
    // that is 112.5 - 360 - 2160 = -2407.5.
    to_ = rest + 360.f * std::floor((from_ - rest) / 360.f) - 360.f * fullTurns;
    elapsed_ = 0;
    turning_ = true;
    if (spinStarted) spinStarted();
}

void PrizeWheel::onCreate() {
    // The face turns under the rim, the pointer and the hub, which are drawn after it.
    const ui::Widget self(&object());
    // This inset of 34 is the same margin that the icon radius below and the rim in draw subtract;
    // the three must change together.
    disc_ = self.group("Disc").inset(34);
    disc_.object().attach<WheelFace>(*this);
    for (int i = 0; i < static_cast<int>(pieces_.size()); ++i) {
        const WheelPiece& piece = pieces_[i];
        const float middle = middleOf(i);
        const float radius = (size.x / 2 - 34);
        const ui::Widget icon = disc_.image("Icon" + std::to_string(i), piece.icon).size(radius * 0.24f);
        const Vec2 iconAt = direction(middle) * radius * 0.7f;
        // Tilted by the piece's own offset from the top, so that the icon stands upright once its
        // piece is under the pointer.
        icon.at(iconAt.x, iconAt.y).object().turned(middle - 90);
        const ui::Widget label =
            disc_.label("Label" + std::to_string(i), piece.label, type::hud.sized(radius * 0.12f).oneLine())
                .size(radius * 0.36f, radius * 0.16f);
        const Vec2 labelAt = direction(middle) * radius * 0.46f;
        label.at(labelAt.x, labelAt.y).object().turned(middle - 90);
    }
    self.group("Pointer").size(96, 120).top(-30).object().attach<WheelPointer>();
    self.group("Hub").size(size.x * 0.16f).object().attach<WheelHub>();
}

void PrizeWheel::update() {
    if (!turning_) return;
    elapsed_ += time().delta;
    const float t = elapsed_ / spinSeconds_;
    angle_ = from_ + (to_ - from_) * slowingDown(t);
    disc_.object().turned(angle_);
    // A click for every line that passes the pointer.
    const int piece = pieceUnderPointer();
    if (piece != lastTick_) {
        // lastTick_ starts at -1, so the first frame of the first spin records its piece without a
        // sound.
        if (lastTick_ >= 0) playSound(*this, "tick", {.volume = 0.5f});
        lastTick_ = piece;
    }
    if (t < 1) return;
    // The state is settled before the callback runs, so a spin started from within it is not
    // ignored.
    turning_ = false;
    angle_ = to_;
    disc_.object().turned(angle_);
    if (spinEnded) spinEnded(pieces_[picked_]);
}

void PrizeWheel::draw(Painter& painter) {
    drawRim(painter, std::min(size.x, size.y) / 2 - 34, turning_, static_cast<float>(time().elapsed));
}

ui::Widget prizeWheel(ui::Widget parent, std::string name, float diameter, std::vector<WheelPiece> pieces) {
    const ui::Widget wheel = parent.group(std::move(name)).size(diameter);
    auto& behaviour = wheel.object().attach<PrizeWheel>(std::move(pieces));
    behaviour.size = Vec2{diameter};
    return wheel;
}

}  // namespace tembarol::rewards
