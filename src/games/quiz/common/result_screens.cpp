#include "games/quiz/common/result_screens.h"

namespace tembarol::quiz {
namespace {

GameRewardFrame& buildResult(Scene& scene, const ResultScreens& screens, GameRewardFrame::Variant variant) {
    GameRewardFrame& frame = buildResultScene(scene,
                                              {.game = screens.game,
                                               .variant = variant,
                                               .replayScene = std::string(screens.playScene),
                                               .levelPoints = screens.levelPoints},
                                              screens.ground);
    // The shared result screen is written in Turkish; these games speak the player's language on it.
    const bool won = variant == GameRewardFrame::Variant::WonScreen;
    const ui::Widget canvas(scene.find("Canvas"));
    canvas.find("Game").setText(phrase(scene, screens.title));
    canvas.find("Heading").setText(
        phrase(scene, won ? Wording{"Kazandın!", "You won!"} : Wording{"Bu sefer olmadı", "Not this time"}));
    canvas.find("Note").setText(phrase(scene, won ? Wording{"Harikasın, böyle devam!", "Brilliant, keep it up!"}
                                                  : Wording{"Pes etme, bir daha dene!", "Don't give up, try again!"}));
    return frame;
}

}  // namespace

GameRewardFrame& buildWonScreen(Scene& scene, const ResultScreens& screens) {
    return buildResult(scene, screens, GameRewardFrame::Variant::WonScreen);
}

GameRewardFrame& buildLostScreen(Scene& scene, const ResultScreens& screens) {
    return buildResult(scene, screens, GameRewardFrame::Variant::LostScreen);
}

GameRewardFrame& addPlayCounter(Scene& scene, GameId game) {
    return addFrame(scene, {.game = game, .variant = GameRewardFrame::Variant::PlayCounter});
}

}  // namespace tembarol::quiz
