// The sliding picture puzzle: a balloon over the hills in nine pieces, and the numbers that tune it.
#include "games/grid/SlidingPuzzle/scene.h"

#include "games/grid/SlidingPuzzle/game.h"
#include "look/look.h"
#include "shell/kept_objects.h"
#include "shell/text/design_texts.h"

namespace tembarol::puzzle {

using namespace look;

namespace {
// Sizes the pieces, the board group and the panels below together, so that they stay aligned when
// it changes.
constexpr float boardSize = 900;
// Shared by the pieces and the preview, so the goal shown is the picture being solved.
const Picture picture{"games/SlidingPuzzle/picture"};
}  // namespace

void buildScene(Scene& scene) {
    const ui::Widget canvas = gameCanvas(scene, Backdrop::Sunset);
    auto& game = scene.add("Game").attach<GameManager2>(
        GameManager2::Tuning{.size = 3, .gapThickness = 0.01f, .reshuffleDelay = 0.5f, .boardSize = boardSize},
        picture);

    backButton(canvas).onClick(game, [&game] { loadMainMenu(game); });
    canvas.label("Title", designText(scene, "Yapboz"), type::display).left(180).right(180).top(40).height(130);

    const ui::Widget frame =
        canvas.panel("Frame", surface::raised(palette::night, 48)).size(boardSize + 60).top(topBarHeight + 40);
    // Must be set before the game's onStart, which creates the pieces on it. The frame is 60
    // larger, which leaves 30 units on each side when centred.
    game.gameTransform = frame.group("Board").size(boardSize);

    // The frame ends 40 + 960 = 1000 units below the top bar and this starts at 1040, which leaves
    // 40 between them.
    const ui::Widget goal =
        canvas.panel("Goal", surface::glass).size(boardSize + 60, 300).top(topBarHeight + boardSize + 140);
    // The preview ends at 24 + 252 = 276, and the caption starts 24 further on, at 300.
    goal.image("Preview", picture).left(24).size(252).at(0, 0);
    goal.label("Caption", designText(scene, "Resmi tamamla: boşluğun yanındaki parçaya dokun."), type::lightBody)
        .left(300)
        .right(24);
}

}  // namespace tembarol::puzzle
