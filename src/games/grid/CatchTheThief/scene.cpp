// The card game: seventy cards under the sea, and the numbers that tune it.
#include "games/grid/CatchTheThief/scene.h"

#include "games/frame/frame_layout.h"
#include "games/grid/CatchTheThief/game.h"
#include "shell/text/design_texts.h"

namespace tembarol::thief {

using namespace look;

namespace {

constexpr float cardWidth = 192, cardHeight = 100, gap = 10;

// Listed in the order of `Choice`, whose value the card uses as the index: fish, gold, shark.
std::array<CardFace, 3> faces() {
    const std::string folder = "games/CatchTheThief/";
    return {{
        {folder + "face", Picture::emoji("🐟")},
        {folder + "face", "look/coin"},
        {folder + "shark_face", Picture::emoji("🦈")},
    }};
}

// The three image names are looked up again when the card turns, so they must match there. Face
// and Figure start empty and hidden; their pictures are set at the flip.
void addCard(ui::Widget grid, int row, int col) {
    const ui::Widget widget = grid.group(fmt::format("{}-{}", row, col));
    widget.image("unrevealed", "games/CatchTheThief/back");
    widget.image("Face", {}).hide();
    widget.image("Figure", {}).size(cardHeight - 16).hide();
    auto& card = widget.object().tagged("Card").attach<Card>(row, col, faces());
    card.widget = widget;
}

}  // namespace

void buildScene(Scene& scene) {
    const ui::Widget canvas = gameCanvas(scene, Backdrop::Ocean);
    GameRewardFrame& frame =
        addFrame(scene, {.game = GameId::CatchTheThief, .replayScene = "HirsiziYakala", .logsTaskReply = true});
    // The goal label below spells out 50 as text, so a new winning total needs a new label too.
    auto& game = scene.add("Game").attach<GameManager15>(
        GameManager15::Tuning{.fishPoints = 5, .goldPoints = 10, .winningTotal = 50, .endDelay = 1});
    game.frame = frame;

    homeButton(canvas, frame);
    game.message = pill(canvas, "message", "look/coin", "0").right(margin).top(52);
    canvas.label("Goal", designText(scene, "50 puana ulaş, köpekbalığından kaç!"), type::lightCaption)
        .left(180)
        .right(380)
        .top(52)
        .height(96);

    // Five columns of 192 with four gaps of 10 make 1000 across; fourteen rows of 100 with
    // thirteen gaps make 1530 down.
    const ui::Widget grid =
        canvas.group("Cards")
            .size(Board::cols * cardWidth + (Board::cols - 1) * gap, Board::rows * cardHeight + (Board::rows - 1) * gap)
            .top(topBarHeight + 10)
            .grid(Board::cols, gap, cardHeight);
    // Row by row, with as many cards to a row as the grid has columns, so a card's place on screen
    // agrees with its place on the board.
    for (int row = 0; row < Board::rows; ++row)
        for (int col = 0; col < Board::cols; ++col) addCard(grid, row, col);

    bannerSlot(canvas);
    frame.bind(resultPanel(canvas));
}

}  // namespace tembarol::thief
