// The sliding-tile screen: the scores over a 4 x 4 tray, and the numbers that tune it.
#include "games/grid/Game2048/scene.h"

#include "games/frame/frame_layout.h"
#include "games/grid/Game2048/game.h"
#include "shell/text/content_text.h"
#include "shell/text/design_texts.h"
#include "shell/text/lines.h"

namespace tembarol::game2048 {

using namespace look;

namespace {

// The tray is a square sized from the columns alone, so more rows than columns would run past its
// lower edge.
constexpr int columns = 4, rows = 4;
// Both values go to the board's tuning as well as to the tray's layout, so that the sliding tiles
// and the drawn cells keep the same pitch of 244 units.
constexpr float cellSize = 220, gap = 24;

// The kinds in merge order: pale to bright, and dark for the big numbers.
std::vector<TileState> tileStates() {
    using namespace palette;
    // Each entry gives the card colour, the number's colour and the number, which doubles from one
    // entry to the next. An entry out of order would break the merge order.
    return {
        {paper, ink, 2},      {mist, ink, 4},
        {gold, ink, 8},       {orange, white, 16},
        {pink, white, 32},    {red, white, 64},
        {violet, white, 128}, {sky, white, 256},
        {green, white, 512},  {Color::hex(0x12B886), white, 1024},
        {night, gold, 2048},  {Color::hex(0x000000), gold, 4096},
    };
}

/// A small card with a caption over a number.
ui::Widget scoreCard(ui::Widget parent, std::string name, std::string caption) {
    // The children's names matter: buildScene finds the labels again by "Caption" and "Value".
    const ui::Widget card = parent.panel(std::move(name), surface::glass).size(300, 150);
    card.label("Caption", std::move(caption), type::lightCaption).top(16).height(44);
    card.label("Value", "0", type::hud.oneLine()).bottom(16).height(70);
    return card;
}

}  // namespace

// Builds the objects first, then the widgets, and hands the widgets over last.
// GameManager7::onStart goes straight into NewGame, which uses the frame, the board and the score
// and game over widgets, so all of them must be set before it runs.
void buildScene(Scene& scene) {
    const ui::Widget canvas = gameCanvas(scene, Backdrop::Candy);
    GameRewardFrame& frame = addFrame(scene, {.game = GameId::Game2048, .variant = GameRewardFrame::Variant::Waiting});

    auto& board = scene.add("Board").attach<TileBoard>(
        TileBoard::Tuning{.slideSeconds = 0.1f, .swipeDistance = 60, .cellSize = cellSize, .gap = gap}, tileStates());
    // The test is strict: 250 points do not win yet, 251 would. The hint below names the same
    // number in its text and has to change with it.
    auto& game = scene.add("Game").attach<GameManager7>(GameManager7::Tuning{.winAbove = 250});
    game.frame = frame;
    game.board = board;
    // Board and game refer to each other, so this link can be made only once both are attached.
    board.gameManager = game;

    homeButton(canvas, frame);
    canvas.label("Title", "2048", type::display).left(180).top(40).size(360, 130);
    // Two cards of 300, the button of 340 and two spaces of 30 add up to 1000, the width of the
    // tray below.
    const ui::Widget scores = canvas.group("Scores").sides(margin).top(topBarHeight + 20).height(150).row(30);
    const ui::Widget scoreCaption = scoreCard(scores, "Score", "Skor");
    const ui::Widget bestCaption = scoreCard(scores, "Best", "En İyi");
    const ui::Widget newGame = button(scores, "NewGame", "Yeni Oyun", "replay", palette::green).width(340);
    // This button works in the middle of a round too; NewGame resets the score, the board and any
    // running fade itself.
    newGame.onClick(game, &GameManager7::NewGame);
    game.widgets.scoreText = scoreCaption.find("Value");
    game.widgets.hiscoreText = bestCaption.find("Value");

    // 4 * 220 for the cells, 3 * 24 between them and 24 at each edge: 880 + 72 + 48 = 1000.
    const float side = columns * cellSize + (columns - 1) * gap + 2 * gap;
    const ui::Widget tray =
        canvas.panel("Tray", surface::raised(Color::hex(0x8D6BD8), 48)).size(side, side).top(topBarHeight + 220);
    // The inset leaves 952 units, just enough for four cells and the three gaps between them.
    board.grid = tray.group("Grid").inset(gap).column(gap, Align::Centre).passThrough();
    for (int y = 0; y < rows; ++y) {
        const ui::Widget row = board.grid.group(std::to_string(y)).height(cellSize).row(gap).passThrough();
        for (int x = 0; x < columns; ++x)
            row.panel(std::to_string(x), surface::flat(Color::hex(0xFFFFFF, 0.28f), 28)).size(cellSize);
    }
    // Has the same inset as the grid, so that a position means the same spot in both groups.
    board.layer = tray.group("Tiles").inset(gap).passThrough();

    // Starts hidden. Fade shows it and raises its opacity, and NewGame sets the opacity back to 0
    // and hides it.
    const ui::Widget gameOver = tray.panel("GameOver", surface::glass).passThrough(false).hide();
    const ui::Widget heading = gameOver.label("Heading", "Oyun Bitti", type::display).sides(40).top(220).height(140);
    game.widgets.gameOver = gameOver;
    game.widgets.yenioyun = button(gameOver, "yenioyun", "Yeni Oyun", "replay", palette::green).sides(160).top(440);
    game.widgets.yenioyun.onClick(game, &GameManager7::NewGame);
    // The friends' scores stay on the panel, which shows and hides as a whole.
    const ui::Widget friends = friendsButton(gameOver).sides(160).top(610).onClick(frame, &GameRewardFrame::skorGoster);

    // The tray starts 220 below the top bar, so this leaves 20 units under its lower edge.
    canvas.label("Hint", designText(scene, "Kaydır: aynı sayılar birleşir. 250 puanı geç!"), type::lightBody)
        .sides(margin)
        .top(topBarHeight + 240 + side)
        .height(60);

    FrameWidgets widgets{
        .kazanildi = wonBadge(canvas).top(topBarHeight + 10).hide(),
        .extra = bonusButton(canvas).sides(200).bottom(BannerSlot::height + 30),
    };
    addWaitAndWarning(canvas, widgets);
    // The move empties the local widgets, so everything that uses them, such as the call above,
    // has to come before it.
    frame.bind(std::move(widgets));
    frame.labels = {{game.widgets.yenioyun, line::newGame},
                    {heading, line::gameOver},
                    {bestCaption.find("Caption"), line::best},
                    {scoreCaption.find("Caption"), line::score},
                    {newGame, line::newGame}};
    bannerSlot(canvas);
}

}  // namespace tembarol::game2048
