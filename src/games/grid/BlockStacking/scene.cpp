// The stacking screen: what is on it, and the numbers that tune it.
#include "games/grid/BlockStacking/scene.h"

#include "engine/physics/physics2d.h"
#include "games/frame/frame_layout.h"
#include "games/grid/BlockStacking/block_stacking.h"
#include "games/grid/common/start_card.h"

namespace tembarol::block_stacking {
namespace {

using namespace look;

// The block maker draws at this size and the controller builds the collider from its own copy, so
// picture and collision box agree.
const GameManager5::Tuning tuning{};
constexpr Vec2 platformSize{4, 1.2f};
constexpr float platformTop = -6.5f;
constexpr std::array blockColours{"red", "blue", "yellow", "green", "violet"};

/// Each block in the next colour.
std::function<Object&(Scene&)> blockMaker() {
    // The count lives in the returned closure: after five colours the sixth block is red again,
    // and a newly built scene begins at red.
    return [made = std::size_t{0}](Scene& scene) mutable -> Object& {
        Object& block = scene.add("Block").tagged("Block");
        const char* colour = blockColours[made++ % blockColours.size()];
        block.attach<Sprite>(fmt::format("games/BlockStacking/block_{}", colour), tuning.blockSize, 5);
        return block;
    };
}

}  // namespace

void buildScene(Scene& scene) {
    addCamera(scene, 9);
    // Placed by its centre: -6.5 less half of 1.2 gives -7.1.
    Object& platform = scene.add("Platform").at(0, platformTop - platformSize.y / 2);
    platform.attach<Sprite>("games/BlockStacking/platform", platformSize, 4);
    platform.attach<Collider2D>(Collider2D::Box{platformSize}).friction = 0.9f;
    Object& lossZone = scene.add("LoseLife").at(0, -12);
    // Reaches 20 units to either side, far beyond the swing of 3, so a block sliding off the
    // platform still meets it.
    lossZone.attach<Collider2D>(Collider2D::Box{{40, 2}}).trigger = true;
    lossZone.attach<LoseLife>();

    const ui::Widget canvas = gameCanvas(scene, Backdrop::Candy);
    GameManager5::Parts parts{.makeBlock = blockMaker()};
    parts.livesText = pill(canvas, "livesText", Picture::emoji("❤️"), "3").right(margin).top(36);
    parts.icerde = pill(canvas, "icerde", "games/BlockStacking/block_blue", "0").right(margin + 320).top(36);
    // The first tick reads its starting number from this text, so it must match `countdownFrom`.
    parts.gerisay = canvas.label("gerisay", "5", type::display.sized(300)).top(360).height(320);
    grid::fadingHint(canvas, "Dokun, blok düşsün! 10 blok üst üste gelince geri sayım başlar.", 8);

    auto& game = scene.add("Game").attach<GameManager5>(tuning, parts);
    GameRewardFrame& frame =
        addFrame(scene, {.game = GameId::BlockStacking, .variant = GameRewardFrame::Variant::Waiting});
    game.frame = &frame;
    backButton(canvas).onClick(game, &GameManager5::geriTusu);

    FrameWidgets widgets = resultPanel(canvas);
    // The controller already holds its own copy of `parts`, so the button has to go into
    // `game.parts`.
    game.parts.baslat = widgets.tekraroyna.onClick(game, &GameManager5::yenidenBaslat);
    // The game answers this button itself, so the frame leaves it alone but for its caption.
    frame.labels = {{widgets.tekraroyna, line::playAgain}};
    // The caption entry must be made first, since this empties the widget it copies.
    widgets.tekraroyna = {};
    frame.bind(std::move(widgets));
}

}  // namespace tembarol::block_stacking
