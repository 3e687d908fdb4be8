/*
 * Runs the truck-filling round: a held touch swings the gate open, and a ball caught by a trailer
 * scores that trailer's multiplier times the combo. A caught ball returns to the hopper; one that
 * reaches the bottom is destroyed, costs a ball and ends the combo. Both triggers change the one
 * Vars service and push the new values to the widgets held by Menus. Play, replay and menu presses
 * start a transition, whose actions call StartTheGame, Replay or BackToTheMainMenu. StartTheGame
 * adds a pile without removing an old one, so a further run must pass through BackToTheMainMenu
 * first.
 */
#include "games/arcade2/FillTheTrucks/trucks.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/label.h"
#include "engine/scene/tween.h"
#include "games/arcade/keys.h"
#include "look/effects.h"

namespace tembarol::fill_the_trucks {
namespace {

using namespace look;
namespace key = arcade::key;

void play(const Behaviour& caller, std::string_view clip) {
    playSound(caller, fmt::format("FillTheTrucks/{}", clip));
}

Menus* menusOf(const Scene& scene) {
    return scene.find<Menus>();
}

}  // namespace

// The values belong to the engine, not the scene, which is why Menus::onStart resets them.
Vars& vars(const Behaviour& caller) {
    return caller.engine().service<Vars>();
}

// Multiplier 1 takes the first colour and 15 the last. Anything outside is clamped, so a
// multiplier of 20 still gets the last colour.
Color trailerColour(int multiplier) {
    static const std::array<Color, 15> colours = {
        Color{0.3366411f, 0.777895f, 0.8018868f, 1},  Color{0.3372549f, 0.8f, 0.6038016f, 1},
        Color{0.3372549f, 0.8f, 0.4351458f, 1},       Color{0.2784047f, 0.8207547f, 0.2206746f, 1},
        Color{0.4345889f, 0.8196079f, 0.2196078f, 1}, Color{0.5930379f, 0.8196079f, 0.2196078f, 1},
        Color{0.7293428f, 0.8196079f, 0.2196078f, 1}, Color{0.8196079f, 0.8014193f, 0.6038016f, 1},
        Color{0.8196079f, 0.6637814f, 0.2196078f, 1}, Color{0.8196079f, 0.559741f, 0.2196078f, 1},
        Color{0.8196079f, 0.4812235f, 0.2196078f, 1}, Color{0.8196079f, 0.3506607f, 0.2196078f, 1},
        Color{0.8196079f, 0.2196078f, 0.2255462f, 1}, Color{0.8196079f, 0.2196078f, 0.3343841f, 1},
        Color{0.8396226f, 0.1069331f, 0.2458087f, 1}};
    return colours[static_cast<std::size_t>(std::clamp(multiplier, 1, 15) - 1)];
}

// ---------------------------------------------------------------------------------------------------------------
// The gate, the balls and the trucks.

void GateControl::update() {
    // Letting go shuts the gate at once, while opening takes time. A touch on a control counts as
    // no touch.
    if (!input().held() || input().onControl) {
        gateRotation = 0;
    } else {
        // At 135 degrees each wing has swung past straight down and points 45 degrees outward,
        // clear of the opening.
        gateRotation = std::min(gateRotation + Tuning::gateOpening * time().delta, 135.f);
    }
    // The wings reach inward from opposite sides, so opposite signs turn both of them downward.
    leftGate->rotation = glm::angleAxis(glm::radians(-gateRotation), Vec3{0, 0, 1});
    rightGate->rotation = glm::angleAxis(glm::radians(gateRotation), Vec3{0, 0, 1});
}

void BallFallingSpeed::fixedUpdate() {
    // Scaling the force by mass gives a ball of any mass the same extra 5 units a second squared
    // downward.
    if (auto* body = object().get<Body2D>()) body->addForce({0, -5 * body->mass});
}

void TruckMovement::update() {
    const float dt = std::max(time().delta, 1e-5f);
    // The distance to the goal grows with the level: 0.52 at level 1, 1.0 at level 25. The goal
    // moves along with the truck, so the truck never arrives but settles at about step / 0.3, or
    // 1.7 units a second at level 1.
    const float step = 0.5f + static_cast<float>(vars(*this).level) / 50;
    for (Ref<Object>& truck : trucks) {
        if (!truck) continue;
        Vec3& at = truck->position;
        // Critically damped toward a point just ahead, with a third of a second to settle.
        const float goal = at.x + step, smooth = 0.3f, omega = 2 / smooth, x = omega * dt;
        const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
        const float change = at.x - goal, temp = (velocity.x + omega * change) * dt;
        // One velocity serves all three trucks. This works because each goal lies the same step
        // ahead of its own truck, so they settle at the same speed.
        velocity.x = (velocity.x - omega * temp) * decay;
        at.x = goal + (change + temp) * decay;
        at.z = 0;
        // A truck that leaves on the right comes back on the left as a new one, with an empty
        // count and a newly drawn multiplier. During a run this is where a raised level begins to
        // affect the multipliers; the run's total is untouched.
        if (at.x >= Tuning::wrapX) {
            at.x = Tuning::restartX;
            if (Object* trailer = truck->find("Trailer")) {
                if (auto* label = trailer->find("ScoreText")->get<Label>()) label->text.clear();
                auto& calculator = *trailer->find("ScoreCalculator")->get<TruckScoreCalculator>();
                calculator.ScoreMultiplier();
                calculator.score = 0;
            }
        }
        // Negative is clockwise, as fits driving right. The pause sets the scale to 0, which stops
        // the wheels.
        const float turn = -5 * time().scale;
        for (const char* wheel : {"FrontWheel", "RearWheel"})
            if (Object* spinning = truck->find(wheel))
                spinning->rotation = spinning->rotation * glm::angleAxis(glm::radians(turn), Vec3{0, 0, 1});
    }
}

// Draws from 1 up to the run's level, so level 1 gives 1X. Label and tint change here together and
// can't disagree with the multiplier.
void TruckScoreCalculator::ScoreMultiplier() {
    multiplier = random().between(1, vars(*this).level);
    Object& trailer = *object().parent();
    if (auto* label = trailer.find("Multiplier")->get<Label>()) label->text = fmt::format("{}X", multiplier);
    if (auto* sprite = trailer.get<Sprite>()) sprite->tint = trailerColour(multiplier);
}

void TruckScoreCalculator::onTriggerEnter(const Contact& contact) {
    Object& ball = contact.other;
    // A caught ball stays hidden for a second, and the shown() test keeps it from scoring again in
    // that time.
    if (ball.name != "Ball" || !ball.shown()) return;
    Vars& run = vars(*this);
    Menus* menus = menusOf(scene());
    ball.position = Vec3{random().range(-2, 2), 6, 0};
    ball.hide();
    // A 3X trailer with a combo of 2 gives 6 points. This is worked out before the combo is raised
    // below, so the ball that completes a combo step still scores at the old rate.
    const int points = multiplier * run.comboMultiplier;
    score += points;
    if (auto* label = object().parent()->find("ScoreText")->get<Label>()) label->text = fmt::format("+{}", score);
    run.score += points;
    // Saved at every catch, so that record() has the right score even when the scene is torn down
    // in the middle of a run.
    settings().set(arcade::key::LastScore, run.score);
    if (run.score > settings().get(arcade::key::BestScore)) settings().set(arcade::key::BestScore, run.score);
    run.ballsInTheTrucks += 1;
    // The ball count runs on through the levels, so with whole-number division level 2 comes at
    // 150 balls, level 3 at 300 and level 4 at 450.
    if (run.ballsInTheTrucks / run.level >= 150) {
        run.level += 1;
        play(*this, "levelup");
        if (menus) {
            menus->widgets.currentLevel.setText(fmt::format("Seviye {}", run.level));
            tween::punch(menus->widgets.currentLevel.object(), 0.3f);
        }
    }
    run.combo += 1;
    // Same pattern in steps of 50: the combo multiplier becomes 2 at 50 catches in a row, 3 at 100
    // and 4 at 150.
    if (run.combo / run.comboMultiplier >= 50) {
        run.comboMultiplier += 1;
        play(*this, "combo");
    }
    if (menus) {
        menus->widgets.totalScore.setText(std::to_string(run.score));
        menus->showCombo();
    }
    play(*this, "collect");
    sparkle(scene(), activeCamera(scene())->worldToScreen(object().worldPosition()), trailerColour(multiplier), 0.4f);
    // Leaving the run destroys the pile, perhaps within this second, so the ball is held by a Ref
    // and tested before it is shown.
    Ref<Object> back(&ball);
    after(1, [back] {
        if (back) back->show();
    });
}

void BottomBoundaryCollider::onTriggerEnter(const Contact& contact) {
    Object& ball = contact.other;
    // A ball already marked as destroyed must not cost a second one.
    if (ball.name != "Ball" || ball.destroyed()) return;
    Vars& run = vars(*this);
    // The sound plays only when a raised multiplier is lost; a miss at 1X is silent.
    if (run.comboMultiplier != 1) play(*this, "combofail");
    run.combo = 0;
    run.comboMultiplier = 1;
    run.numberOfBalls -= 1;
    Menus* menus = menusOf(scene());
    if (menus) {
        menus->showCombo();
        menus->widgets.numberOfBalls.setText(std::to_string(run.numberOfBalls));
    }
    if (run.numberOfBalls <= 0) {
        play(*this, "gameover");
        after(1, [menus] {
            if (menus) menus->ShowGameOverMenu();
        });
    }
    ball.destroy();
}

Object& makePile(Scene& scene) {
    Object& pile = scene.add("Balls");
    // Rows of balls inside the hopper, narrower towards the gate.
    int made = 0;
    for (int row = 0; made < Tuning::pile; ++row) {
        const float y = Tuning::gateY + 0.3f + static_cast<float>(row) * 0.27f;
        const float half = 0.42f + (y - Tuning::gateY) * 0.547f;  // Inside the slopes by more than a radius.
        // Row 0 lies 0.3 above the gate, so half is 0.584 and five balls fit, from -0.584 to
        // 0.496. Row 1 has half 0.732 and takes six, shifted right by 0.1 like every odd row. The
        // test on made can end the last row early.
        for (float x = -half; x <= half && made < Tuning::pile; x += 0.27f, ++made) {
            // Both triggers recognise a ball by this exact name.
            Object& ball = pile.add("Ball").at(x + (row % 2) * 0.1f, y);
            ball.attach<Sprite>("games/FillTheTrucks/ball", Vec2{2 * Tuning::ballRadius + 0.02f}, 6);
            auto& collider = ball.attach<Collider2D>(Collider2D::Circle{Tuning::ballRadius});
            collider.friction = 0.1f;
            collider.bounciness = 0.2f;
            auto& body = ball.attach<Body2D>();
            body.canSleep = false;
            ball.attach<BallFallingSpeed>();
        }
    }
    return pile;
}

// ---------------------------------------------------------------------------------------------------------------
// Menus.

void Menus::onStart() {
    vars(*this).ResetVariables();
    arcade::keepMusic(scene(), "FillTheTrucks/music");
    showScores();
    widgets.soundOff.show(engine().service<Audio>().volume != 1);
}

// Reports a run cut short by closing the scene. After a return to the menu started_ is false, so
// no run is reported twice.
void Menus::onDestroy() {
    if (started_) record();
}

void Menus::click() {
    play(*this, "button");
}

void Menus::showScores() {
    widgets.lastScore.setText(fmt::format("LAST SCORE: {}", settings().get(arcade::key::LastScore)));
    widgets.mainMenuUI.best.setText(fmt::format("BEST SCORE: {}", settings().get(arcade::key::BestScore)));
}

// Reads the saved score, not Vars, because BackToTheMainMenu resets Vars before it calls this.
void Menus::record() {
    frame->roundEnd(settings().get(arcade::key::LastScore));
}

void Menus::StartTheGameTransitionAnimation() {
    click();
    transition->start(1);
}

void Menus::ReplayTrasitionAnimation() {
    click();
    // The pause menu leaves the scale at 0, and the next run needs it back at 1.
    time().scale = 1;
    transition->start(2);
}

void Menus::BackToTheMainMenuTransitionAnimation() {
    click();
    time().scale = 1;
    transition->start(0);
}

void Menus::StartTheGame() {
    frame->roundStart();
    // Without this, a run with no catch would be reported with the score of the run before.
    settings().set(arcade::key::LastScore, 0);
    started_ = true;
    widgets.mainMenuUI.root.hide();
    widgets.gameplayUI.show();
    object().get<GateControl>()->setEnabled(true);
    object().get<TruckMovement>()->setEnabled(true);
    balls = Ref<Object>(&makePile(scene()));
}

void Menus::BackToTheMainMenu() {
    widgets.pauseMenuUI.root.hide();
    widgets.gameOverUI.dialog.root.hide();
    widgets.mainMenuUI.root.show();
    widgets.gameplayUI.hide();
    object().get<GateControl>()->setEnabled(false);
    object().get<TruckMovement>()->setEnabled(false);
    if (balls) balls->destroy();
    // Must come before showCombo and ScoreMultiplier, which read these values: the bar empties and
    // the trucks draw from the starting level.
    vars(*this).ResetVariables();
    widgets.numberOfBalls.setText("100");
    widgets.totalScore.setText("0");
    widgets.currentLevel.setText("Seviye 1");
    showCombo();
    if (started_) record();
    started_ = false;
    showScores();
    const std::array<float, 3> places = {-5, -10, -15};
    for (std::size_t i = 0; i < 3; ++i)
        if (Object* truck = scene().findNamed(fmt::format("Truck{}", i + 1))) {
            truck->position.x = places[i];
            Object& trailer = *truck->find("Trailer");
            trailer.find("ScoreText")->get<Label>()->text.clear();
            auto& calculator = *trailer.find("ScoreCalculator")->get<TruckScoreCalculator>();
            calculator.score = 0;
            calculator.ScoreMultiplier();
        }
}

// Going through the menu's teardown reports the old run and removes its pile before the new one is
// made.
void Menus::Replay() {
    BackToTheMainMenu();
    StartTheGame();
}

void Menus::ShowPauseMenu() {
    click();
    time().scale = 0;
    widgets.pauseMenuUI.root.show();
}

void Menus::ClosePauseMenu() {
    click();
    time().scale = 1;
    widgets.pauseMenuUI.root.hide();
}

void Menus::SoundOnOff() {
    click();
    float& volume = engine().service<Audio>().volume;
    // Any volume other than 1 counts as off, as in onStart: 0.5 goes to 1 on the first press and
    // to 0 on the second.
    volume = volume != 1 ? 1.f : 0.f;
    widgets.soundOff.show(volume == 0);
}

void Menus::ShowGameOverMenu() {
    // Several balls can land after the count reaches zero, and each asks for this panel; only the
    // first call fills and shows it.
    if (widgets.gameOverUI.dialog.root.shown()) return;
    const Vars& run = vars(*this);
    widgets.gameOverUI.score.setText(std::to_string(run.score));
    widgets.gameOverUI.best.setText(fmt::format("BEST SCORE: {}", settings().get(arcade::key::BestScore)));
    widgets.gameOverUI.dialog.root.show();
    popsIn(widgets.gameOverUI.dialog.card);
}

void Menus::Quit() {
    click();
    // The short wait leaves the click time to be heard.
    after(0.2f, [this] { engine().quit(); });
}

// The bar shows progress to the next combo step: a combo of 75 at 2X gives (75 - 100 + 50) / 50,
// or half full. At 100 the multiplier has already become 3, so the bar starts again from empty.
void Menus::showCombo() {
    const Vars& run = vars(*this);
    widgets.multiplierText.setText(fmt::format("{}X", run.comboMultiplier));
    widgets.comboSlider.fill.setFill(static_cast<float>(run.combo - 50 * run.comboMultiplier + 50) / 50);
}

}  // namespace tembarol::fill_the_trucks
