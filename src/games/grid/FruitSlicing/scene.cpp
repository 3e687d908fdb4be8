// The fruit-slicing screen: what is on it, and the numbers that tune it.
#include "games/grid/FruitSlicing/scene.h"

#include "games/frame/frame_layout.h"
#include "games/grid/FruitSlicing/fruit_slicing.h"

namespace tembarol::fruit_slicing {
namespace {

using namespace look;

const std::vector<FruitKind> fruits{
    {Picture::emoji("🍉"), Color::hex(0xF2384A)}, {Picture::emoji("🍊"), Color::hex(0xFF9A1F)},
    {Picture::emoji("🍎"), Color::hex(0xE8324A)}, {Picture::emoji("🍋"), Color::hex(0xFFE14D)},
    {Picture::emoji("🍍"), Color::hex(0xFFCB2E)}, {Picture::emoji("🥝"), Color::hex(0x8BD448)},
    {Picture::emoji("🍑"), Color::hex(0xFFA37A)}, {Picture::emoji("🥥"), Color::hex(0xF4F1EA)},
};

ui::Widget startCard(ui::Widget canvas, GameManager8& game) {
    const ui::Widget card =
        canvas.panel("oyunubaslat", surface::card).sides(110).top(560).height(760).column(26).padding(50);
    card.image("Picture", Picture::emoji("🍉")).height(200);
    card.label("Title", "Keskin Kılıç", type::title).height(80);
    card.label("Hint", "Meyveleri kesmek için parmağını hızla sürükle. 30 meyve kes, bombalara dokunma!", type::body)
        .height(160);
    button(card, "baslat", "Başla", "play", palette::green).onClick(game, &GameManager8::NewGame);
    return popsIn(card);
}

}  // namespace

void buildScene(Scene& scene) {
    addCamera(scene, 10);
    scene.add("Spawner").attach<Spawner3>(Spawner3::Tuning{}, fruits, Picture("games/FruitSlicing/bomb"));
    Object& blade = scene.add("Blade");
    blade.attach<Blade>();
    blade.attach<Trail>(Color::hex(0xE8F6FF), 0.45f, 0.18f, 20).emitting = false;

    auto& game = scene.add("Game").attach<GameManager8>(GameManager8::Tuning{.roundSeconds = 60, .winScore = 30});
    GameRewardFrame& frame =
        addFrame(scene, {.game = GameId::FruitSlicing, .variant = GameRewardFrame::Variant::Waiting});
    game.frame = &frame;

    const ui::Widget canvas = gameCanvas(scene, Backdrop::Wood);
    homeButton(canvas, frame);
    game.zaman_T = pill(canvas, "sure", Picture::emoji("⏱️"), "60").top(36);
    game.scoreText = pill(canvas, "Score", Picture::emoji("🍉"), "0").right(margin).top(36);
    game.oyunubaslat = startCard(canvas, game);

    FrameWidgets widgets = resultPanel(canvas);
    // The round starts again in this screen; no reload.
    widgets.tekraroyna.onClick(game, &GameManager8::NewGame);
    widgets.tekraroyna = {};
    frame.bind(std::move(widgets));
}

}  // namespace tembarol::fruit_slicing
