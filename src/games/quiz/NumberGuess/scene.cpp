/*
 * Lays out the guessing screen and its two result screens. buildScene() stacks the invitation, the
 * wizard with its speech bubble, the entry and the keypad from top to bottom at fixed heights. The
 * widget names are a contract with NumberGuessGame, which finds them by path in onStart(), so a
 * rename has to be made on both sides. The three builders share one results description.
 */
#include "games/quiz/NumberGuess/scene.h"

#include "games/quiz/NumberGuess/number_guess.h"
#include "games/quiz/common/play_screen.h"
#include "shell/text/design_texts.h"

namespace tembarol::number_guess {
namespace {

using namespace look;

constexpr quiz::ResultScreens results{.game = GameId::NumberGuess,
                                      .title = "Sayı Tuttum",
                                      .playScene = "SayiTuttum",
                                      .levelPoints = {15, 15, 20, 20, 25},
                                      .ground = Backdrop::Candy};

// The keypad: three columns of keys, 1 to 9, then 0 and the check key.
constexpr float keyWidth = 300, keyHeight = 150, keyGap = 24, keypadTop = 1170;

// Gives the top left corner of a key, counting columns and rows from 0. The side margin is (1080 -
// 900 - 48) / 2 = 66, so column 1, row 3 lands at 390, 1692.
Vec2 keyCorner(int column, int row) {
    const float left = (1080 - 3 * keyWidth - 2 * keyGap) / 2;
    return {left + column * (keyWidth + keyGap), keypadTop + row * (keyHeight + keyGap)};
}

}  // namespace

void buildScene(Scene& scene) {
    const ui::Widget canvas = quiz::playScreen<NumberGuessGame>(scene, results);
    canvas.label("t1", "1 ile 99 arasında bir sayı tuttum.\nBil bakalım kaç?", type::hud.sized(58))
        .sides(margin)
        .top(370)
        .height(170);

    canvas.image("Wizard", Picture::emoji("🧙")).size(300).left(30).top(590);
    const ui::Widget bubble = quiz::speechBubble(canvas, "balon").left(330).right(margin).top(570).height(300);
    bubble.label("yazi", designText(scene, "Hadi, bir sayı söyle!"), type::heading.sized(56)).inset(40, 26);

    // The label sits inside a panel of the same name, which gives the path "sayi/sayi" the game
    // looks up.
    canvas.panel("sayi", surface::card)
        .sides(200)
        .top(930)
        .height(190)
        .label("sayi", "", type::title.sized(130).colored(palette::violet).oneLine());

    for (int digit = 1; digit <= 9; ++digit) {
        // Digit 5 gives column 4 % 3 = 1 and row 4 / 3 = 1, the middle of the pad.
        const Vec2 corner = keyCorner((digit - 1) % 3, (digit - 1) / 3);
        quiz::letterKey(canvas, "a" + std::to_string(digit), std::to_string(digit), palette::sky)
            .left(corner.x)
            .top(corner.y)
            .size(keyWidth, keyHeight);
    }
    const Vec2 zero = keyCorner(0, 3);
    quiz::letterKey(canvas, "a0", "0", palette::sky).left(zero.x).top(zero.y).size(keyWidth, keyHeight);
    const Vec2 check = keyCorner(1, 3);
    button(canvas, "ok", designText(scene, "Tahmin Et"), "check", palette::green)
        .left(check.x)
        .top(check.y)
        .size(2 * keyWidth + keyGap, keyHeight);
}

void buildWonScene(Scene& scene) {
    quiz::buildWonScreen(scene, results);
}

void buildLostScene(Scene& scene) {
    quiz::buildLostScreen(scene, results);
}

}  // namespace tembarol::number_guess
