#include "games/quiz/TimedHangman/scene.h"

#include "games/quiz/TimedHangman/hangman.h"
#include "games/quiz/common/layout.h"
#include "games/quiz/common/result_screens.h"

namespace tembarol::hangman {
namespace {

using namespace look;

constexpr quiz::ResultScreens results{.game = GameId::Hangman, .playScene = "ManOyunu", .ground = Backdrop::Sunset};

/// The hangman's won screen reports its second task beside the first.
class SecondTask : public Behaviour {
public:
    explicit SecondTask(GameRewardFrame& frame) : frame_(frame) {}
    void onStart() override { frame_->soruartir(dailyTask("adamasmaca75")); }

private:
    Ref<GameRewardFrame> frame_;
};

}  // namespace

void buildScene(Scene& scene) {
    GameRewardFrame& frame = quiz::addPlayCounter(scene, GameId::Hangman);
    TimedHangmanGame& game = scene.add("Game").attach<TimedHangmanGame>(frame);
    game.object().attach<quiz::LeavesOnBackKey>();

    const ui::Widget canvas = gameCanvas(scene, Backdrop::Sunset);
    backButton(canvas, "geriDon");
    quiz::titleLabel(canvas, {"Adam Asmaca", "Hangman"});
    quiz::countdownBar(canvas, game.clock, 200);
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
    frame.object().attach<SecondTask>(frame);
}

void buildLostScene(Scene& scene) {
    quiz::buildLostScreen(scene, results);
}

}  // namespace tembarol::hangman
