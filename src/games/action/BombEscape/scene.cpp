// The bomb-escape screens: the menu that plays at once, and the night field fenced by hazard strips.
#include "games/action/BombEscape/scene.h"

#include "games/action/BombEscape/game.h"
#include "games/frame/frame_layout.h"

namespace tembarol::bomb_escape {

using namespace look;
using namespace action;

namespace {

// buildMenuScene hands this to buildMenu, while buildScene does not call it. The controller looks
// the holder up by the same `holderName` and skips it if none is found.
void addKept(Scene& scene) {
    addHolder(scene, std::string(holderName), {.MainMenu = "BombadanKacMenu", .Gameplay = "BombadanKac"},
              ScoreHolder::Second::PlaysAtOnce);
    addEffectSounds(scene, std::string(soundsName));
}

// Both screens take their options from here, so they agree on the game and on the replay target.
// Replay leads to the menu scene, which starts play at once.
GameRewardFrame::Options frameOptions() {
    return {.game = GameId::BombEscape, .replayScene = "BombadanKacMenu"};
}

}  // namespace

void buildMenuScene(Scene& scene) {
    buildMenu(scene, frameOptions(),
              {.holder = std::string(holderName), .sounds = std::string(soundsName), .showsNewBest = false},
              {.ground = Backdrop::Night,
               .title = "Bombadan Kaç",
               .hint = "Parmağını bastır, roket oraya yönelsin. Bombalara ve kenarlara değme!",
               .picture = "games/BombEscape/bomb",
               .accent = palette::orange},
              addKept);
}

void buildScene(Scene& scene) {
    const PlayScreen screen = playScreen(scene, Backdrop::Night, frameOptions());

    // The names must match those in GameplayManager4::SetBorders, which finds the strips by name
    // and gives them their real place and size. The size of 1 here is just a start value.
    for (const auto& [name, picture] :
         {std::pair{"leftBorder", "side"}, {"rightBorder", "side"}, {"topBorder", "top"}, {"bottomBorder", "top"}}) {
        // `picture` is a plain character pointer, so one side is made a string_view to compare the
        // text and not the addresses.
        Object& border = scene.add(name).tagged(picture == std::string_view("side") ? "Side" : "Top");
        border.attach<Sprite>(fmt::format("games/BombEscape/border_{}", picture), Vec2{1}, 2);
    }

    Object& piece = scene.add("Player").at(0, -3);
    // A quarter turn matches the rocket's starting direction of straight up.
    piece.turned(90);
    piece.attach<Sprite>("games/BombEscape/rocket", Vec2{1.0f, 0.8f}, 5);
    piece.attach<Trail>(palette::sky.withAlpha(0.55f), 0.3f, 0.4f, 4);

    auto& game = scene.add("Game").attach<GameplayManager4>(GameplayManager4::Tuning{});
    game.frame = screen.frame;
    // The radius of 0.32 is less than half of either side of the 1.0 by 0.8 picture, so the
    // picture's edges can overlap a bomb slightly before it counts as a crash.
    piece.attach<Player7>(3.3f, 0.32f, game);

    // No banner: the bottom border is part of the field.
    const PlayWidgets overlay = playOverlay(screen, {.hint = "Bastır ve yönlendir", .banner = false});
    game.widgets._scoreText = overlay.score;
    game.widgets.kazanildi = overlay.result.kazanildi;
}

}  // namespace tembarol::bomb_escape
