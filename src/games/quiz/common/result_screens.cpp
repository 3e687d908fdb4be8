/*
 * Turns a game's ResultScreens record into its won or lost scene, and adds the frame that counts
 * plays to its play scene. Both result screens go through buildResult(), which lets the shared
 * builder make the scene and then replaces its texts.
 */
#include "games/quiz/common/result_screens.h"

#include "shell/text/design_texts.h"

namespace tembarol::quiz {
namespace {

// Passes on the game's record and names its play scene as the one to replay. The reference
// returned lets a caller adjust the finished screen, as the hangman does with its won screen.
GameRewardFrame& buildResult(Scene& scene, const ResultScreens& screens, GameRewardFrame::Variant variant) {
    GameRewardFrame& frame = buildResultScene(scene,
                                              {.game = screens.game,
                                               .variant = variant,
                                               .replayScene = std::string(screens.playScene),
                                               .levelPoints = screens.levelPoints,
                                               .fanfareAlways = screens.fanfareAlways,
                                               .fillsLabels = screens.fillsLabels},
                                              screens.ground);
    // The shared result screen is written in Turkish; these games speak the player's language on it.
    const bool won = variant == GameRewardFrame::Variant::WonScreen;
    // The labels are found by name in the scene just built, so this has to follow
    // buildResultScene(), and the names must match the ones it uses.
    const ui::Widget canvas(scene.find("Canvas"));
    canvas.find("Game").setText(designText(scene, screens.title));
    // Heading and note depend on the outcome; the title and the two button texts are the same for
    // both.
    canvas.find("Heading").setText(designText(scene, won ? "Kazandın!" : "Bu sefer olmadı"));
    canvas.find("Note").setText(designText(scene, won ? "Harikasın, böyle devam!" : "Pes etme, bir daha dene!"));
    // Screens without language lines still give their buttons in the player's language.
    canvas.find("yenidenoyna").setText(designText(scene, "Tekrar Oyna"));
    canvas.find("anamenu").setText(designText(scene, "Ana Menü"));
    return frame;
}

}  // namespace

GameRewardFrame& buildWonScreen(Scene& scene, const ResultScreens& screens) {
    return buildResult(scene, screens, GameRewardFrame::Variant::WonScreen);
}

GameRewardFrame& buildLostScreen(Scene& scene, const ResultScreens& screens) {
    return buildResult(scene, screens, GameRewardFrame::Variant::LostScreen);
}

// Gives only the game and the variant, as a play screen has no result to show, and builds no
// widgets here.
GameRewardFrame& addPlayCounter(Scene& scene, GameId game) {
    return addFrame(scene, {.game = game, .variant = GameRewardFrame::Variant::PlayCounter});
}

}  // namespace tembarol::quiz
