// The whack-a-mole screen: nine holes in a meadow, and the numbers that tune it.
#include "games/grid/WhackAMole/scene.h"

#include "games/frame/frame_layout.h"
#include "games/grid/WhackAMole/game.h"
#include "games/grid/common/decoration.h"
#include "shell/text/content_text.h"
#include "shell/text/design_texts.h"
#include "shell/text/lines.h"

namespace tembarol::mole {

using namespace look;

namespace {

// Both the field's size and the number of holes follow from these: 3 * 3 makes nine.
constexpr int columns = 3, rows = 3;
// Canvas units for one hole, with its back, mask and rim inside.
constexpr float holeWidth = 300, holeHeight = 330;

// Each Mole keeps a reference to this table, not a copy, so it must outlive the moles. A constant
// at namespace scope does.
const MoleSprites sprites{
    .mole = "games/WhackAMole/mole",
    .moleHardHat = "games/WhackAMole/mole_hardhat",
    .moleHatBroken = "games/WhackAMole/mole_hat_broken",
    .moleHit = "games/WhackAMole/mole_hit",
    .moleHatHit = "games/WhackAMole/mole_hat_hit",
    .bomb = "games/WhackAMole/bomb",
};

// The body is a child of the clipping mask, so it vanishes at the mask's lower edge as it sinks.
// Back and rim are siblings of the mask and are not cut.
void addHole(ui::Widget field, int index) {
    const ui::Widget hole = field.group("Hole" + std::to_string(index)).size(holeWidth, holeHeight);
    hole.image("Back", "games/WhackAMole/hole_back").size(280, 120).bottom(20);
    const ui::Widget mask = hole.group("Mask").size(240, 270).bottom(45).clip();
    // The start position equals the mask's height of 270, so a body 240 high is wholly out of
    // sight when down. The time a hit mole stays keeps its default.
    auto& mole = hole.object().attach<Mole>(Mole::Tuning{.startPosition = 270, .showDuration = 0.5f}, sprites);
    mole.mask = mask;
    // Hidden until ShowHide shows it. The picture is a first value; CreateNext sets the right one
    // at each activation.
    mole.body = mask.image("Mole", sprites.mole).size(220, 240).bottom(0).hide();
    hole.image("Rim", "games/WhackAMole/hole_front").size(280, 70).bottom(0).passThrough();
}

}  // namespace

void buildScene(Scene& scene) {
    const ui::Widget canvas = gameCanvas(scene, Backdrop::Day);
    grid::addSkyTraffic(scene);
    GameRewardFrame& frame =
        addFrame(scene, {.game = GameId::WhackAMole, .variant = GameRewardFrame::Variant::Waiting});
    // Bonus, penalty, points per level and clips keep the defaults from GameManager::Tuning.
    auto& game = scene.add("Game").attach<GameManager>(GameManager::Tuning{.startingTime = 30, .winningScore = 35});
    game.frame = frame;

    homeButton(canvas, frame);
    // Hidden until StartGame shows it, so score and clock do not appear before the first round.
    game.widgets.gameUI = canvas.group("gameUI").left(180).right(margin).top(52).height(96).row(24, Align::End).hide();
    const ui::Widget points = game.widgets.gameUI.label("Points", "Puan :", type::hud).width(200);
    game.widgets.scoreText = pill(game.widgets.gameUI, "scoreText", Picture::emoji("🔨"), "0");
    // The text stands in until the first update of a round writes the clock; it matches the
    // starting time of 30 seconds.
    game.widgets.timeText = pill(game.widgets.gameUI, "timeText", "icons/clock", "0:30");

    // The width is 3 * 300 + 2 * 30 = 960, which is three holes and the two gaps between them.
    const ui::Widget field = canvas.group("Field")
                                 .size(columns * holeWidth + (columns - 1) * 30, rows * holeHeight + (rows - 1) * 20)
                                 .top(480)
                                 .grid(columns, 30, holeHeight);
    for (int i = 0; i < columns * rows; ++i) addHole(field, i);

    // One button serves the first start and each replay: StartGame hides it and GameOver shows it
    // again.
    game.widgets.playButton = pulses(button(canvas, "playButton", designText(scene, "Oyna"), "play", palette::green)
                                         .sides(240)
                                         .bottom(BannerSlot::height + 80));
    game.widgets.playButton.onClick(game, &GameManager::StartGame);

    // The end of a round: what ended it, the score and the ways on.
    const ui::Widget backg = canvas.panel("backg", surface::glass).sides(110).top(topBarHeight + 20).fitHeight().hide();
    backg.column(24).padding(50, 40);
    FrameWidgets widgets{.panel = backg};
    // The manager holds this text and the bomb text. StartGame hides both and GameOver shows the
    // one that fits.
    game.widgets.outOfTimeText = backg.label("outOfTimeText", "Süre doldu!", type::display.sized(84)).height(110);
    game.widgets.bombText = backg.label("bombText", "Bombaya vurdun!", type::display.sized(84)).height(110);
    widgets.message =
        backg.label("Message", designText(scene, "Oyun bitti!\nBir tur daha?"), type::lightHeading).height(130);
    widgets.score = backg.label("Score", "0", type::score.colored(palette::gold)).height(150);
    widgets.extra = bonusButton(backg);
    widgets.arkadas = friendsButton(backg);
    widgets.anamenu = mainMenuButton(backg);
    widgets.kazanildi = wonBadge(canvas).top(topBarHeight + 130);
    addWaitAndWarning(canvas, widgets);
    // Moved from here on, so `widgets` must be complete before this line and not be read after it.
    // The manager's own widgets are a separate struct and stay valid.
    frame.bind(std::move(widgets));
    // Pairs widgets built above with their text lines. The points caption carries an ending of its
    // own, the same " :" as in its first text.
    frame.labels = {{game.widgets.playButton, line::playAgain},
                    {points, line::pointsCaption, " :"},
                    {game.widgets.outOfTimeText, line::timeUp},
                    {game.widgets.bombText, line::bombHit}};
    bannerSlot(canvas);
}

}  // namespace tembarol::mole
