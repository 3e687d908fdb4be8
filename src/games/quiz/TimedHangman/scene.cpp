#include "games/quiz/TimedHangman/scene.h"

#include "games/quiz/TimedHangman/hangman.h"
#include "games/quiz/common/play_screen.h"

namespace tembarol::hangman {
namespace {

using namespace look;

constexpr quiz::ResultScreens results{.game = GameId::Hangman,
                                      .title = "Adam Asmaca",
                                      .playScene = "ManOyunu",
                                      .ground = Backdrop::Sunset,
                                      .fillsLabels = false};

}  // namespace

void buildScene(Scene& scene) {
    const ui::Widget canvas = quiz::playScreen<TimedHangmanGame>(scene, results, {.backName = "geriDon"});
    canvas.panel("Category", surface::glass).sides(150).top(360).height(110);
    canvas.label("soru", "", type::lightHeading.sized(54).oneLine()).sides(170).top(370).height(90);

    // The gallows and the man's parts are drawn on one frame, so that each falls into place over the others.
    canvas.image("Gallows", "games/TimedHangman/gallows").width(640).top(490).height(580);
    for (const std::string_view part : TimedHangmanGame::parts)
        canvas.image(std::string(part), "games/TimedHangman/" + std::string(part)).width(640).top(490).height(580);
    quiz::wordLabel(canvas, 1090);
    quiz::letterKeyboard(canvas, 1290);
}

void buildWonScene(Scene& scene) {
    GameRewardFrame& frame = quiz::buildWonScreen(scene, results);
    // The hangman's task reports run unseen: its won screen never waits behind the overlay.
    frame.widgets.bekle = {};
}

void buildLostScene(Scene& scene) {
    quiz::buildLostScreen(scene, results);
}

}  // namespace tembarol::hangman
