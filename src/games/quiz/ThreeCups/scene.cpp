#include "games/quiz/ThreeCups/scene.h"

#include "games/quiz/ThreeCups/three_cups.h"
#include "games/quiz/common/play_screen.h"
#include "shell/text/design_texts.h"

namespace tembarol::three_cups {
namespace {

using namespace look;

constexpr quiz::ResultScreens results{.game = GameId::ThreeCups,
                                      .title = "Üç Bardak",
                                      .playScene = "UcBardak",
                                      .levelPoints = {15, 20, 20, 25, 30},
                                      .ground = Backdrop::Stage};

// The holders share one place, and stand apart by their positions, which the shuffle swaps.
constexpr float holderWidth = 300, holderHeight = 520, holdersTop = 820, holderSpacing = 340;

}  // namespace

void buildScene(Scene& scene) {
    const ui::Widget canvas = quiz::playScreen<ThreeCupsGame>(scene, results);
    canvas.label("Hint", designText(scene, "Topu izle, doğru bardağı seç!"), type::hud.sized(54))
        .sides(margin)
        .top(200)
        .height(90);

    for (int n = 1; n <= ThreeCupsGame::picksToWin; ++n) {
        const std::string number = std::to_string(n);
        const ui::Widget slot = canvas.group("yildiz" + number).size(150).left(300 + (n - 1) * 170).top(330);
        slot.image("Empty", "fx/star").opacity(0.3f);
        popsIn(slot.image("yildiz" + number, "fx/star").setColor(palette::gold));
    }

    canvas.image("Table", "games/ThreeCups/table").sides(0).top(holdersTop + holderHeight - 170).height(360);
    for (int n = 1; n <= ThreeCupsGame::cupCount; ++n) {
        const std::string number = std::to_string(n);
        const ui::Widget holder = canvas.group("bardak" + number).size(holderWidth, holderHeight).top(holdersTop);
        holder.object().at((n - 2) * holderSpacing, 0);
        holder.image("top" + number, "games/ThreeCups/ball").size(150).bottom(20).hide();
        // Drawn after its ball, so that the cup hides it whole while it stands on it.
        holder.image("bardak" + number, "games/ThreeCups/cup").size(280, 340).bottom(0).onClick([] {});
    }
    // Keeps the cups from being picked until the first shuffle ends; it covers only the table.
    quiz::blocker(canvas, "block").top(holdersTop - 160).bottom(0).show();
}

void buildWonScene(Scene& scene) {
    quiz::buildWonScreen(scene, results);
}

void buildLostScene(Scene& scene) {
    quiz::buildLostScreen(scene, results);
}

}  // namespace tembarol::three_cups
