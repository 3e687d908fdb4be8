#include "games/quiz/common/result_screens.h"

namespace tembarol::quiz {
namespace {

GameRewardFrame& buildResult(Scene& scene, const ResultScreens& screens, GameRewardFrame::Variant variant) {
    return buildResultScene(scene,
                            {.game = screens.game,
                             .variant = variant,
                             .replayScene = std::string(screens.playScene),
                             .levelPoints = screens.levelPoints},
                            screens.ground);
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
