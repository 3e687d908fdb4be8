/*
 * Steps BackgroundEffectsAnimator frame by frame and follows the positions of its two pictures.
 * Each test gives the animator only the picture it studies and derives its limits from speed and
 * time, at 60 frames a second.
 */
#include "shell/decoration.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

class Decoration : public AppTest {
protected:
    Decoration() { open("AdsSettings"); }

    // The pictures are assigned before the first step, so the animator already has them when it
    // first runs.
    BackgroundEffectsAnimator& animate(bool first, bool second, float startX = 0) {
        const ui::Widget canvas = ui::canvas(scene(), "Drift", 5);
        auto& animator = canvas.object().attach<BackgroundEffectsAnimator>();
        if (first) animator.efekt1 = canvas.image("efekt1", "fx/cloud").size(100).at(startX, 0);
        if (second) animator.efekt2 = canvas.image("efekt2", "fx/star").size(100).at(0, 0);
        step();
        return animator;
    }
    static Vec3 place(const ui::Widget& picture) { return picture.object().position; }
};

TEST_F(Decoration, FirstPictureCrossesToTheRightAndStartsAgain) {
    const auto& animator = animate(true, false);
    float furthest = 0;
    bool returned = false;
    // A pause of 2 seconds and a crossing of 2000 / 300, about 6.7 seconds, fit well into the 12
    // seconds allowed.
    for (int frame = 0; frame < 60 * 12 && !returned; ++frame) {
        step();
        const float x = place(animator.efekt1).x;
        EXPECT_EQ(place(animator.efekt1).y, 0);
        // The picture also stands at 0 during the opening pause, so a return counts only after it
        // has been beyond 1900.
        returned = furthest > 1900 && x == 0;
        furthest = std::max(furthest, x);
    }
    EXPECT_TRUE(returned);
    // 2000 units at 300 a second, after a pause of at most 2 seconds.
    EXPECT_GE(furthest, 2000);
}

TEST_F(Decoration, SecondPictureFallsDiagonally) {
    const auto& animator = animate(false, true);
    float lowest = 0;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        step();
        const Vec3 at = place(animator.efekt2);
        ASSERT_EQ(at.x, at.y);
        lowest = std::min(lowest, at.x);
    }
    // Five seconds at 100 units a second give -500 on both axes.
    EXPECT_LE(lowest, -500);
    EXPECT_GT(lowest, -510);
}

TEST_F(Decoration, PictureThatStartsBeyondItsExitNeverMoves) {
    const auto& animator = animate(true, false, 2500);
    for (int frame = 0; frame < 60 * 8; ++frame) {
        step();
        ASSERT_EQ(place(animator.efekt1).x, 2500);
    }
}

}  // namespace
}  // namespace tembarol
