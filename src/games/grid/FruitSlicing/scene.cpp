// The fruit-slicing screen: what is on it, and the numbers that tune it.
#include "games/grid/FruitSlicing/scene.h"

#include "games/frame/frame_layout.h"
#include "games/grid/FruitSlicing/fruit_slicing.h"
#include "games/grid/common/start_card.h"

namespace tembarol::fruit_slicing {
namespace {

using namespace look;

// The spawner gets its own copy and draws from it for every throw, so the list must not be empty.
// The colour tints the burst when the fruit is cut.
const std::vector<FruitKind> fruits{
    {Picture::emoji("🍉"), Color::hex(0xF2384A)}, {Picture::emoji("🍊"), Color::hex(0xFF9A1F)},
    {Picture::emoji("🍎"), Color::hex(0xE8324A)}, {Picture::emoji("🍋"), Color::hex(0xFFE14D)},
    {Picture::emoji("🍍"), Color::hex(0xFFCB2E)}, {Picture::emoji("🥝"), Color::hex(0x8BD448)},
    {Picture::emoji("🍑"), Color::hex(0xFFA37A)}, {Picture::emoji("🥥"), Color::hex(0xF4F1EA)},
};

}  // namespace

// The controller's onStart looks up the blade and the spawner by type, so both have to be in this
// scene.
void buildScene(Scene& scene) {
    addCamera(scene, 10);
    scene.add("Spawner").attach<Spawner3>(Spawner3::Tuning{}, fruits, Picture("games/FruitSlicing/bomb"));
    Object& blade = scene.add("Blade");
    blade.attach<Blade>();
    // On the blade's own object, because Blade looks for its Trail there; it stays dark until a
    // stroke starts.
    blade.attach<Trail>(Color::hex(0xE8F6FF), 0.45f, 0.18f, 20).emitting = false;

    // With delays of 0.25 to 1 second after a two-second lead, about 90 things fly in a round, so
    // 30 means cutting roughly one in three.
    auto& game = scene.add("Game").attach<GameManager8>(GameManager8::Tuning{.roundSeconds = 60, .winScore = 30});
    GameRewardFrame& frame =
        addFrame(scene, {.game = GameId::FruitSlicing, .variant = GameRewardFrame::Variant::Waiting});
    game.frame = &frame;

    const ui::Widget canvas = gameCanvas(scene, Backdrop::Wood);
    homeButton(canvas, frame);
    // The text stands until the controller first shows its clock, which also colours this pill's
    // child named "Text".
    game.zaman_T = pill(canvas, "sure", Picture::emoji("⏱️"), "60").top(36);
    game.scoreText = pill(canvas, "Score", Picture::emoji("🍉"), "0").right(margin).top(36);
    const auto start = grid::startCard(
        canvas, {.name = "oyunubaslat",
                 .picture = Picture::emoji("🍉"),
                 .title = "Keskin Kılıç",
                 .hint = "Meyveleri kesmek için parmağını hızla sürükle. 30 meyve kes, bombalara dokunma!"});
    start.button.onClick(game, &GameManager8::NewGame);
    game.oyunubaslat = start.card;

    FrameWidgets widgets = resultPanel(canvas);
    // The round starts again in this screen; no reload.
    widgets.tekraroyna.onClick(game, &GameManager8::NewGame);
    // The game answers this button itself, so the frame leaves it alone but for its caption.
    frame.labels = {{widgets.tekraroyna, line::playAgain}};
    // Emptied after the handler and the caption have used it. The menu button stays in the set, so
    // the frame still receives that one.
    widgets.tekraroyna = {};
    frame.bind(std::move(widgets));
}

}  // namespace tembarol::fruit_slicing
