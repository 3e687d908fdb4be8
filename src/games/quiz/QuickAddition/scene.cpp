/*
 * Lays out the addition screen: a row of stars, the board with the target, the line for the
 * running sum and four number buttons in a square. The labels for the target, the sum and the
 * buttons are built empty, and QuickAdditionGame fills them by name as it draws and adds. The
 * blocker, the tick and the cross come last, so that they lie over the buttons.
 */
#include "games/quiz/QuickAddition/scene.h"

#include "games/quiz/QuickAddition/quick_addition.h"
#include "games/quiz/common/play_screen.h"
#include "shell/text/design_texts.h"

namespace tembarol::quick_addition {
namespace {

using namespace look;

constexpr quiz::ResultScreens results{.game = GameId::QuickAddition,
                                      .title = "Hızlı Toplama",
                                      .playScene = "HizliToplama",
                                      .ground = Backdrop::Classroom};

constexpr std::array buttonColours{palette::sky, palette::pink, palette::orange, palette::green};
constexpr float buttonSize = 350, buttonGap = 36, buttonsTop = 1100;

}  // namespace

void buildScene(Scene& scene) {
    // This screen leaves only by its button: the back key does nothing here.
    const ui::Widget canvas = quiz::playScreen<QuickAdditionGame>(scene, results, {.backKeyLeaves = false});

    for (int n = 1; n <= 5; ++n) {
        // Five slots of 130 at steps of 150 run from 175 to 905, which leaves 175 free on both
        // sides.
        const ui::Widget slot = canvas.group("yildiz" + std::to_string(n)).size(130).left(175 + (n - 1) * 150).top(360);
        // The faint star marks the place and stays visible; the gold one over it is hidden at the
        // start and shown for a reached target.
        slot.image("Empty", "fx/star").opacity(0.25f);
        popsIn(slot.image("yildiz", "fx/star").setColor(palette::gold));
    }

    const ui::Widget board = canvas.panel("Board", surface::card).sides(120).top(510).height(330);
    board.label("Caption", designText(scene, "Hedef sayı"), type::caption.sized(40)).top(24).height(60);
    // A child of the canvas, not of the board it appears on, because the game looks it up directly
    // under the canvas.
    canvas.label("otosayi", "", type::title.sized(190).colored(palette::violet).oneLine())
        .sides(120)
        .top(590)
        .height(230);
    canvas.panel("Sum", surface::glass).sides(margin).top(880).height(150).passThrough();
    canvas.label("yazilan", "", type::lightTitle.sized(80).oneLine()).sides(70).top(895).height(120);

    for (int n = 0; n < 4; ++n) {
        // The left margin is (1080 - 700 - 36) / 2 = 172. Button 4, n = 3, is in column 1 and row
        // 1, at 558, 1486.
        const float left = (1080 - 2 * buttonSize - buttonGap) / 2 + (n % 2) * (buttonSize + buttonGap);
        const float top = buttonsTop + (n / 2) * (buttonSize + buttonGap);
        const ui::Widget number = canvas.panel("buton" + std::to_string(n + 1), surface::raised(buttonColours[n], 80))
                                      .left(left)
                                      .top(top)
                                      .size(buttonSize);
        number.label("sayi", "", type::display.sized(170).oneLine()).inset(20).bottom(40);
    }
    // Starts 20 above the buttons and reaches the bottom edge, so it covers all four while a pause
    // runs.
    quiz::blocker(canvas, "block").sides(0).top(buttonsTop - 20).bottom(0);
    popsIn(canvas.image("okey", Picture::emoji("✅")).size(300).top(1300));
    popsIn(canvas.image("carpi", Picture::emoji("❌")).size(300).top(1300));
}

void buildWonScene(Scene& scene) {
    quiz::buildWonScreen(scene, results);
}

void buildLostScene(Scene& scene) {
    quiz::buildLostScreen(scene, results);
}

}  // namespace tembarol::quick_addition
