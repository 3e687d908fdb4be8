// The colour-rain screens: the menu that plays at once, and the sky of falling paint over four pots.
#include "games/action/ColourRain/scene.h"

#include "games/action/ColourRain/game.h"
#include "games/frame/frame_layout.h"

namespace tembarol::colour_rain {

using namespace look;
using namespace action;

namespace {

// A colour id is an index into this list. The play screen copies the list into the controller's
// palette and numbers the pots by the same index, so reordering it keeps ids and pots in step, but
// a fifth entry also needs a new pot layout.
const std::vector<Color> paints{palette::red, palette::green, palette::sky, palette::gold};
constexpr float potY = -5.7f, potSpacing = 2.2f;
constexpr Vec2 potSize{2.0f, 1.9f};

void addKept(Scene& scene) {
    addHolder(scene, std::string(holderName),
              {.MainMenu = "RenkCumbusuMenu", .Gameplay = "RenkCumbusu", .goesToGameplay = false},
              ScoreHolder::Second::AlwaysPlays);
    addEffectSounds(scene, std::string(soundsName));
}

GameRewardFrame::Options frameOptions() {
    return {.game = GameId::ColourRain, .replayScene = "RenkCumbusuMenu", .logsTaskReply = true};
}

}  // namespace

void buildMenuScene(Scene& scene) {
    buildMenu(scene, frameOptions(),
              {.holder = std::string(holderName), .sounds = std::string(soundsName), .playsWhenMade = true},
              {.ground = Backdrop::Candy,
               .title = "Renk Cümbüşü",
               .hint = "En alttaki damlanın rengindeki kovaya dokun!",
               .picture = "games/ColourRain/pot",
               .accent = palette::pink},
              addKept);
}

void buildScene(Scene& scene) {
    const PlayScreen screen = playScreen(scene, Backdrop::Candy, frameOptions());

    GameplayManager3::Tuning tuning{.Colors = paints};
    for (const float x : {-3.f, -1.f, 1.f, 3.f}) tuning._spawnPos.push_back({x, 6.2f, 0});

    // Takes floorY from the same tuning the controller gets, so the drawn floor moves with the
    // height at which a drop is lost. This has to come before tuning is moved away below.
    Object& floor = scene.add("Floor").at(0, tuning.floorY - 0.15f);
    floor.attach<Sprite>("games/ColourRain/floor", Vec2{9.4f, 0.5f}, 2);
    for (std::size_t n = 0; n < paints.size(); ++n) {
        // Centres four pots on x = 0: the first stands at -1.5 * 2.2 = -3.3 and the last at 3.3,
        // with 0.2 units between neighbours 2 wide. The 1.5 is (4 - 1) / 2, so it holds for four
        // paints.
        const float x = (static_cast<float>(n) - 1.5f) * potSpacing;
        Object& pot = scene.add(fmt::format("Block{}", n)).tagged("Block").at(x, potY);
        pot.attach<Sprite>("games/ColourRain/pot", potSize, 3).tint = paints[n];
        pot.add("Rim").attach<Sprite>("games/ColourRain/pot_rim", potSize, 4);
        pot.attach<Player6>(static_cast<int>(n), potSize);
    }

    auto& game = scene.add("Game").attach<GameplayManager3>(std::move(tuning));
    game.frame = screen.frame;

    const PlayWidgets overlay = playOverlay(screen, {});
    game.widgets._scoreText = overlay.score;
    game.widgets.kazanildi = overlay.result.kazanildi;
}

}  // namespace tembarol::colour_rain
