#include "shell/decoration.h"

#include "core/random.h"
#include "engine/engine.h"

namespace tembarol {
namespace {

Vec2 placeOf(const ui::Widget& picture) {
    return Vec2(picture.object().position);
}

void place(const ui::Widget& picture, Vec2 at) {
    picture.object().position.x = at.x;
    picture.object().position.y = at.y;
}

}  // namespace

void BackgroundEffectsAnimator::onStart() {
    if (efekt1) {
        baslangicPozisyonu1 = placeOf(efekt1);
        run(Efekt1HareketEt());
    }
    if (efekt2) {
        baslangicPozisyonu2 = placeOf(efekt2);
        run(Efekt2HareketEt());
    }
}

Sequence BackgroundEffectsAnimator::pause() {
    co_await seconds(engine().effectsRandom.range(shortestPause, longestPause));
}

Sequence BackgroundEffectsAnimator::Efekt1HareketEt() {
    for (;;) {
        co_await pause();
        while (efekt1 && placeOf(efekt1).x < cikisX1) {
            efekt1.object().position.x += hareketHizi1 * time().delta;
            co_await nextFrame();
        }
        if (!efekt1) co_return;
        place(efekt1, baslangicPozisyonu1);
    }
}

Sequence BackgroundEffectsAnimator::Efekt2HareketEt() {
    for (;;) {
        co_await pause();
        while (efekt2 && (placeOf(efekt2).x > cikisX2 || placeOf(efekt2).y > cikisY2)) {
            const float step = hareketHizi2 * time().delta;
            efekt2.object().position.x -= step;
            efekt2.object().position.y -= step;
            co_await nextFrame();
        }
        if (!efekt2) co_return;
        place(efekt2, baslangicPozisyonu2);
    }
}

}  // namespace tembarol
