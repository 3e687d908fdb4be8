// The snake screen: a grass board under the score, and the numbers that tune it.
#include "games/grid/Snake/scene.h"

#include "games/frame/frame_layout.h"
#include "games/grid/Snake/game.h"
#include "shell/text/design_texts.h"

namespace tembarol::snake {

using namespace look;

namespace {

// The paths share one folder; the bonuses are emoji pictures and need no files there.
TileSprites sprites() {
    const std::string folder = "games/Snake/";
    return {
        .apple = folder + "apple",
        .head = folder + "head",
        .body = folder + "body",
        .tail = folder + "tail",
        .bulge = folder + "bulge",
        .corner = folder + "corner",
        .cornerBulged = folder + "corner_bulge",
        .bonuses = {Picture::emoji("🍒"), Picture::emoji("🍇"), Picture::emoji("🍓"), Picture::emoji("🍌")},
    };
}

}  // namespace

void buildScene(Scene& scene) {
    const ui::Widget canvas = gameCanvas(scene, Backdrop::Meadow);
    GameRewardFrame& frame = addFrame(scene, {.game = GameId::Snake, .replayScene = "Tistis"});

    // The one layout serves both the game's board and the tray around it, so a change of columns,
    // rows or width resizes the two together.
    const Board::Layout board{.columns = 10, .rows = 15, .margins = 20, .width = 1000};
    auto& game =
        scene.add("Game").attach<Game>(Game::Tuning{.GameSpeed = 0.16f, .winningScore = 25, .board = board}, sprites());
    // The frame and the widgets are filled in after attach; Game::onCreate() reads widgets.board
    // and onStart() uses frame and the labels, so they must be set by then.
    game.frame = frame;

    homeButton(canvas, frame);
    const ui::Widget scores = canvas.group("GamePanel").left(180).right(margin).top(52).height(96).row(24, Align::End);
    game.widgets.score = pill(scores, "Score", "games/Snake/apple", "0");
    game.widgets.highScore = pill(scores, "High Score", "look/trophy", "0");

    const ui::Widget tray = canvas.panel("Tray", surface::raised(Color::hex(0x5C940D), 44)).top(topBarHeight + 10);
    game.widgets.board = tray.group("Board").top(14).clip();
    // The board starts 14 below the tray's top, and the extra 28 leaves another 14 beneath it. The
    // width grows by the same 28, from 1000 to 1028.
    tray.size(board.width + 28, Board::heightFor(board) + 28);

    canvas.label("Hint", designText(scene, "Dönmek için ekranın soluna ya da sağına dokun"), type::lightCaption)
        .sides(margin)
        .bottom(BannerSlot::height + 20)
        .height(50);
    bannerSlot(canvas);
    frame.bind(resultPanel(canvas));
}

}  // namespace tembarol::snake
