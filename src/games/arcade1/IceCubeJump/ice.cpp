/*
 * Runs a game of throwing a cube from one glass up into the next. cupPlatform builds the glasses;
 * a press has IceJump free the cube and throw it, and the trigger in the next glass notices it
 * falling in. BallInCup then makes another glass above, moves the camera, seats the cube in its
 * glass and, 0.7 seconds after the landing, adds the point. GameOver ends the run through
 * GameMenus::lost. The shared canJump ties these together: a throw clears it, and a landing sets
 * it again after a delay.
 */
#include "games/arcade1/IceCubeJump/ice.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "look/effects.h"
#include "shell/text/design_texts.h"

namespace tembarol::ice_cube_jump {
namespace {

using namespace look;

void sound(const Behaviour& caller, std::string_view clip) {
    playSound(caller, fmt::format("IceCubeJump/{}", clip));
}

Vec2 onScreen(const Scene& scene, Vec3 world) {
    const Camera* camera = activeCamera(scene);
    return camera ? camera->worldToScreen(world) : Vec2{540, 960};
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// The cube.

void IceJump::update() {
    Vars& run = vars(*this);
    auto& body = *object().get<Body2D>();
    auto& collider = *object().get<Collider2D>();
    if (input().pressed() && !input().onControl && run.canJump) {
        // The cube leaves its glass first, so that the sliding no longer carries it. As a trigger,
        // its collider then meets the glasses on the way up without being stopped by them.
        object().setParent(nullptr);
        collider.setEnabled(true);
        body.setEnabled(true);
        body.kind = BodyKind::Dynamic;
        collider.trigger = true;
        // The force of one fixed step, given as the speed it makes: a body that was kinematic until now would
        // drop a force asked of it in this frame.
        body.setVelocity({0, tuning.throwForce * Time::fixedDelta / body.mass});
        run.canJump = false;
        sound(*this, "jump");
    }
    // Solid again as soon as it falls, so that a glass can catch it.
    if (body.enabled() && body.kind == BodyKind::Dynamic && body.velocity().y < 0) collider.trigger = false;
    if (startTimer) {
        timer += time().delta;
        if (timer >= 0.7f) {
            timer = 0;
            startTimer = false;
            run.canJump = true;
        }
    }
}

void IceJump::onTriggerEnter(const Contact&) {
    // A rising cube is only passing through. Orders 1 and 3 both lie between the glass's back at 0
    // and its front at 5, so the cube is drawn inside the glass.
    if (object().get<Body2D>()->velocity().y >= 0) return;
    object().get<Sprite>()->order = 1;
    startTimer = true;
}

void IceJump::onTriggerExit(const Contact&) {
    object().get<Sprite>()->order = 3;
}

// ---------------------------------------------------------------------------------------------------------------
// Glasses.

void BallInCup::onTriggerEnter(const Contact& contact) {
    if (contact.other.name.find("ball") == std::string::npos) return;
    const auto* body = contact.other.get<Body2D>();
    if (!body || body->velocity().y > 0) return;
    auto* menus = scene().find<GameMenus>();
    if (!menus) return;
    // The trigger sits in the cup and the cup in the platform, so the height is two parents up.
    // Landing at 3.5 puts the next glass at 8.5 and sends the camera toward 4.5, from where the
    // landing glass is 1 below the centre.
    const float platformY = object().parent()->parent()->position.y;
    Object& next = menus->cupPlatform(platformY + tuning.cupSpacing, false);
    moveCamera = true;
    cameraMovePositonY = next.position.y - 4;
    after(0.7f, [this] {
        scored();
        object().destroy();
    });
    sound(*this, "iceInGlass");
    sparkle(scene(), onScreen(scene(), object().worldPosition()), palette::sky, 0.6f);
}

void BallInCup::fixedUpdate() {
    if (!moveCamera) return;
    timer += time().delta;
    // From half a second after the landing, everything below runs in each step until the trigger
    // is destroyed. cupMovementSpeed therefore grows by 0.001 a step, not once a landing.
    if (timer <= 0.5f) return;
    if (Camera* camera = activeCamera(scene())) {
        Vec3& at = camera->object().position;
        // Each step covers 11 percent of what is left, so the move slows as it nears: from 0
        // toward 4.5 it reaches 0.495, then about 0.936.
        at = glm::mix(at, Vec3{0, cameraMovePositonY, -10}, 0.11f);
    }
    if (Object* ball = scene().findNamed("ball")) {
        // Riding, it is part of the glass: a body of its own would pull it back to where physics last had it.
        ball->get<Body2D>()->kind = BodyKind::Kinematic;
        ball->get<Body2D>()->setEnabled(false);
        ball->get<Collider2D>()->setEnabled(false);
        if (ball->parent() != object().parent()) ball->setParent(object().parent());
    }
    object().parent()->get<CupMovement>()->setEnabled(true);
    vars(*this).canJump = true;
    vars(*this).cupMovementSpeed += 0.001f;
}

void BallInCup::scored() {
    Vars& run = vars(*this);
    auto* menus = scene().find<GameMenus>();
    if (!menus || !menus->widgets.scoreText) return;
    ++run.score;
    menus->widgets.scoreText.setText(designText(*this, "Puan: {}", run.score));
    tween::punch(menus->widgets.scoreText.object(), 0.25f);
    floatText(scene(), onScreen(scene(), object().worldPosition()) + Vec2{0, 120}, "+1");
    // The frame gets the running score at each point; lost only shows it.
    menus->frame->roundEnd(run.score);
}

void CupMovement::fixedUpdate() {
    const float stepSize = 0.05f + vars(*this).cupMovementSpeed;
    xPos += left ? stepSize : -stepSize;
    // The direction changes only at the ends: at or past +reach it becomes false, at or past
    // -reach true. The glass can overshoot an end by less than one step before it turns.
    if (xPos >= reach || xPos <= -reach) left = xPos <= -reach;
    object().position.x = xPos;
}

void GameOver::onTriggerEnter(const Contact& contact) {
    // The cup's parent is the platform, so the whole glass goes with it.
    if (contact.other.name == "cup") return contact.other.parent()->destroy();
    if (contact.other.name.find("ball") == std::string::npos) return;
    if (auto* menus = scene().find<GameMenus>()) menus->lost();
}

// ---------------------------------------------------------------------------------------------------------------
// Panels.

void GameMenus::onStart() {
    arcade::keepMusic(scene(), "IceCubeJump/music");
    widgets.mainUI.root.show();
    widgets.gameUI.hide();
    widgets.gameOverMenuUI.hide();
    widgets.mainUI.best.setText(designText(*this, "En iyi: {}", frame->bestScore()));
}

void GameMenus::reset() {
    Vars& run = vars(*this);
    if (Camera* camera = activeCamera(scene())) camera->object().position = {0, 0, -10};
    run.cupMovementSpeed = 0;
    run.score = 0;
    run.canJump = true;
    widgets.scoreText.setText(designText(*this, "Puan: {}", 0));
}

// This adds glasses and clears none, so old ones have to be gone before the call; restart removes
// them first.
void GameMenus::play() {
    reset();
    widgets.mainUI.root.hide();
    widgets.gameUI.show();
    cupPlatform(tuning.firstCupY, true);
    cupPlatform(tuning.firstCupY + tuning.cupSpacing, false);
    sound(*this, "button");
    frame->roundStart();
}

void GameMenus::restart() {
    removeAllObjects();
    widgets.gameOverMenuUI.hide();
    play();
}

void GameMenus::exitToMainMenu() {
    removeAllObjects();
    reset();
    widgets.gameOverMenuUI.hide();
    widgets.mainUI.root.show();
    widgets.gameUI.hide();
    widgets.mainUI.best.setText(designText(*this, "En iyi: {}", frame->bestScore()));
    sound(*this, "button");
}

void GameMenus::exitTheGame() {
    sound(*this, "button");
    engine().quit();
}

void GameMenus::removeAllObjects() {
    // A scorer removed here awards nothing: its call ends with it.
    for (BallInCup* scorer : scene().findAll<BallInCup>()) scorer->object().destroy();
    for (Object* platform : scene().findTagged("platform")) platform->destroy();
    // A cube in flight has no parent, so destroying the platforms would not take it along.
    for (Object* ball : scene().findTagged("ball")) ball->destroy();
}

void GameMenus::lost() {
    if (widgets.gameOverMenuUI.shown()) return;
    sound(*this, "gameOver");
    if (Object* ball = scene().findNamed("ball")) {
        burst(scene(), ball->worldPosition(),
              {.colors = {palette::sky, palette::white}, .count = 30, .speed = {1, 4}, .size = {0.08f, 0.2f}});
        ball->destroy();
    }
    if (Camera* camera = activeCamera(scene())) camera->shake(0.2f, 0.3f);
    widgets.gameOverScore.setText(std::to_string(vars(*this).score));
    widgets.gameOverMenuUI.show();
}

// A platform holds one glass, which slides once it carries the cube. The first glass has no scorer: the cube
// starts in it, and landing back in it is no point.
Object& GameMenus::cupPlatform(float y, bool withBall) {
    Object& platform = scene().add("cupPlatform").tagged("platform").at(0, y);
    Object& cup = platform.add("cup").at(withBall ? 0 : random().range(-tuning.cupReach, tuning.cupReach), 0);
    cup.attach<Body2D>(BodyKind::Kinematic);
    cup.attach<Sprite>("games/IceCubeJump/glass_back", Vec2{1.3f, 1.3f}, 0);
    cup.add("front").attach<Sprite>("games/IceCubeJump/glass_front", Vec2{1.3f, 1.3f}, 5);
    cup.attach<Collider2D>(Collider2D::Box{{1.1f, 0.16f}}).offset = {0, -0.55f};
    for (const float side : {-1.f, 1.f}) {
        Object& wall = cup.add(side < 0 ? "leftWall" : "rightWall").at(side * 0.56f, -0.1f);
        wall.attach<Collider2D>(Collider2D::Box{{0.1f, 1}});
    }
    auto& slides = cup.attach<CupMovement>();
    slides.reach = tuning.cupReach;
    slides.setEnabled(withBall);

    if (withBall) {
        Object& ball = cup.add("ball").tagged("ball").at(0, -0.2f);
        ball.attach<Sprite>("games/IceCubeJump/cube", Vec2{tuning.cubeSize}, 3);
        auto& body = ball.attach<Body2D>(BodyKind::Kinematic);
        body.gravityScale = tuning.cubeGravity;
        body.canSleep = false;
        body.continuous = true;
        // While the cube rides in the glass, its body and collider stay off and the parent moves
        // it; IceJump switches both on for the throw.
        body.setEnabled(false);
        ball.attach<Collider2D>(Collider2D::Circle{tuning.cubeSize / 2}).setEnabled(false);
        ball.attach<IceJump>().tuning = tuning;
    } else {
        Object& scorer = cup.add("scorer").at(0, -0.2f);
        scorer.attach<Collider2D>(Collider2D::Box{{0.8f, 0.5f}}).trigger = true;
        scorer.attach<BallInCup>().tuning = tuning;
    }
    return platform;
}

}  // namespace tembarol::ice_cube_jump
